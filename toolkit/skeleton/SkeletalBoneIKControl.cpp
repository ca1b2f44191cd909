/*
 * Overrides the bone's pose from the skeleton's UpdateComplete callback, carrying the target's
 * position from world to skeleton to parent-bone space. Start subscribes, and OnDestroy
 * unsubscribes with the same object and method.
 */
#include "toolkit/skeleton/SkeletalBoneIKControl.h"

namespace game {

void SkeletalBoneIKControl::Start() {
    engine::skeleton::Skeleton* skeleton = skeletonAnimation->Skeleton();
    bone = skeleton ? skeleton->FindBone(boneName) : nullptr;
    _boneSkeleton = skeleton;
    skeletonAnimation->UpdateComplete.Add(
        engine::Action<engine::SkeletonAnimation*>::Bind(this, &SkeletalBoneIKControl::UpdateIK));
}

// The skeleton may outlive this component; it must not call back into it then.
void SkeletalBoneIKControl::OnDestroy() {
    // The skeleton may have been destroyed first, which leaves nothing to unsubscribe from.
    if (skeletonAnimation)
        skeletonAnimation->UpdateComplete.Remove(
            engine::Action<engine::SkeletonAnimation*>::Bind(this, &SkeletalBoneIKControl::UpdateIK));
}

void SkeletalBoneIKControl::UpdateIK(engine::SkeletonAnimation* animated) {
    engine::skeleton::Skeleton* skeleton = animated->Skeleton();
    // The cached bone belongs to one skeleton object, so another pointer means looking it up again
    // before use.
    if (skeleton != _boneSkeleton) {
        bone = skeleton ? skeleton->FindBone(boneName) : nullptr;
        _boneSkeleton = skeleton;
    }
    if (!bone) return;
    engine::Vector3 p = target->position();
    // The offset goes in before scaling: x 3, offset 1 and scale 2 give 8.
    p.x = (p.x + positionOffset.x) * scalingX;
    p.y = (p.y + positionOffset.y) * scalingY;
    p.z = 0;
    const engine::Vector3 local = animated->transform()->InverseTransformPoint(p);
    const engine::Vector2 inSkeleton{local.x, local.y};
    // A bone's x and y are relative to its parent; a root bone takes skeleton space directly.
    const engine::Vector2 inParent = bone->parent() ? bone->parent()->WorldToLocal(inSkeleton) : inSkeleton;
    bone->x = inParent.x;
    bone->y = inParent.y;
    if (isBoneRotateControlByTarget) bone->rotation = target->localEulerAngles().z;
}

}  // namespace game
