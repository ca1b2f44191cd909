/*
 * Presents a lost level and its two ways out. Show starts the staged intro without waiting for it,
 * next to the base show. Retry and Home share one flag, so only the first press acts; both go
 * through an interstitial, and its callback loads the level or the home screen.
 */
#include "ui/popups/PopupLevelLose.h"

#include "core/levelmap/LevelManager.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/audio/AudioManager.h"
#include "services/ads/AdsManager.h"
#include "ui/popups/PopupActions.h"
#include "ui/popups/PopupAnim.h"

namespace game {

using popup_anim::SetActive;
using popup_anim::Wire;

void ButtonPopupLevelLose::Setup(PopupLevelLose& popup) {
    popup_ = &popup;
    // Far above its resting height of -30, to which the intro drops it.
    if (rectBoxUnpack) rectBoxUnpack->SetAnchoredPosition({17, 2000});
    Wire(rectButtonRetry, engine::Action<>::Bind(this, &ButtonPopupLevelLose::Retry));
    Wire(rectButtonHome, engine::Action<>::Bind(this, &ButtonPopupLevelLose::Home));
}

// Counted from the start, the title shows at 0 seconds, the box drops at 0.4, the mascot fades in
// at 1.0, and the buttons appear at 2.5 and 3.0.
engine::Task<> ButtonPopupLevelLose::MoveInAsync() {
    const engine::Ref<PopupLevelLose> owner = popup_;
    if (!owner) co_return;
    co_await engine::BindTo(owner.get());
    SetActive(rectTitleFailed, true);
    if (rectTitleFailed) {
        if (auto* group = rectTitleFailed->GetComponent<engine::CanvasGroup>()) engine::tween::Fade(group, 1, 0.3f);
        engine::tween::Scale(rectTitleFailed.get(), 1.0f, 0.3f);
    }
    co_await engine::Delay(400);
    if (rectBoxUnpack) engine::tween::AnchoredPositionY(rectBoxUnpack.get(), -30, 1.0f).SetEase(engine::Ease::OutBounce);
    co_await engine::Delay(600);
    if (skeWumba) engine::tween::Tint(skeWumba.get(), engine::Color(1, 1, 1, 1), 1.0f);
    co_await engine::Delay(1500);
    SetActive(rectButtonRetry, true);
    if (rectButtonRetry)
        engine::tween::PunchScale(rectButtonRetry.get(), {0.05f, 0.05f, 0.05f}, 1.0f, 2, 1)
            .SetLoops(-1, engine::LoopType::Yoyo)
            .SetEase(engine::Ease::InOutQuart);
    co_await engine::Delay(500);
    SetActive(rectButtonHome, true);
}

void ButtonPopupLevelLose::Retry() {
    if (leaving_) return;
    leaving_ = true;
    // Only this level's share leaves the running total: 12 with 5 from this level become 7. The
    // flag above keeps a second press from subtracting again.
    if (LevelManager::ins) LevelManager::ins->starTempAddByMultiLevel -= LevelManager::ins->starTempAddByLevel;
    AdsManager::ShowBanner(BannerPos::GamePlay);
    // levelCurrent is read when the callback runs, not at the press.
    AdsManager::ShowInter(RewardPos::ReplayButton, [] { popup_actions::CloseThenPlayLevel(LevelManager::levelCurrent).Forget(); });
}

void ButtonPopupLevelLose::Home() {
    if (leaving_) return;
    leaving_ = true;
    // Home keeps both star counters: this level's stars still fly to the chest.
    AdsManager::ShowInter(RewardPos::HomeButton, [] { popup_actions::ReturnHomeAction(); });
}

engine::Task<> PopupLevelLose::Show(std::vector<std::any> args) {
    AudioManager::StopMusic();
    AudioManager::PlaySFX(CommonSound::Lose, 1.0f, false);
    AdsManager::ShowBanner(BannerPos::LoseGame);
    popupLevelLose.Setup(*this);
    popupLevelLose.MoveInAsync().Forget();
    co_await PopupBase::Show(std::move(args));
}

engine::Task<> PopupLevelLose::Close() {
    popupLevelLose.MoveOut();
    PopupBase::Close().Forget();
    co_return;
}

}  // namespace game
