#include "ui/popups/PopupWin.h"

#include "core/levelmap/LevelManager.h"
#include "engine/routine/Waits.h"
#include "foundation/audio/AudioManager.h"
#include "services/ads/AdsManager.h"
#include "ui/popups/DialogCanvas.h"
#include "ui/popups/PopupActions.h"
#include "ui/popups/PopupAnim.h"

namespace game {

using popup_anim::MoveX;
using popup_anim::MoveY;
using popup_anim::Wire;

void ButtonPopupWin::Setup(PopupWin& popup, int32_t levelWon) {
    popup_ = &popup;
    level_ = levelWon;
    Wire(rectBtnReplay, engine::Action<>::Bind(this, &ButtonPopupWin::Replay));
    Wire(rectBtnHome, engine::Action<>::Bind(this, &ButtonPopupWin::Home));
    Wire(rectBtnRemoveAds, engine::Action<>::Bind(this, &ButtonPopupWin::RemoveAds));
    Wire(rectBtnNext, engine::Action<>::Bind(this, &ButtonPopupWin::Next));
}

void ButtonPopupWin::MoveIn() {
    MoveY(rectSC, 200, easeMoveButton);
    MoveX(rectBtnHome, -150, easeMoveButton);
    MoveX(rectBtnNext, 150, easeMoveButton);
    MoveX(rectBtnRemoveAds, -225, easeMoveButton);
    MoveX(rectBtnReplay, 225, easeMoveButton);
}

void ButtonPopupWin::MoveOut() {
    MoveY(rectSC, 400, easeMoveButton);
    MoveX(rectBtnHome, -500, easeMoveButton);
    MoveX(rectBtnNext, 500, easeMoveButton);
    MoveX(rectBtnReplay, 0, easeMoveButton);
    MoveX(rectBtnRemoveAds, 0, easeMoveButton);
}

void ButtonPopupWin::Replay() {
    if (leaving_) return;
    leaving_ = true;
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

engine::Task<> ButtonPopupWin::NextAfterInter(int32_t level) {
    AdsManager::ShowBanner(BannerPos::GamePlay);
    if (DialogCanvas::Instance) DialogCanvas::Instance->TaskCallCloseDialog().Forget();
    if (level + 1 >= LevelManager::MAX_LVL) {
        popup_actions::ReturnHomeAction();
        co_return;
    }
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
    PopupBase::Close().Forget();
    co_await engine::Yield();
}

}  // namespace game
