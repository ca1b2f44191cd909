#pragma once
// Fixture objects for the rooms' pieces: the item room of the framework tests (a main camera
// over 7.76 x 13.8 world units, places, slots, items) with the sound service, named clips whose
// plays are logged, a pannable camera control, plain scene objects and a skeleton whose
// animations last known times.

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/ObjectWorld.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "foundation/audio/AudioManager.h"
#include "frameworks/zarim/HCameraControl.h"
#include "tests/frameworks/zarim/ZarimItems.h"

namespace game::testing {

/// Animation names of the test skeleton and their lengths in seconds.
constexpr std::string_view kAnimalJson = R"json({
  "name": "animal",
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "pick", "duration": 0.3},
    {"name": "sit", "duration": 1.0},
    {"name": "sleep", "duration": 1.0},
    {"name": "place", "duration": 0.5},
    {"name": "idle", "duration": 1.0},
    {"name": "done", "duration": 0.4},
    {"name": "done-loop", "duration": 1.0},
    {"name": "start", "duration": 0.6},
    {"name": "cry", "duration": 1.0}
  ]
})json";

class LevelPieces : public ZarimItems {
protected:
    LevelPieces() {
        engine::BuildScope build;
        auto* go = engine::GameObject::Create("Managers");
        audio = go->AddComponent<AudioManager>();
        audio->audioMusic = go->AddComponent<engine::AudioSource>();
        audio->audioSfx = go->AddComponent<engine::AudioSource>();
        engine::SkeletonDataAsset::Register(engine::AssetCatalog::Current(), "ske-animal-test",
                                            kAnimalJson);
    }

    /// A clip that shows in Sounds() under its name.
    engine::AudioClip* Clip(const std::string& name, float seconds = 0.5f) {
        clips.push_back(engine::AudioClip::Create(name, seconds));
        return clips.back().get();
    }
    /// The clips started since the last ClearSounds, oldest first.
    static std::vector<std::string> Sounds() {
        std::vector<std::string> names;
        for (const auto& played : engine::AudioSystem::Current().played())
            names.push_back(played.clip);
        return names;
    }
    static void ClearSounds() { engine::AudioSystem::Current().ClearPlayed(); }

    /// A plain scene object, e.g. a picture that pieces show and hide.
    static engine::GameObject* Thing(const std::string& name, bool active = true) {
        engine::GameObject* go = engine::GameObject::Create(name);
        go->SetActive(active);
        return go;
    }

    /// The camera's pan control, made on first use.
    HCameraControl* Pan() {
        if (!pan) {
            pan = camera->gameObject()->AddComponent<HCameraControl>();
            pan->viewZone = {-10, -8, 20, 16};
        }
        return pan.get();
    }

    /// The test skeleton on the object, not yet playing.
    static engine::SkeletonAnimation* Skeleton(engine::GameObject* go) {
        auto* skeleton = go->AddComponent<engine::SkeletonAnimation>();
        skeleton->skeletonDataAsset =
            engine::AssetCatalog::Current().Get<engine::SkeletonDataAsset>("ske-animal-test");
        skeleton->Initialize(true);
        return skeleton;
    }
    /// The animation now on track 0; empty when none.
    static std::string Playing(engine::SkeletonAnimation* skeleton) {
        return skeleton->AnimationName();
    }

    engine::Ref<AudioManager> audio;
    engine::Ref<HCameraControl> pan;
    std::vector<std::unique_ptr<engine::AudioClip>> clips;
};

}  // namespace game::testing
