#include "ui/popups/PopupLose.h"

#include "core/levelmap/LevelManager.h"
#include "core/vocabulary/GameEnums.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/host/HEvent.h"
#include "services/ads/AdsManager.h"
#include "ui/popups/DialogCanvas.h"
#include "ui/popups/PopupActions.h"
#include "ui/popups/PopupAnim.h"

namespace game {

using popup_anim::MoveX;
using popup_anim::MoveY;
using popup_anim::Wire;

void ButtonPopupLose::Setup(PopupLose& popup) {
    popup_ = &popup;
    Wire(rectBtnReplay, engine::Action<>::Bind(this, &ButtonPopupLose::Replay));
    Wire(rectBtnHome, engine::Action<>::Bind(this, &ButtonPopupLose::Home));
    Wire(rectBtnRemoveAds, engine::Action<>::Bind(this, &ButtonPopupLose::RemoveAds));
    Wire(rectBtnSkip, engine::Action<>::Bind(this, &ButtonPopupLose::Skip));
}

void ButtonPopupLose::MoveIn() {
    MoveY(rectSC, 200, easeMoveButton);
    MoveX(rectBtnHome, -150, easeMoveButton);
    MoveX(rectBtnReplay, 150, easeMoveButton);
    MoveX(rectBtnSkip, -225, easeMoveButton);
    MoveX(rectBtnRemoveAds, 225, easeMoveButton);
}

void ButtonPopupLose::MoveOut() {
    MoveY(rectSC, 400, easeMoveButton);
    MoveX(rectBtnHome, -500, easeMoveButton);
    MoveX(rectBtnReplay, 500, easeMoveButton);
    MoveX(rectBtnRemoveAds, 0, easeMoveButton);
    MoveX(rectBtnSkip, 0, easeMoveButton);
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
    AdsManager::ShowVideo(RewardPos::Skip, [owner] {
        // A second reward (a second press while the first video played) skips nothing more.
        if (!owner || owner->buttonPopupLose.leaving_) return;
        owner->buttonPopupLose.leaving_ = true;
        HEvent::Invoke(ToString(KeyAction::Evt_LevelCompleted));
        const int32_t next = LevelManager::levelCurrent + 1;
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
