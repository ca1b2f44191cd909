#pragma once
// The outlines the edit-time collider tools write: sampled sprite outlines, smoothed lines,
// ellipses and rounded rectangles, as local 2D points.

#include <vector>

#include "engine/math/Vector2.h"

namespace game::ColliderOutlines {

/// Every (11 - detailLevel)-th point from the first (detailLevel clamped to 1..10), closed by
/// repeating the first point when closeLine and the last kept point is not already it.
[[nodiscard]] std::vector<engine::Vector2> SampleOutline(const std::vector<engine::Vector2>& outline, int detailLevel,
                                                         bool closeLine);
/// The uniform Catmull-Rom spline through p0..p3 at t (0 gives p1, 1 gives p2).
[[nodiscard]] engine::Vector2 CatmullRomSpline(engine::Vector2 p0, engine::Vector2 p1, engine::Vector2 p2,
                                               engine::Vector2 p3, float t);
/// s × (N - 1) + 1 points: each input point followed by s - 1 spline points of its segment.
[[nodiscard]] std::vector<engine::Vector2> Smooth(const std::vector<engine::Vector2>& points, int subdivisions);
/// pointCount + 1 points from the right end, counter-clockwise, the last repeating the first.
[[nodiscard]] std::vector<engine::Vector2> Ellipse(float width, float height, int pointCount);
/// 4 × cornerPointCount + 1 points counter-clockwise from the bottom-left corner's arc, with the
/// radius cut to half the smaller side.
[[nodiscard]] std::vector<engine::Vector2> RoundedRectangle(float width, float height, int cornerPointCount,
                                                            float roundness);

}  // namespace game::ColliderOutlines
