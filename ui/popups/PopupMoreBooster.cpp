/*
 * Sells one booster, for a rewarded video or for gold, while the level is paused. Show reads the
 * booster and the callback from its arguments, then starts Setup, which fills in the texts and
 * wires the buttons once the icon has loaded. Both purchases end in Bought, which adds the
 * boosters, sends the icon flying and runs the callback. bought_ lets one purchase through;
 * leaving_ shuts both buttons once the player is sent to the shop.
 */
#include "ui/popups/PopupMoreBooster.h"

#include "core/config/RemoteConfigManager.h"
#include "core/data/GameData.h"
#include "core/display/CanvasLevel.h"
#include "core/level/LevelRoomBase.h"
#include "core/statics/Static.h"
#include "engine/object/GameObject.h"
#include "services/ads/AdsManager.h"
#include "ui/popups/BoosterPopupParts.h"
#include "ui/popups/DialogCanvas.h"
#include "ui/popups/PopupAnim.h"

namespace game {

using popup_anim::MoveX;
using popup_anim::MoveY;
using popup_anim::Wire;

namespace {

/// The rewarded-video placement of each booster; none for the others.
RewardPos VideoPlacement(CurrencyType booster) {
    // None makes BuyByVideo return without an ad, so such a booster can be bought with gold only.
    switch (booster) {
        case CurrencyType::BoosterFrozenTime: return RewardPos::BoosterFrozenTime;
        case CurrencyType::BoosterHint: return RewardPos::BoosterHint;
        case CurrencyType::BoosterCompass: return RewardPos::BoosterCompass;
        default: return RewardPos::None;
    }
}

}  // namespace

engine::Task<> ButtonPopupMoreBooster::Setup(PopupMoreBooster& popup, CurrencyType boosterType, engine::Action<> calback) {
    popup_ = &popup;
    booster_ = boosterType;
    callback_ = std::move(calback);
    const engine::Ref<PopupMoreBooster> owner = popup_;
    co_await engine::BindTo(owner.get());
    co_await booster_parts::LoadIcon(imgIcon, booster_);
    booster_parts::WriteNameAndDescription(txtName, txtDesc, booster_);
    // Without the manager the amount and the price keep the values they had.
    if (RemoteConfigManager::ins) {
        amount_ = RemoteConfigManager::ins->GetBoosterClaimByVideoPopupQuickBuy(booster_);
        unitPrice_ = RemoteConfigManager::ins->GetBoosterCostPopupQuickBuy(booster_);
    }
    if (txtNumberAdd) txtNumberAdd->text = "x" + std::to_string(amount_);
    if (txtCost) txtCost->text = std::to_string(price());
    // Wired last, so no press can buy before the amount and price are in place.
    Wire(rectButtonFree, engine::Action<>::Bind(this, &ButtonPopupMoreBooster::BuyByVideo));
    Wire(rectButtonBuyGold, engine::Action<>::Bind(this, &ButtonPopupMoreBooster::BuyByGold));
}

void ButtonPopupMoreBooster::MoveIn() {
    MoveY(rectMoreBooster, 295, easeMoveButton, true);
    MoveX(rectButtonFree, 150, easeMoveButton, true);
    MoveX(rectButtonBuyGold, -150, easeMoveButton, true);
}

void ButtonPopupMoreBooster::MoveOut() {
    MoveY(rectMoreBooster, 495, easeMoveButton, true);
    MoveX(rectButtonFree, 500, easeMoveButton, true);
    MoveX(rectButtonBuyGold, -500, easeMoveButton, true);
}

void ButtonPopupMoreBooster::BuyByVideo() {
    const RewardPos placement = VideoPlacement(booster_);
    if (bought_ || leaving_ || placement == RewardPos::None) return;
    const engine::Ref<PopupMoreBooster> owner = popup_;
    // bought_ stays false while the video plays, so gold can still buy meanwhile; Bought settles
    // which came first.
    AdsManager::ShowVideo(placement, [owner] {
        if (owner) owner->buttonPopupMoreBooster.Bought(Static::key_tracking_poup_quickbuy_ads);
    });
}

void ButtonPopupMoreBooster::BuyByGold() {
    if (bought_ || leaving_) return;
    if (GameData::GetCurrencyCount(CurrencyType::Gold) < price()) {
        // Nothing spent: the popup goes through its callback and the shop opens, once.
        leaving_ = true;
        // A copy, so the call does not depend on the popup's member surviving whatever the
        // callback does.
        const engine::Action<> callback = callback_;
        if (callback) callback();
        if (DialogCanvas::Instance) DialogCanvas::Instance->ShowPopupShop().Forget();
        return;
    }
    // Set before the gold is taken. Bought lets this purchase through all the same, as it turns
    // away only the video source.
    bought_ = true;
    GameData::ChangeCurrency(CurrencyType::Gold, -price(), Static::key_tracking_poup_quickbuy_gold);
    Bought(Static::key_tracking_poup_quickbuy_gold);
}

void ButtonPopupMoreBooster::Bought(const std::string& source) {
    // A video that pays after the gold did buys nothing more.
    if (bought_ && source == Static::key_tracking_poup_quickbuy_ads) return;
    bought_ = true;
    GameData::ChangeCurrency(booster_, amount_, source);
    if (imgIcon) {
        const engine::Vector3 from = imgIcon->transform()->position();
        // Hidden where the flight starts, so the booster is not seen twice.
        imgIcon->gameObject()->SetActive(false);
        if (CanvasLevel::ins) CanvasLevel::ins->BoosterFly(booster_, {from.x, from.y});
    }
    const engine::Action<> callback = callback_;
    if (callback) callback();
}

engine::Task<> PopupMoreBooster::Show(std::vector<std::any> args) {
    // The callback must be passed as an engine::Action, even when empty: at and any_cast throw on
    // a short list or a wrong type. Both reads come before the pause, so a throw leaves the level
    // running.
    const CurrencyType booster = std::any_cast<CurrencyType>(args.at(0));
    engine::Action<> callback = std::any_cast<engine::Action<>>(args.at(1));
    if (LevelRoomBase::instance) LevelRoomBase::instance->CallPause();
    AdsManager::ShowBanner(BannerPos::MoreBooster);
    buttonPopupMoreBooster.Setup(*this, booster, std::move(callback)).Forget();
    buttonPopupMoreBooster.MoveIn();
    co_await PopupBase::Show(std::move(args));
}

engine::Task<> PopupMoreBooster::Close() {
    AdsManager::ShowBanner(BannerPos::GamePlay);
    buttonPopupMoreBooster.MoveOut();
    if (LevelRoomBase::instance) LevelRoomBase::instance->CallUnPause();
    co_await PopupBase::Close();
}

void PopupMoreBooster::CallClose() {
    if (DialogCanvas::Instance) DialogCanvas::Instance->TaskCallCloseDialog().Forget();
}

}  // namespace game
