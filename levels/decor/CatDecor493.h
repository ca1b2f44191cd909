#pragma once
// The cat and its bed of level 493: the room binds their operations to its items' events (an
// item's end of snap), so that they come alive as the player tidies round them.

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "frameworks/zarim/HUMonoBehavior.h"

namespace game {

class HCatAnim493 : public HUMonoBehavior {
public:
    engine::Ref<engine::SkeletonAnimation> skeAnim;
    std::string animPlace;
    std::string animIdle;
    std::string animEnd;

    /// `animPlace` once, then `animIdle` looping.
    void OnPlaced() { StartCoroutine(IEPlace()); }
    /// `animEnd` once.
    void OnEnd();

private:
    engine::Routine IEPlace();
};

class HCatBedAnim : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonAnimation> skeAnim;
    std::string animPlace;
    std::string animDone;

    /// `animPlace` once, then `animDone` once.
    void OnPlaced() { StartCoroutine(IEPlace()); }

private:
    engine::Routine IEPlace();
};

}  // namespace game
