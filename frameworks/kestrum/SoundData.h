#pragma once
// A sound as the Kestrum rooms author it. The items, box, marker and rooms play only its clip,
// through the game's sound service; the pooled player of the framework uses the rest.

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/object/Ref.h"
#include "foundation/audio/AudioManager.h"

namespace game::kestrum {

struct SoundData {
    engine::Ref<engine::AudioClip> Clip;
    /// The mixer group's name; empty routes to the master.
    std::string MixerGroup;
    bool Loop = false;
    bool PlayOnAwake = false;
    /// 0..1.
    float Volume = 1.0f;
};

/// Plays the record's clip through the game's sound service (its switch applies, its volume not).
inline void PlayClip(const SoundData& sound) {
    ::game::AudioManager::PlaySFX(std::vector<engine::Ref<engine::AudioClip>>{sound.Clip});
}

}  // namespace game::kestrum
