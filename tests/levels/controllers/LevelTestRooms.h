#pragma once
// The sound service the level scene lacks, and what it has played.

#include <algorithm>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/GameObject.h"
#include "foundation/audio/AudioManager.h"

namespace game::testing {

/// How many times the clip has started.
inline size_t TimesPlayed(const std::string& clip) {
    const auto& played = engine::AudioSystem::Current().played();
    return static_cast<size_t>(
        std::count_if(played.begin(), played.end(), [&](const auto& p) { return p.clip == clip; }));
}

/// Adds the sound service to the scene being built.
inline void AddSounds() {
    auto* go = engine::GameObject::Create("Sounds");
    auto* audio = go->AddComponent<AudioManager>();
    audio->audioMusic = go->AddComponent<engine::AudioSource>();
    audio->audioSfx = go->AddComponent<engine::AudioSource>();
}

}  // namespace game::testing
