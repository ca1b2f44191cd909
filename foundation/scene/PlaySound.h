#pragma once
// Sounds played through the sound service (heard only while effects are on), or a source of
// the object's own that never plays twice at once.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"

namespace game {

class PlaySound : public engine::Behaviour {
public:
    bool playOnEnable = false;
    bool playOnlyIfEnabled = true;
    /// Seconds of game time before the sound.
    float delay = 0;
    std::vector<engine::Ref<engine::AudioClip>> clips;

    void OnEnable() override {
        if (playOnEnable) PlayRandom();
    }
    void PlayRandom() { StartCoroutine(Run(-1)); }
    /// The clip at index, which must exist.
    void Play(int index) { StartCoroutine(Run(index)); }

private:
    engine::Routine Run(int index);
};

class PlaySoundNoDup : public engine::Behaviour {
public:
    engine::Ref<engine::AudioSource> asrc;
    /// Plays the source's own clip unless it is playing already.
    void Play() {
        if (asrc && !asrc->isPlaying()) asrc->Play();
    }
};

}  // namespace game
