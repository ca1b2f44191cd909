#pragma once
// The vet's clinic, in three phases: the trash goes into the bobbing bin first, then the broom
// comes in and sweeps the dirt away, and only then does the camera turn to the sorting room and
// the boxes appear. Once the doctor dog and the pig are both in their places, the pig cries for
// the rest of the level.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/routine/Routine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "levels/controllers/BinPhaseLevel.h"
#include "levels/minigames/HBroomController533.h"
#include "levels/minigames/TrashPieces.h"

namespace game {

class Level533 : public BinPhaseLevel {
public:
    std::vector<engine::Ref<HTrash533>> trashes;
    engine::Ref<HBroomController533> broom;
    engine::Ref<engine::ParticleSystem> starEffect;
    engine::Ref<engine::ParticleSystem> appearEffect;
    engine::Ref<engine::AudioClip> blinkSfx;
    engine::Ref<engine::AudioClip> appearSfx;
    /// The two animal items; the pig cries once both have finished their snap.
    std::vector<engine::Ref<HRoomItemBase>> pigAndDog;
    engine::Ref<engine::SkeletonAnimation> skeAnimPig;
    engine::Ref<engine::SkeletonAnimation> skeAnimDog;
    engine::Ref<engine::AudioClip> crySfx;
    /// Where the camera goes for the sorting phase (world x, y).
    engine::Vector2 startPosSortRoom;

    /// The framework's 1 s outro, with no end scene.
    Level533() : BinPhaseLevel(1) {}
    void SetUp() override;
    /// Ready, the trash free to pick; no box is shown.
    void OnDoneIntro() override;
    void OnThrowTrash();
    void OnDoneCleanBroom();
    void OnFinishPigAndDog(HRoomItemBase* item);

private:
    void SetUpCleaning();
    void SetUpPigAndDog();
    engine::Routine IEDelayStartPhase2();
    engine::Routine IEDelayStartPhase3();
};

}  // namespace game
