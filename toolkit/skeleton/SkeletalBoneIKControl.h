#pragma once
// Pins one bone of a scene skeleton to a scene object after every world update of the skeleton.

#include <string>

#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/skeleton/Bone.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace game {

class SkeletalBoneIKControl : public engine::Behaviour {
public:
    engine::Ref<engine::SkeletonAnimation> skeletonAnimation;
    std::string boneName;
    /// Found by name on the first frame (and again if the skeleton is rebuilt); owned by the
    /// skeleton.
    engine::skeleton::Bone* bone = nullptr;
    /// The scene object the bone follows.
    engine::Ref<engine::Transform> target;
    /// World units added to the target's x and y before scaling.
    engine::Vector3 positionOffset;
    float scalingX = 1;
    float scalingY = 1;
    /// The bone also takes the target's local z angle.
    bool isBoneRotateControlByTarget = false;

    /// Puts the bone at ((target + offset) · scaling) in the skeleton's space.
    void UpdateIK(engine::SkeletonAnimation* animated);

    void Start() override;
    void OnDestroy() override;

private:
    const engine::skeleton::Skeleton* _boneSkeleton = nullptr;
};

}  // namespace game
