#pragma once
// Splits a simple polygon outline into convex pieces small enough for Box2D (at most 8 points):
// ear clipping into triangles, then merging neighbours while the result stays convex.

#include <span>
#include <vector>

#include "engine/math/Vector2.h"

namespace engine {

/// Counter-clockwise convex pieces covering the outline (either winding). Repeated and collinear
/// points are dropped; fewer than three points left gives none. A self-crossing outline yields
/// the pieces that could be cut before the crossing stopped the clipping.
[[nodiscard]] std::vector<std::vector<Vector2>> DecomposeConvex(std::span<const Vector2> outline, int maxPoints = 8);

/// Twice the signed area: positive for counter-clockwise outlines.
[[nodiscard]] float SignedDoubleArea(std::span<const Vector2> outline);

}  // namespace engine
