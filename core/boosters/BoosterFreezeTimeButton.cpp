/*
 * Runs the freeze from the button itself: OnClick starts FreezeTiming, which calls the room, plays
 * the frost steps and hands play back at the end. Time counts only while the room is in
 * FreezeTime, so a pause stretches the effect instead of using it up. isBoosterRunning spans the
 * whole routine and keeps a second press from starting another.
 */
#include "core/boosters/BoosterFreezeTimeButton.h"

#include <array>

#include "core/level/LevelRoomBase.h"
#include "core/statics/Static.h"
#include "engine/app/Time.h"
#include "engine/routine/Waits.h"
#include "engine/tween/UITweens.h"
#include "foundation/audio/AudioManager.h"

namespace game {

const BoosterTraits BoosterFreezeTimeButton::traits{
    .unlockLevelKey = TypeRemoteConfig::level_unlock_frozen,
    .unlockFlagKey = &Static::keyUnlockFreezeTime,
    .usableInFreezeTime = false,
    .refreshCountOnShow = false,
    .flyStartScale = 0,
    .flySound = BoosterFlySound::DisplayClip,
    .flyTarget = {-3.9f, 4.47f},
    .flyLandingFeedback = false,
    .hideDropsPurchaseListener = true,
    .quickBuyRefreshesCount = false,
};

namespace {
constexpr float kFreezeSeconds = 30;
constexpr float kOutlineTintSeconds = 0.3f;

// One change of the frost effect, due once `at` seconds of frozen time have been counted.
struct FrostStep {
    float at;
    const char* animation;
    bool loop;
    bool endSound;
};
// Must stay in ascending order of `at`, because the loop stops at the first step not yet due.
constexpr std::array<FrostStep, 3> kFrostSteps{{
    {1.0f, "1-loop", true, false},
    {23.0f, "3-loop-10s-left", false, false},
    {29.3f, "4-end", false, true},
}};
}  // namespace

void BoosterFreezeTimeButton::Destroy() {
    HEvent::CallStopCoroutine(corFreezeTiming);
    BoosterButton::Destroy();
}

void BoosterFreezeTimeButton::OnClick() {
    if ((isSessionUnlock && !VFXUnlock) || isBoosterRunning || !isUnlock()) return;
    ResetIconScale();
    // Only Playing passes this test, so elsewhere a press with stock does nothing and one without
    // stock offers the purchase.
    if (!isItemAvail()) {
        if (!isBoosterAvailble()) OpenQuickBuy();
        return;
    }
    if (isBoosterAvailble()) {
        lastTimeUsingBooster = Now();
        // The routine's first step runs inside this call, so the refreshes below already see what
        // CallBooster changed.
        corFreezeTiming = HEvent::CallStartCoroutine(FreezeTiming());
    } else {
        OpenQuickBuy();
    }
    StopShake();
    RefreshUI();
    RefreshBoosterNum();
}

bool BoosterFreezeTimeButton::CheckConditionForVibrate() const {
    const LevelRoomBase* room = LevelRoomBase::instance.get();
    return room && room->gameState().levelTime <= 50 && Now() - lastTimeUsingBooster >= 10 && isBoosterAvailble();
}

// During the freeze itself a button with stock is therefore dimmed.
bool BoosterFreezeTimeButton::FullOpacity() const { return RoomState() == GameState::Playing; }

void BoosterFreezeTimeButton::SetFrostAnimation(const char* name, bool loop) {
    if (auto* state = skeFrozenTime->AnimationState()) state->SetAnimation(1, name, loop);
}

engine::Routine BoosterFreezeTimeButton::FreezeTiming() {
    const GameStatic& tuning = *Static::gameStatic;
    imgFillRefresh->gameObject()->SetActive(true);
    imgFillRefresh->SetFillAmount(1);
    isBoosterRunning = true;
    skeFrozenTime->gameObject()->SetActive(true);
    engine::tween::Tint(outLineTextTimeGamePlay.get(), tuning.colorOutLineTimeGamePlay.at(1), kOutlineTintSeconds);
    LevelRoomBase::instance->CallBooster(CurrencyType::BoosterFrozenTime);
    AudioManager::PlaySFX(CommonSound::FreezeBegin, 1, true);
    SetFrostAnimation("0-start", false);

    float elapsed = 0;
    size_t nextStep = 0;
    // The first step, inside the press, counts time only; later ones pass thresholds first.
    for (bool first = true;; first = false) {
        if (!first) {
            // One long frame can pass several thresholds: a jump from 22.9 to 29.4 s plays the
            // second and third steps in order.
            for (; nextStep < kFrostSteps.size() && elapsed >= kFrostSteps[nextStep].at; ++nextStep) {
                SetFrostAnimation(kFrostSteps[nextStep].animation, kFrostSteps[nextStep].loop);
                if (kFrostSteps[nextStep].endSound) AudioManager::PlaySFX(CommonSound::FreezeEnd, 1, true);
            }
            // Tested after the steps, so a frame that jumps past 30 s still plays the ending and
            // its sound.
            if (elapsed >= kFreezeSeconds) break;
        }
        if (RoomState() == GameState::FreezeTime) elapsed += engine::Time::deltaTime();
        // At 7.5 s the fill is 1 - 7.5 / 30 = 0.75.
        imgFillRefresh->SetFillAmount(1 - elapsed / kFreezeSeconds);
        co_await engine::NextFrame();
    }

    engine::tween::Tint(outLineTextTimeGamePlay.get(), tuning.colorOutLineTimeGamePlay.at(0), kOutlineTintSeconds);
    // The state may have changed since the last counted frame; a room that has left FreezeTime is
    // not forced back to Playing. The test also covers a missing room, which reads as Loading.
    if (RoomState() == GameState::FreezeTime) LevelRoomBase::instance->CallGamePlaying();
    isBoosterRunning = false;
    imgFillRefresh->gameObject()->SetActive(false);
    RefreshUI();
    RefreshBoosterNum();
}

}  // namespace game
