/*
 * Shows the lose screen with a row of buttons that slides in and out through the shared button_row
 * helpers. Replay, Home and a rewarded Skip share one leaving flag, so only the first to set it
 * acts; RemoveAds leaves it alone and the popup stays usable.
 */
#include "ui/popups/PopupLose.h"

#include "core/levelmap/LevelManager.h"
#include "core/vocabulary/GameEnums.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/host/HEvent.h"
#include "services/ads/AdsManager.h"
#include "ui/popups/ButtonRow.h"
#include "ui/popups/DialogCanvas.h"
#include "ui/popups/PopupActions.h"

namespace game {

void ButtonPopupLose::Setup(PopupLose& popup) {
    popup_ = &popup;
    button_row::Wire(*this, rectBtnSkip, &ButtonPopupLose::Skip);
}

void ButtonPopupLose::MoveIn() { button_row::MoveIn(Row(), easeMoveButton); }

void ButtonPopupLose::MoveOut() { button_row::MoveOut(Row(), easeMoveButton); }

button_row::Slots ButtonPopupLose::Row() const {
    // Slots are filled by position and all five have the same type, so a swapped pair would still
    // compile.
    return {rectSC, rectBtnHome, rectBtnReplay, rectBtnSkip, rectBtnRemoveAds};
}

void ButtonPopupLose::Replay() {
    if (leaving_) return;
    leaving_ = true;
    AdsManager::ShowBanner(BannerPos::GamePlay);
    AdsManager::ShowInter(RewardPos::ReplayButton,
                          [] { popup_actions::CloseThenPlayLevel(LevelManager::levelCurrent).Forget(); });
}

void ButtonPopupLose::Home() {
    if (leaving_) return;
    leaving_ = true;
    AdsManager::ShowBanner(BannerPos::Menu);
    AdsManager::ShowInter(RewardPos::HomeButton, [] { popup_actions::ReturnHomeAction(); });
}

void ButtonPopupLose::RemoveAds() {
    if (DialogCanvas::Instance) DialogCanvas::Instance->ShowPopupRemoveAds(nullptr);
}

void ButtonPopupLose::Skip() {
    if (leaving_) return;
    const engine::Ref<PopupLose> owner = popup_;
    // The flag is set in the callback, not on the press, so a video that pays nothing leaves the
    // other buttons working. The owner is captured and checked because the popup may be gone by
    // then.
    AdsManager::ShowVideo(RewardPos::Skip, [owner] {
        // A second reward (a second press while the first video played) skips nothing more.
        if (!owner || owner->buttonPopupLose.leaving_) return;
        owner->buttonPopupLose.leaving_ = true;
        HEvent::Invoke(ToString(KeyAction::Evt_LevelCompleted));
        const int32_t next = LevelManager::levelCurrent + 1;
        // With MAX_LVL at 100, level 98 leads to 99 and level 99 leads home.
        if (next < LevelManager::MAX_LVL)
            LevelManager::PlayLevel(next);
        else
            popup_actions::ReturnHomeAction();
    });
}

engine::Task<> PopupLose::Show(std::vector<std::any> args) {
    AudioManager::StopMusic();
    AudioManager::PlaySFX(CommonSound::Lose, 1.0f, false);
    AdsManager::ShowBanner(BannerPos::LoseGame);
    buttonPopupLose.Setup(*this);
    buttonPopupLose.MoveIn();
    screenShoot.Capture(0);
    co_await PopupBase::Show(std::move(args));
}

engine::Task<> PopupLose::Close() {
    buttonPopupLose.MoveOut();
    PopupBase::Close().Forget();
    co_return;
}

}  // namespace game
