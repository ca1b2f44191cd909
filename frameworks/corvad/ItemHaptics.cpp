/*
 * Forwards the objects' touch feedback to the platform's haptics service, choosing pulse or
 * vibration by cheat mode.
 */
#include "frameworks/corvad/ItemHaptics.h"

#include "core/data/GameData.h"
#include "platform/core/Services.h"

namespace game::corvad {

void PlayItemHaptic(float intensity, float sharpness, float testSeconds) {
    // With no game data loaded the build counts as Final, so the pulse is the fallback.
    const bool final = !GameData::ins || GameData::ins->cheatMode == CheatMode::Final;
    if (final)
        platform::Services::haptics().PlayTransient(intensity, sharpness);
    else
        platform::Services::haptics().PlayContinuous(1, 1, testSeconds);
}

void PlayPulse(float intensity, float sharpness) { platform::Services::haptics().PlayTransient(intensity, sharpness); }

}  // namespace game::corvad
