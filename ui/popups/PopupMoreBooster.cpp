#include "ui/popups/PopupMoreBooster.h"

#include <string>

#include "core/config/RemoteConfigManager.h"
#include "core/data/GameData.h"
#include "core/display/CanvasLevel.h"
#include "core/level/LevelRoomBase.h"
#include "core/statics/Static.h"
#include "services/ads/AdsManager.h"

namespace game {

void PopupMoreBooster::Awake() {
    btnBuyGold->onClick.AddListener(engine::Action<>::Bind(this, &PopupMoreBooster::OnBuyGold));
    btnFree->onClick.AddListener(engine::Action<>::Bind(this, &PopupMoreBooster::OnFree));
}

engine::Task<> PopupMoreBooster::Show(std::vector<std::any> args) {
    booster_ = std::any_cast<CurrencyType>(args.at(0));
    callback_ = std::any_cast<engine::Action<>>(args.at(1));
    if (LevelRoomBase::instance) LevelRoomBase::instance->CallPause();
    if (txtNumberAdd) txtNumberAdd->text = "x" + std::to_string(Amount());
    if (txtCost) txtCost->text = std::to_string(Amount() * Price());
    co_await PopupBase::Show(std::move(args));
}

engine::Task<> PopupMoreBooster::Close() {
    AdsManager::ShowBanner(BannerPos::GamePlay);
    if (LevelRoomBase::instance) LevelRoomBase::instance->CallUnPause();
    co_await PopupBase::Close();
}

int32_t PopupMoreBooster::Amount() const { return RemoteConfigManager::ins->GetBoosterClaimByVideoPopupQuickBuy(booster_); }

int32_t PopupMoreBooster::Price() const { return RemoteConfigManager::ins->GetBoosterCostPopupQuickBuy(booster_); }

void PopupMoreBooster::OnBuyGold() {
    if (!isShown() || bought_) return;
    const int32_t total = Amount() * Price();
    if (GameData::GetCurrencyCount(CurrencyType::Gold) < total) {
        if (callback_) callback_();
        return;
    }
    GameData::ChangeCurrency(CurrencyType::Gold, -total, Static::key_tracking_poup_quickbuy_gold);
    Bought(Static::key_tracking_poup_quickbuy_gold);
}

void PopupMoreBooster::OnFree() {
    if (!isShown() || bought_) return;
    Bought(Static::key_tracking_poup_quickbuy_ads);
}

void PopupMoreBooster::Bought(const std::string& source) {
    bought_ = true;
    GameData::ChangeCurrency(booster_, Amount(), source);
    const engine::Vector3 from = imgIcon->transform()->position();
    imgIcon->gameObject()->SetActive(false);
    if (CanvasLevel::ins) CanvasLevel::ins->BoosterFly(booster_, {from.x, from.y});
    if (callback_) callback_();
}

}  // namespace game
