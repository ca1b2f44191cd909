/*
 * Ends a won level with a screenshot and a choice of where to go next. Show passes
 * LevelManager::levelCurrent to Setup, and the buttons work from that stored number, not from the
 * manager's later value. Replay, Home and Next share leaving_, so the first press decides;
 * RemoveAds leaves it alone and the popup stays usable. Replay and Next go through an interstitial
 * ad first, then close the dialog and load in its callback.
 */
#include "ui/popups/PopupWin.h"

#include "core/levelmap/LevelManager.h"
#include "engine/routine/Waits.h"
#include "foundation/audio/AudioManager.h"
#include "services/ads/AdsManager.h"
#include "ui/popups/ButtonRow.h"
#include "ui/popups/DialogCanvas.h"
#include "ui/popups/PopupActions.h"

namespace game {

void ButtonPopupWin::Setup(PopupWin& popup, int32_t levelWon) {
    popup_ = &popup;
    level_ = levelWon;
    button_row::Wire(*this, rectBtnNext, &ButtonPopupWin::Next);
}

void ButtonPopupWin::MoveIn() { button_row::MoveIn(Row(), easeMoveButton); }

void ButtonPopupWin::MoveOut() { button_row::MoveOut(Row(), easeMoveButton); }

button_row::Slots ButtonPopupWin::Row() const {
    return {rectSC, rectBtnHome, rectBtnNext, rectBtnRemoveAds, rectBtnReplay};
}

void ButtonPopupWin::Replay() {
    if (leaving_) return;
    leaving_ = true;
    // The level is captured by value and this is not, so the callback does not depend on the popup
    // still being there.
    AdsManager::ShowInter(RewardPos::ReplayButton, [level = level_] {
        AdsManager::ShowBanner(BannerPos::GamePlay);
        if (DialogCanvas::Instance) DialogCanvas::Instance->CloseDialog().Forget();
        LevelManager::PlayLevel(level);
    });
}

void ButtonPopupWin::Home() {
    if (leaving_) return;
    leaving_ = true;
    popup_actions::ReturnHomeAction();
}

void ButtonPopupWin::RemoveAds() {
    if (DialogCanvas::Instance) DialogCanvas::Instance->ShowPopupRemoveAds(nullptr);
}

void ButtonPopupWin::Next() {
    if (leaving_) return;
    leaving_ = true;
    AdsManager::ShowInter(RewardPos::NextLevelButton, [level = level_] { NextAfterInter(level).Forget(); });
}

// Static, with the level as its parameter, so the task can run on through the wait while the popup
// it came from is closed.
engine::Task<> ButtonPopupWin::NextAfterInter(int32_t level) {
    AdsManager::ShowBanner(BannerPos::GamePlay);
    if (DialogCanvas::Instance) DialogCanvas::Instance->TaskCallCloseDialog().Forget();
    // MAX_LVL is an exclusive bound. If it were 100, winning level 98 would load 99, while winning
    // 99 gives 100 >= 100 and goes home.
    if (level + 1 >= LevelManager::MAX_LVL) {
        popup_actions::ReturnHomeAction();
        co_return;
    }
    // The close above is not awaited; these 300 ms give it time before the next level loads.
    co_await engine::Delay(300);
    LevelManager::PlayLevel(level + 1);
}

engine::Task<> PopupWin::Show(std::vector<std::any> args) {
    AudioManager::StopMusic();
    AudioManager::PlaySFX(CommonSound::Win, 1.0f, false);
    AdsManager::ShowBanner(BannerPos::WinGame);
    buttonPopupWin.Setup(*this, LevelManager::levelCurrent);
    buttonPopupWin.MoveIn();
    screenShoot.Capture(60);
    co_await PopupBase::Show(std::move(args));
}

engine::Task<> PopupWin::Close() {
    buttonPopupWin.MoveOut();
    // The caller waits one yield and not the whole closing, so whatever follows must not assume
    // that the base close has finished.
    PopupBase::Close().Forget();
    co_await engine::Yield();
}

}  // namespace game
