#pragma once
// A seaweed of the flooded bedroom: it grows to its height on its first frame, and sways once
// the room has filled with water.

#include <string>

#include "engine/routine/Routine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "frameworks/zarim/HUMonoBehavior.h"

namespace game {

class HSeaweed508 : public HUMonoBehavior {
public:
    engine::Ref<engine::SkeletonAnimation> skeAnim;
    /// The height it grows to (vertical scale), over 0.5 s.
    float scaleY = 1;
    std::string animStart;
    std::string animIdleLoop;

    void Start() override;
    /// The start, then the idle loop.
    void OnPlayAnim();

private:
    engine::Routine IEPlayAnim();
};

}  // namespace game
