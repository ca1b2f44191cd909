#include "ui/popups/PopupNewBooster.h"

#include <string>

#include "core/config/RemoteConfigManager.h"
#include "core/display/CanvasLevel.h"
#include "core/level/LevelRoomBase.h"
#include "core/statics/Static.h"
#include "services/ads/AdsManager.h"
#include "ui/popups/DialogCanvas.h"

namespace game {

void PopupNewBooster::Awake() { btnClaim->onClick.AddListener(engine::Action<>::Bind(this, &PopupNewBooster::OnClaim)); }

engine::Task<> PopupNewBooster::Show(std::vector<std::any> args) {
    booster_ = std::any_cast<CurrencyType>(args.at(0));
    if (LevelRoomBase::instance) LevelRoomBase::instance->CallPause();
    if (txtName) txtName->text = Static::dictBoosterName.at(booster_);
    if (txtDesc) txtDesc->text = Static::dictBoosterDesc.at(booster_);
    if (txtNum) txtNum->text = "x" + std::to_string(RemoteConfigManager::ins->GetBoosterClaimUnlock(booster_));
    co_await PopupBase::Show(std::move(args));
}

engine::Task<> PopupNewBooster::Close() {
    AdsManager::ShowBanner(BannerPos::GamePlay);
    if (LevelRoomBase::instance) LevelRoomBase::instance->CallUnPause();
    co_await PopupBase::Close();
}

void PopupNewBooster::OnClaim() {
    if (!isShown() || claimed_) return;
    claimed_ = true;
    const engine::Vector3 from = imgIcon->transform()->position();
    if (CanvasLevel::ins) CanvasLevel::ins->BoosterFly(booster_, {from.x, from.y});
    if (DialogCanvas::Instance) DialogCanvas::Instance->TaskCallCloseDialog().Forget();
}

}  // namespace game
