#pragma once
// The gym of level 534: the dog who lifts weights from the room's first frame and the rabbit who
// runs on the treadmill; both change to their end-of-level moves when the level calls them.

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/object/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "frameworks/zarim/HUMonoBehavior.h"

namespace game {

class HDogGymerAnim534 : public HUMonoBehavior {
public:
    engine::Ref<engine::SkeletonAnimation> skeAnim;
    engine::Ref<engine::AudioClip> sfxStartAnm;
    engine::Ref<engine::AudioClip> sfxEndGame;
    std::string animStart;
    std::string animLoopInGame;
    std::string animStartEndGame;
    std::string animLoopEndGame;

    /// Its entrance, then its in-game loop.
    void Start() override;
    /// After 1 s: its end-of-level entrance, then that loop.
    void OnEndGame();

private:
    engine::Routine IEStart();
    engine::Routine IEEndGame();
};

class HRabitRunnerAnim534 : public HUMonoBehavior {
public:
    engine::Ref<engine::SkeletonAnimation> skeAnim;
    /// The still picture the skeleton replaces; its sorting order goes to the mesh.
    engine::Ref<engine::SpriteRenderer> parentSprite;
    engine::Ref<engine::MeshRenderer> mesh;
    engine::Ref<engine::AudioClip> appearSfx;
    engine::Ref<engine::AudioClip> endSfx;
    std::string animStart;
    std::string animLoop;
    std::string animEnd;

    /// Takes the picture's place, plays its entrance, then its loop.
    void Start() override;
    /// After 1 s: its end loop.
    void OnEndGame();

private:
    engine::Routine IEStart();
    engine::Routine IEEndGame();
};

}  // namespace game
