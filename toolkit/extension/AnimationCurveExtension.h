#pragma once
// Value curves read as whole numbers.

#include <cstdint>

#include "engine/math/AnimationCurve.h"

namespace game::AnimationCurveExtension {

/// The curve's value at `time`, rounded to the nearest integer, halves to the even one
/// (2.5 -> 2, 3.5 -> 4, -2.5 -> -2). The value must lie within the 32-bit range.
[[nodiscard]] int32_t EvaluateInt(const engine::AnimationCurve& animationCurve, float time);

}  // namespace game::AnimationCurveExtension
