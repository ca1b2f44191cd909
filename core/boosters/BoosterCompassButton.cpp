/*
 * Passes a press on to the room and shows the compass's remaining time. OnClick only asks the room
 * for the booster; StartBoosterByUser raises isBoosterRunning and starts IECounter. The countdown
 * ends either by running out, when IECounter tells the room, or early through
 * EndBoosterByGamePlay. Both ways clear the flag, which blocks further presses while it is set.
 */
#include "core/boosters/BoosterCompassButton.h"

#include "core/level/LevelRoomBase.h"
#include "core/statics/Static.h"
#include "engine/app/Time.h"
#include "engine/routine/Waits.h"
#include "engine/tween/TweenControl.h"

namespace game {

// The flag key is stored as an address and read only at run time, so the traits do not depend on
// the key string being initialised first.
const BoosterTraits BoosterCompassButton::traits{
    .unlockLevelKey = TypeRemoteConfig::level_unlock_compass,
    .unlockFlagKey = &Static::keyUnlockCompass,
    .usableInFreezeTime = true,
    .refreshCountOnShow = false,
    .flyStartScale = 0,
    .flySound = BoosterFlySound::DisplayClip,
    .flyTarget = {0.0f, 9.5f},
    .flyLandingFeedback = false,
    .hideDropsPurchaseListener = true,
    .quickBuyRefreshesCount = true,
};

namespace {
constexpr float kCompassSeconds = 15;
}

void BoosterCompassButton::HideUI() {
    HEvent::CallStopCoroutine(corIECounter);
    BoosterButton::HideUI();
}

void BoosterCompassButton::Destroy() {
    HEvent::CallStopCoroutine(corIECounter);
    BoosterButton::Destroy();
}

void BoosterCompassButton::OnClick() {
    if ((isSessionUnlock && !VFXUnlock) || isBoosterRunning || !isUnlock()) return;
    ResetIconScale();
    const bool inStock = isBoosterAvailble();
    // With stock but no usable state or no objects left, the press spends nothing and opens
    // nothing.
    if (isItemAvail() && inStock) {
        lastTimeUsingBooster = Now();
        LevelRoomBase::instance->CallBooster(CurrencyType::BoosterCompass);
    } else if (!inStock) {
        OpenQuickBuy();
    }
    StopShake();
    RefreshUI();
    RefreshBoosterNum();
}

bool BoosterCompassButton::FullOpacity() const {
    return ObjectsLeft() && LevelRoomBase::instance && LevelRoomBase::instance->gameState().isAllowInteract;
}

void BoosterCompassButton::StartBoosterByUser() {
    isBoosterRunning = true;
    imgFillRefresh->gameObject()->SetActive(true);
    imgFillRefresh->SetFillAmount(1);
    corIECounter = HEvent::CallStartCoroutine(IECounter());
}

engine::Routine BoosterCompassButton::IECounter() {
    float elapsed = 0;
    while (elapsed < kCompassSeconds) {
        const GameState state = RoomState();
        // Other states, such as Pause, hold the countdown where it is.
        if (state == GameState::Playing || state == GameState::FreezeTime) {
            elapsed += engine::Time::deltaTime();
            // After 3.75 s of play the fill is 1 - 3.75 / 15 = 0.75.
            imgFillRefresh->SetFillAmount(1 - elapsed / kCompassSeconds);
        }
        co_await engine::NextFrame();
    }
    // The room's end of the compass comes back through EndBoosterByGamePlay, which stops this
    // routine; the rest of this step still runs.
    LevelRoomBase::instance->CallEndBoosterCompass();
    isBoosterRunning = false;
    imgFillRefresh->gameObject()->SetActive(false);
}

void BoosterCompassButton::EndBoosterByGamePlay() {
    HEvent::CallStopCoroutine(corIECounter);
    isBoosterRunning = false;
    // A tween still running on the overlay could overwrite the fill set next.
    engine::tween::KillTweensOf(imgFillRefresh.get());
    imgFillRefresh->SetFillAmount(0);
    imgFillRefresh->gameObject()->SetActive(false);
}

}  // namespace game
