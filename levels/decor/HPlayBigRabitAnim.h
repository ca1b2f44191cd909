#pragma once
// The kitchen's big rabbit: it keeps failing its attack on the fridge through the room, and at
// the end lands it, silences the room and celebrates.

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace game {

class HPlayBigRabitAnim : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonAnimation> skeAnim;
    engine::Ref<engine::AudioClip> sfxAttack;
    std::string animAttackFail;
    std::string animAttackDone;
    std::string animWin;

    void Start() override;
    /// Called by the level at the end: the attack lands, the room falls silent, the rabbit wins.
    void PlayAnimDone();

private:
    engine::Routine IEPlayAnimDone();
};

}  // namespace game
