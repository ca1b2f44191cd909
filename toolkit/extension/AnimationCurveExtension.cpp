/*
 * Samples a curve and rounds the result, for curves that describe whole-number values such as
 * counts.
 */
#include "toolkit/extension/AnimationCurveExtension.h"

#include "engine/math/Mathf.h"

namespace game::AnimationCurveExtension {

int32_t EvaluateInt(const engine::AnimationCurve& animationCurve, float time) {
    return engine::Mathf::RoundToInt(animationCurve.Evaluate(time));
}

}  // namespace game::AnimationCurveExtension
