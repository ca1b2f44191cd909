#pragma once
// A sound or a vibration repeated for as long as the component is enabled, on the game clock.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace game {

/// Plays the clip once at enable and again every interval + clip length seconds.
class LoopSound : public engine::Behaviour {
public:
    engine::Ref<engine::AudioClip> clip;
    /// Seconds of silence between two plays.
    float interval = 1;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Coroutine _routine;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine IELoop();
};

/// Asks for a continuous vibration of `duration` seconds, again as each one ends (every frame
/// at duration 0); disabling stops the vibration.
class LoopVibrateHaptic : public engine::Behaviour {
public:
    /// 0..1.
    float intensity = 0.5f;
    /// 0..1.
    float sharpness = 0.5f;
    /// Seconds.
    float duration = 0;
    engine::Coroutine _routine;

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Routine IELoop();
};

}  // namespace game
