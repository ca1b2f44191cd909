#pragma once
// What the controllers' tests build their rooms from: skeletons of one test data, rooms ruled by
// a controller whose pieces a test makes, and the sound service the level scene lacks.

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/GameObject.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "foundation/audio/AudioManager.h"
#include "tests/frameworks/zarim/ZarimLevel.h"

namespace game::testing {

/// Skeleton data `json`, registered under `key` as a room built by Room() starts.
struct TestSkeletons {
    std::string_view key;
    std::string_view json;

    /// A playing skeleton of this data on a new object `name`.
    [[nodiscard]] engine::SkeletonAnimation* Skeleton(const std::string& name) const {
        auto* skeleton = engine::GameObject::Create(name)->AddComponent<engine::SkeletonAnimation>();
        skeleton->skeletonDataAsset = engine::AssetCatalog::Current().Get<engine::SkeletonDataAsset>(std::string(key));
        skeleton->Initialize(true);
        return skeleton;
    }

    /// A room of `items` items ruled by T, its skeletons and objects made by `fill`.
    template <typename T>
    [[nodiscard]] ZarimLevel::Options Room(int items, const std::function<void(T&)>& fill) const {
        return {.itemCount = items, .controller = [fill, data = *this](engine::GameObject* go) {
                    engine::SkeletonDataAsset::Register(engine::AssetCatalog::Current(), std::string(data.key),
                                                        data.json);
                    auto* room = go->AddComponent<T>();
                    fill(*room);
                    return room;
                }};
    }
};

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
