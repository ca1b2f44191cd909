#pragma once
// 2D segment intersection and point-to-line projection. Directions whose names end in Norm are
// expected to be of unit length; nothing here normalises them. Tolerance tests against
// Mathf::Epsilon are tests for an exact zero up to denormals.

#include <array>
#include <optional>

#include "engine/math/Vector2.h"

namespace game::GeometryUtilities {

/// a.x·b.y − a.y·b.x.
[[nodiscard]] float Cross(engine::Vector2 a, engine::Vector2 b);
/// |value| < Mathf::Epsilon.
[[nodiscard]] bool ApproximateZero(float value);
/// |a − b| < Mathf::Epsilon.
[[nodiscard]] bool Approximately(float a, float b);

/// Whether the two closed segments meet. On success `intersection` is the crossing point, or for
/// collinear overlapping segments the midpoint of the overlap; on failure it is (0, 0). A first
/// segment of zero length never intersects.
bool IntersectLineSegments2D(engine::Vector2 p1start, engine::Vector2 p1end,
                             engine::Vector2 p2start, engine::Vector2 p2end,
                             engine::Vector2& intersection);

/// The first two hits of the segment with the outline of the rectangle of `size` centred on the
/// origin, edges walked bottom, right, top, left; none when there are fewer than two (a corner
/// counts once per edge it ends).
[[nodiscard]] std::optional<std::array<engine::Vector2, 2>> CalculateIntersections(
    engine::Vector2 size, engine::Vector2 lineStart, engine::Vector2 lineEnd);

/// The foot of the perpendicular from `point` onto the line.
[[nodiscard]] engine::Vector2 CalculateProjectFromPointToLine(engine::Vector2 point,
                                                              engine::Vector2 linePivot,
                                                              engine::Vector2 directionNorm);
/// The distance from `point` to that foot.
[[nodiscard]] float CalculateDistanceFromPointToLine(engine::Vector2 point,
                                                     engine::Vector2 linePivot,
                                                     engine::Vector2 directionNorm);
/// `pointToMirror` reflected through the line.
[[nodiscard]] engine::Vector2 CalculateMirroredPoint(engine::Vector2 pointToMirror,
                                                     engine::Vector2 lineAnchor,
                                                     engine::Vector2 lineDirectionNorm);
/// distanceProjected: signed distance of the foot along the direction from the pivot;
/// projectedPoint: the foot; distanceToLine: from `point` to the foot.
void ProjectFromPointToLine(engine::Vector2 point, engine::Vector2 linePivot,
                            engine::Vector2 directionNorm, float& distanceToLine,
                            float& distanceProjected, engine::Vector2& projectedPoint);
/// The same on the line through both ends, measured from lineStart; not clamped to the segment.
/// Ends closer than 1e-5 give the zero direction, so the foot is lineStart.
void ProjectFromPointToLineSegment(engine::Vector2 point, engine::Vector2 lineStart,
                                   engine::Vector2 lineEnd, float& distanceToLine,
                                   float& distanceProjected, engine::Vector2& projectedPoint);

}  // namespace game::GeometryUtilities
