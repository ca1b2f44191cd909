#pragma once
// One piece of a home-room add-on animal: hidden at its start place and scale, shown in place at
// once, or brought in with its effect and a drop.

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/Routine.h"

namespace game {

struct ItemRewardChapterConfig {
    engine::Ref<engine::ParticleSystem> vfxAppear;
    /// The piece's picture.
    engine::Ref<engine::GameObject> item;
    /// Played when the effect starts, at volume 0.25.
    engine::Ref<engine::AudioClip> sfxAppear;
    /// Played when the piece lands.
    engine::Ref<engine::AudioClip> sfxDrop;
    /// Local position while hidden and before the drop.
    engine::Vector3 v3Start;
    /// Local position in place.
    engine::Vector3 v3Drop;
    engine::Vector3 v3ScaleStart{1, 1, 1};
    engine::Vector3 v3ScaleEnd{1, 1, 1};
    /// The running appearance, on the main-loop host.
    engine::Coroutine appearRoutine;

    /// Hidden at v3Start, scaled v3ScaleStart.
    void Init();
    /// The effect and its sound now; 0.5 s later the piece shows and drops to v3Drop (out-back)
    /// while growing to v3ScaleEnd, both in 0.5 s.
    void Appear();
    /// Shown at v3Drop, scaled v3ScaleEnd.
    void Active();
    /// Stops the appearance and the piece's tweens; its control calls it when destroyed.
    void Clean();

    /// Seconds from the effect to the piece showing, and of its drop.
    static constexpr float kShowDelay = 0.5f;
    static constexpr float kDropSeconds = 0.5f;
};

}  // namespace game
