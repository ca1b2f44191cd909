#pragma once
// Catmull-Rom curves through points, walked at constant speed by arc length.

#include <span>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine::detail {

/// The curve's point at t (0..1) on the segment from points[segment] to points[segment + 1];
/// the ends are continued by mirroring their neighbours.
[[nodiscard]] Vector3 CatmullRomPoint(std::span<const Vector3> points, size_t segment, float t);

/// Arc length from the first point at each of `resolution` samples per segment (the first
/// entry is 0, the last the whole length).
void SamplePath(std::span<const Vector3> points, int resolution, std::vector<float>& lengths);

/// The point `share` (0..1) of the way along the path by arc length; the ends are exact.
[[nodiscard]] Vector3 PointOnPath(std::span<const Vector3> points, std::span<const float> lengths,
                                  int resolution, float share);

}  // namespace engine::detail
