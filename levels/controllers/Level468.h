#pragma once
// The bedroom: once its last item is placed, the suitcase shakes, bursts open and a pig jumps out
// to join the one in the room; only after the pig's five happy jumps does the outro begin.

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "levels/controllers/OutroCutsceneLevel.h"

namespace game {

class Level468 : public OutroCutsceneLevel {
public:
    static constexpr const char* PIG1_ANIM_JUMP = "pig1_up";
    static constexpr const char* PIG2_ANIM_UP = "pig_up";

    engine::Ref<engine::GameObject> appearEffect;
    /// The pig that jumps out of the suitcase, hidden until then.
    engine::Ref<engine::SkeletonAnimation> pigAnimJump;
    /// The pig already in the room.
    engine::Ref<engine::SkeletonAnimation> pigAnimIdle;
    engine::Ref<engine::GameObject> suitCaseOpen;
    engine::Ref<engine::GameObject> suitCaseClose;
    /// Where the camera looks during the scene.
    engine::Vector2 endPosAnimEndGame;
    /// Where the pig lands.
    engine::Vector2 endPosJump;
    engine::Ref<engine::AudioClip> appearSfx;
    engine::Ref<engine::AudioClip> happySfx;
    engine::Ref<engine::AudioClip> jumpSfx;
    engine::Ref<engine::AudioClip> shakeSfx;
    /// Seconds of the pig's jump.
    float jumpDuration = 1;

    Level468() : OutroCutsceneLevel(0.5f) {}
    /// The suitcase scene first; the outro follows it.
    void DoAnimEndGame() override;

private:
    engine::Routine IEAnimEndGame();
    engine::Routine IEPlaySfx();
};

}  // namespace game
