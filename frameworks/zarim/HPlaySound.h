#pragma once
// Delayed sounds for authoring-time bindings (animation events and callback lists).

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "frameworks/zarim/HUMonoBehavior.h"

namespace game {

class HPlaySound : public HUMonoBehavior {
public:
    std::vector<engine::Ref<engine::AudioClip>> clips;
    /// Seconds of game time before the sound; none at 0 or below.
    float delay = 0;
    float volume = 1;

    /// One clip picked at random.
    void PlayRandom();
    void Play(int index);
    /// The clip at `index` as an endless loop.
    void PlaySFXLoop(int index);

private:
    engine::Routine AfterDelay(int index, bool loop);
};

}  // namespace game
