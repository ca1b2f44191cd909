/*
 * Runs an endless coroutine per enabled component; the loops have no exit of their own, so
 * OnDisable must stop them.
 */
#include "toolkit/anim/LoopFeedback.h"

#include "engine/routine/Waits.h"
#include "platform/core/Services.h"

namespace game {

void LoopSound::OnEnable() {
    // Stops an earlier loop first, so that two never overlap.
    if (_routine) StopCoroutine(_routine);
    _routine = StartCoroutine(IELoop());
}

// A sound already playing goes on.
void LoopSound::OnDisable() { StopCoroutine(_routine); }

engine::Routine LoopSound::IELoop() {
    for (;;) {
        audioSource->PlayOneShot(clip.get(), 1);
        // A 2 s clip with interval 1 starts every 3 s; without a clip only the interval is waited.
        co_await engine::Seconds(interval + (clip ? clip->length() : 0.0f));
    }
}

void LoopVibrateHaptic::OnEnable() {
    if (_routine) StopCoroutine(_routine);
    _routine = StartCoroutine(IELoop());
}

void LoopVibrateHaptic::OnDisable() {
    StopCoroutine(_routine);
    // Stopping the routine only prevents further requests; the one already sent is ended here.
    platform::Services::haptics().StopContinuous();
}

engine::Routine LoopVibrateHaptic::IELoop() {
    for (;;) {
        platform::Services::haptics().PlayContinuous(intensity, sharpness, duration);
        co_await engine::Seconds(duration);
    }
}

}  // namespace game
