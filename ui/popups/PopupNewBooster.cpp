/*
 * Presents a booster and, on the claim, flies its picture into the level. Showing pauses the
 * level, starts filling the texts and slides the parts in, while the claim only starts the flight
 * and asks the host for a close. The level is resumed in the close itself, not in the claim, so a
 * dismissal without a claim resumes it too.
 */
#include "ui/popups/PopupNewBooster.h"

#include <string>

#include "core/config/RemoteConfigManager.h"
#include "core/display/CanvasLevel.h"
#include "core/level/LevelRoomBase.h"
#include "engine/core/Log.h"
#include "services/ads/AdsManager.h"
#include "ui/popups/BoosterPopupParts.h"
#include "ui/popups/DialogCanvas.h"
#include "ui/popups/PopupAnim.h"

namespace game {

using popup_anim::MoveX;
using popup_anim::MoveY;

engine::Task<> ButtonPopupNewBooster::Setup(PopupNewBooster& popup, CurrencyType boosterType) {
    popup_ = &popup;
    booster_ = boosterType;
    const engine::Ref<PopupNewBooster> owner = popup_;
    co_await engine::BindTo(owner.get());
    co_await booster_parts::LoadIcon(imgIcon, booster_);
    booster_parts::WriteNameAndDescription(txtName, txtDesc, booster_);
    // Only displayed, not granted: a configured 3 reads "x3", and with no config manager the text
    // reads "x0".
    const int32_t granted = RemoteConfigManager::ins ? RemoteConfigManager::ins->GetBoosterClaimUnlock(booster_) : 0;
    if (txtNum) txtNum->text = "x" + std::to_string(granted);
    engine::Log::Error("PopupNewBooster 2");
    // Wired last, because the flight starts from the picture loaded above.
    popup_anim::Wire(rectButtonClaim, engine::Action<>::Bind(this, &ButtonPopupNewBooster::Claim));
}

void ButtonPopupNewBooster::MoveIn() {
    MoveY(rectMoreBooster, 295, easeMoveButton, true);
    MoveX(rectButtonClaim, 0, easeMoveButton, true);
}

// Ends 200 units along y and 500 along x from where MoveIn brings the parts.
void ButtonPopupNewBooster::MoveOut() {
    MoveY(rectMoreBooster, 495, easeMoveButton, true);
    MoveX(rectButtonClaim, 500, easeMoveButton, true);
}

void ButtonPopupNewBooster::Claim() {
    if (claimed_) return;
    // Set before anything else and not cleared again, so a second tap while the close waits cannot
    // start a second flight.
    claimed_ = true;
    if (imgIcon && CanvasLevel::ins) {
        // Read before the close is requested, since the closing moves the panel away.
        const engine::Vector3 from = imgIcon->transform()->position();
        CanvasLevel::ins->BoosterFly(booster_, {from.x, from.y});
    }
    // Taken once, so the close must not be lost to a host still busy with the opening.
    if (DialogCanvas::Instance) DialogCanvas::Instance->CloseWhenFree(popup_).Forget();
}

engine::Task<> PopupNewBooster::Show(std::vector<std::any> args) {
    engine::Log::Error("PopupNewBooster 1");
    if (LevelRoomBase::instance) LevelRoomBase::instance->CallPause();
    AdsManager::ShowBanner(BannerPos::NewBooster);
    // The list must start with a CurrencyType: at() throws on an empty list and any_cast on
    // another type.
    buttonPopupNewBooster.Setup(*this, std::any_cast<CurrencyType>(args.at(0))).Forget();
    buttonPopupNewBooster.MoveIn();
    co_await PopupBase::Show(std::move(args));
}

engine::Task<> PopupNewBooster::Close() {
    AdsManager::ShowBanner(BannerPos::GamePlay);
    buttonPopupNewBooster.MoveOut();
    if (LevelRoomBase::instance) LevelRoomBase::instance->CallUnPause();
    co_await PopupBase::Close();
}

void PopupNewBooster::CallClose() {
    if (DialogCanvas::Instance) DialogCanvas::Instance->TaskCallCloseDialog().Forget();
}

}  // namespace game
