#pragma once
// Effects fired by the distance an object travels, or at random intervals for a number of
// times. Missing effects and a missing sound source are skipped without a word.

#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "platform/haptics/Haptics.h"

namespace game {

/// Each time the target has travelled deltaDistanceTriggerFx (the excess dropped; at most once a
/// frame): the effect, the sound at a random pitch (which stays on the source) and a pulse.
class PlayFxOnTransformMove : public engine::Behaviour {
public:
    /// The object whose world travel is measured.
    engine::Ref<engine::Transform> target;
    /// World units.
    float deltaDistanceTriggerFx = 0.1f;
    float _deltaDistance = 0;
    engine::Vector3 _lastPosition;
    engine::Ref<engine::ParticleSystem> vfx;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioClip> sfx;
    /// Pitch range, both ends included.
    engine::Vector2 sfxRandomPitch{0.9f, 1.1f};
    platform::HapticType haptic = platform::HapticType::Selection;

    void OnEnable() override;
    void Update() override;
};

/// Plays after a first delay, then after each pause, numLoop times (-1: for ever) before it
/// switches itself off; vfxLoop runs while it is enabled.
class PlayFxRepeatly : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> audioSource;
    /// Seconds before the first play, drawn in x..y.
    engine::Vector2 delayRange{0, 0};
    /// Seconds between plays, drawn in x..y each time.
    engine::Vector2 intervalRange{1, 1};
    engine::Ref<engine::ParticleSystem> vfx;
    engine::Ref<engine::ParticleSystem> vfxLoop;
    engine::Ref<engine::AudioClip> clip;
    float volume = 1;
    platform::HapticType haptic = platform::HapticType::None;
    /// The game clock when set, else real time.
    bool isUseScaledTime = true;
    /// Plays before switching off; below 0 never switches off (0 plays once, as 1 does).
    int32_t numLoop = -1;
    float _nextTimePlay = 0;
    int32_t _countLoop = 0;

    void Play() { SetEnabled(true); }
    void Stop() { SetEnabled(false); }
    /// One play now, counted towards numLoop.
    void Trigger();
    [[nodiscard]] float CurrentTime() const;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace game
