#pragma once
// The oscillations of punches and shakes, as offsets from the rest value.

#include <cstdint>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/tween/TweenTypes.h"

namespace engine::detail {

/// Share of the punch vector at `share` (0..1) of a punch: `vibrato` decaying oscillations that
/// start towards the punch; swings behind the rest are scaled by elasticity (0..1). 0 at both ends.
[[nodiscard]] float PunchWave(float share, int32_t vibrato, float elasticity);

/// The points a shake passes: the rest (zero offset), `vibrato` (at least 1) random offsets
/// within `strength` on each axis, the rest again. Each offset swings back from the previous
/// one, turned by up to `randomness` degrees, in the plane or line of the axes that have
/// strength; with fadeOut the offsets shrink to zero over the shake. Draws from Random.
void MakeShakePoints(Vector3 strength, int32_t vibrato, float randomness, bool fadeOut,
                     ShakeRandomness mode, std::vector<Vector3>& points);

/// The offset at `share` (0..1) of the way through the shake's points.
[[nodiscard]] Vector3 ShakeOffset(const std::vector<Vector3>& points, float share);

}  // namespace engine::detail
