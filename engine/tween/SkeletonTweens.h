#pragma once
// Tweens of world skeletons: the skeleton's tint. (A UI skeleton is a Graphic: UITweens.h tints
// it.) The target is the component; a component without a skeleton leaves the tween idle. Seconds.

#include "engine/math/Color.h"
#include "engine/tween/Tween.h"

namespace engine {
class SkeletonAnimation;
}

namespace engine::tween {

Tween Tint(SkeletonAnimation* skeleton, Color end, float seconds);
/// The tint's alpha (0..1) alone.
Tween Fade(SkeletonAnimation* skeleton, float alpha, float seconds);

}  // namespace engine::tween
