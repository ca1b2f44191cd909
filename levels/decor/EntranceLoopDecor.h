#pragma once
// Decor skeletons that play an entrance on their first frame and then loop: the bed of level
// 494, the cat and the tree of level 502. Track 0 of `skeAnim` plays both.

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace game {

class HBedAnim : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonAnimation> skeAnim;
    std::string animAppear;
    std::string animIdleLoop;

    /// Seconds between the entrance and the loop, whatever the entrance's length.
    static constexpr float kAppearSeconds = 0.7f;

    void Start() override { StartCoroutine(IEAppear()); }

private:
    engine::Routine IEAppear();
};

/// The entrance, then the idle loop once the entrance has played in full.
class HPlayAnimAppear : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonAnimation> skeAnim;
    std::string animAppear;
    std::string animIdle;

    void Start() override { StartCoroutine(IEAppear()); }

private:
    engine::Routine IEAppear();
};

class HPlayAnimCat : public HPlayAnimAppear {};
class HPlayAnimTree : public HPlayAnimAppear {};

}  // namespace game
