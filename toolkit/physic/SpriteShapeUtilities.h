#pragma once
// The nearest point on the outline of a spline shape: straight segments between consecutive
// control points, taken to world space through the shape's transform. The shape's curvature and
// a closing segment back to the first point are not considered.

#include "engine/math/Vector2.h"
#include "engine/shape/SpriteShapeController.h"

namespace game::SpriteShapeUtilities {

/// World point of the outline nearest to `point` (world). `point` itself without control
/// points; the point in world space with one.
[[nodiscard]] engine::Vector2 GetNearestPointInShape(const engine::SpriteShapeController& shapeController,
                                                     engine::Vector2 point);
/// The same, with the indices of the nearest segment's ends (-1 without points, both 0 with one)
/// and its left-hand normal ((0, 1) without a segment). Of equally near segments the first wins.
engine::Vector2 GetNearestPointInShape(const engine::SpriteShapeController& shapeController, engine::Vector2 point,
                                       int& nearestSegmentStartIndex, int& nearestSegmentEndIndex,
                                       engine::Vector2& normal);

}  // namespace game::SpriteShapeUtilities
