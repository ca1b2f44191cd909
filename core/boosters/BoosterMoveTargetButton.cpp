/*
 * Handles the press that asks the room for a hint; unlike a timed booster it keeps no running
 * state, so each press stands alone.
 */
#include "core/boosters/BoosterMoveTargetButton.h"

#include "core/level/LevelRoomBase.h"
#include "core/statics/Static.h"

namespace game {

const BoosterTraits BoosterMoveTargetButton::traits{
    .unlockLevelKey = TypeRemoteConfig::level_unlock_hint,
    .unlockFlagKey = &Static::keyUnlockMoveTarget,
    .usableInFreezeTime = true,
    .refreshCountOnShow = true,
    .flyStartScale = 1.4f,
    .flySound = BoosterFlySound::CurrencyFly,
    .flyTarget = {3.8f, 10.0f},
    .flyLandingFeedback = true,
    .hideDropsPurchaseListener = false,
    .quickBuyRefreshesCount = false,
};

void BoosterMoveTargetButton::OnClick() {
    if (!isUnlock()) return;
    ResetIconScale();
    if (isSessionUnlock && !VFXUnlock) return;
    // Stock is tested before usability, so an empty button opens the quick-buy in any room state.
    if (!isBoosterAvailble()) {
        OpenQuickBuy();
        return;
    }
    // Leaves before StopShake, so a press that cannot be used does not end the shake.
    if (!isItemAvail()) return;
    lastTimeUsingBooster = Now();
    LevelRoomBase::instance->CallBooster(CurrencyType::BoosterHint);
    StopShake();
    RefreshUI();
    RefreshBoosterNum();
}

bool BoosterMoveTargetButton::FullOpacity() const {
    return ObjectsLeft() && LevelRoomBase::instance && LevelRoomBase::instance->gameState().isAllowInteract;
}

}  // namespace game
