/*
 * Fires a particle effect, a sound and a haptic pulse together, triggered either by summed travel
 * or by a clock deadline. Enabling resets the sum or the count and deadline, so neither carries
 * over from an earlier run.
 */
#include "toolkit/anim/RepeatingFx.h"

#include "engine/app/Time.h"
#include "engine/math/Random.h"
#include "platform/core/Services.h"
#include "toolkit/extension/AudioSourceExtension.h"
#include "toolkit/extension/ParticleSystemExtension.h"

namespace game {

void PlayFxOnTransformMove::OnEnable() {
    _deltaDistance = 0;
    // Starting from the present position keeps travel made while disabled out of the sum.
    _lastPosition = target->position();
}

void PlayFxOnTransformMove::Update() {
    const engine::Vector3 position = target->position();
    _deltaDistance += engine::Vector3::Distance(_lastPosition, position);
    _lastPosition = position;
    // With threshold 0.1, steps of 0.06 and 0.07 fire at 0.13. A threshold of 0 fires every frame,
    // even at rest.
    if (_deltaDistance < deltaDistanceTriggerFx) return;
    _deltaDistance = 0;
    ParticleSystemExtension::PlayIfExisted(vfx);
    if (audioSource) {
        audioSource->pitch = engine::Random::Range(sfxRandomPitch.x, sfxRandomPitch.y);
        audioSource->PlayOneShot(sfx.get());
    }
    platform::Services::haptics().Play(haptic);
}

float PlayFxRepeatly::CurrentTime() const {
    return isUseScaledTime ? engine::Time::time() : engine::Time::unscaledTime();
}

void PlayFxRepeatly::OnEnable() {
    _nextTimePlay = CurrentTime() + engine::Random::Range(delayRange.x, delayRange.y);
    _countLoop = 0;
    ParticleSystemExtension::PlayIfExisted(vfxLoop);
}

void PlayFxRepeatly::Update() {
    // The comparison is strict, so a delay of 0 plays only once the clock has moved past the
    // enable time.
    if (CurrentTime() > _nextTimePlay) Trigger();
}

void PlayFxRepeatly::Trigger() {
    ++_countLoop;
    if (audioSource) AudioSourceExtension::PlaySfx(audioSource, clip.get(), volume, 0.2f);
    platform::Services::haptics().Play(haptic);
    ParticleSystemExtension::PlayIfExisted(vfx);
    // The count is raised before this test, so numLoop 3 switches off during the third play. A
    // call from outside also redraws the next deadline.
    if (numLoop >= 0 && _countLoop >= numLoop) SetEnabled(false);
    else _nextTimePlay = CurrentTime() + engine::Random::Range(intervalRange.x, intervalRange.y);
}

void PlayFxRepeatly::OnDisable() { ParticleSystemExtension::StopIfExisted(vfxLoop); }

}  // namespace game
