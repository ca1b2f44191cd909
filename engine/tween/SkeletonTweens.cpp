/*
 * Tweens the tint of the skeleton held by a SkeletonAnimation, reading through TintOf and writing
 * through SetTint, which both fetch the skeleton anew on each call.
 */
#include "engine/tween/SkeletonTweens.h"

#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/tween/ValueTweens.h"

namespace engine::tween {
namespace {

// Without a skeleton it reports white, so callers still get a usable colour.
Color TintOf(SkeletonAnimation& component) {
    const skeleton::Skeleton* skeleton = component.Skeleton();
    return skeleton ? skeleton->color : Color::white();
}

void SetTint(SkeletonAnimation& component, Color color) {
    if (skeleton::Skeleton* skeleton = component.Skeleton()) skeleton->color = color;
}

}  // namespace

Tween Tint(SkeletonAnimation* skeleton, Color end, float seconds) {
    return detail::ComponentTween<Color>(skeleton, TintOf, SetTint, end, seconds);
}

Tween Fade(SkeletonAnimation* skeleton, float alpha, float seconds) {
    return detail::ComponentTween<float>(
        skeleton, [](SkeletonAnimation& s) { return TintOf(s).a; },
        [](SkeletonAnimation& s, float a) {
            // Reads the tint afresh so that only the alpha changes and r, g and b survive.
            Color color = TintOf(s);
            color.a = a;
            SetTint(s, color);
        },
        alpha, seconds);
}

}  // namespace engine::tween
