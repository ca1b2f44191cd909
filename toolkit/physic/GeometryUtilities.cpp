/*
 * Solves segment crossings with 2D cross products and point-to-line questions with dot products.
 * The rectangle test runs the segment test against each edge in turn, and the distance and mirror
 * functions build on the projected foot. The segment projection only derives a unit direction and
 * hands over to the line version. The functions share no state, so they can be called in any
 * order.
 */
#include "toolkit/physic/GeometryUtilities.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace game::GeometryUtilities {

using engine::Vector2;

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

bool ApproximateZero(float value) {
    return std::fabs(value) < engine::Mathf::Epsilon;
}

bool Approximately(float a, float b) {
    return std::fabs(a - b) < engine::Mathf::Epsilon;
}

bool IntersectLineSegments2D(Vector2 p1start, Vector2 p1end, Vector2 p2start, Vector2 p2end,
                             Vector2& intersection) {
    const Vector2 r = p1end - p1start;
    const Vector2 s = p2end - p2start;
    const Vector2 q = p2start - p1start;
    // Solves p1start + t·r = p2start + u·s; crossing both sides with r removes t, and with s
    // removes u. For (0, 0)-(4, 0) and (1, -1)-(1, 1), denom is 8, u is 4/8 = 0.5 and t is 2/8 =
    // 0.25, which gives (1, 0).
    const float denom = Cross(r, s);
    const float qr = Cross(q, r);
    // Set before the tests so that every failing return leaves (0, 0).
    intersection = Vector2::zero();
    if (!ApproximateZero(denom)) {
        const float u = qr / denom;
        if (!(u >= 0 && u <= 1)) return false;
        const float t = Cross(q, s) / denom;
        if (!(t >= 0 && t <= 1)) return false;
        intersection = p1start + t * r;
        return true;
    }
    if (!ApproximateZero(qr)) return false;  // parallel, on different lines
    // Collinear: the second segment's ends measured along the first. Every test below is written
    // so that a non-number (a first segment of zero length) fails it.
    const float rr = Vector2::Dot(r, r);
    // Negative when the second segment runs against the first, in which case its end has the
    // smaller parameter. A second segment of zero length gives 0, so t0 equals t1 and the point
    // counts as a hit if it lies on the first segment.
    const float sr = Vector2::Dot(s, r);
    const float t0 = Vector2::Dot(q, r) / rr;
    const float t1 = t0 + sr / rr;
    const float tmin = sr < 0 ? t1 : t0;
    const float tmax = sr < 0 ? t0 : t1;
    if (!(tmin <= 1 && tmax >= 0)) return false;
    // The overlap is cut to the first segment and halved. For (0, 0)-(4, 0) and (6, 0)-(2, 0), t0
    // is 1.5 and t1 is 0.5, so t is (0.5 + 1) / 2 = 0.75 and the result is (3, 0).
    const float t = (engine::Mathf::Max(tmin, 0.0f) + engine::Mathf::Min(tmax, 1.0f)) / 2;
    intersection = p1start + t * r;
    return true;
}

std::optional<std::array<Vector2, 2>> CalculateIntersections(Vector2 size, Vector2 lineStart,
                                                             Vector2 lineEnd) {
    const float w = size.x / 2;
    const float h = size.y / 2;
    const std::array<Vector2, 4> corners{{{-w, -h}, {w, -h}, {w, h}, {-w, h}}};
    std::array<Vector2, 2> hits{};
    int found = 0;
    for (size_t i = 0; i < corners.size(); ++i) {
        Vector2 hit;
        if (!IntersectLineSegments2D(lineStart, lineEnd, corners[i],
                                     corners[(i + 1) % corners.size()], hit))
            continue;
        hits[static_cast<size_t>(found++)] = hit;
        // Hits come in edge order, not along the line: for size (4, 2) and a line from (-3, 0) to
        // (3, 0), the right edge's (2, 0) precedes the left edge's (-2, 0). A segment that starts
        // inside and leaves once has one hit and gets none back.
        if (found == 2) return hits;
    }
    return std::nullopt;
}

Vector2 CalculateProjectFromPointToLine(Vector2 point, Vector2 linePivot, Vector2 directionNorm) {
    // The dot product is a distance along the line only for a unit direction; one of length 2
    // would move the foot four times as far from the pivot. Point (3, 4), pivot (1, 0) and
    // direction (1, 0) give 2 and the foot (3, 0).
    return linePivot + directionNorm * Vector2::Dot(point - linePivot, directionNorm);
}

float CalculateDistanceFromPointToLine(Vector2 point, Vector2 linePivot, Vector2 directionNorm) {
    return (point - CalculateProjectFromPointToLine(point, linePivot, directionNorm)).magnitude();
}

Vector2 CalculateMirroredPoint(Vector2 pointToMirror, Vector2 lineAnchor,
                               Vector2 lineDirectionNorm) {
    // The foot is midway between a point and its mirror image: (3, 4) with foot (3, 0) gives (3,
    // -4).
    return 2.0f * CalculateProjectFromPointToLine(pointToMirror, lineAnchor, lineDirectionNorm) -
           pointToMirror;
}

void ProjectFromPointToLine(Vector2 point, Vector2 linePivot, Vector2 directionNorm,
                            float& distanceToLine, float& distanceProjected,
                            Vector2& projectedPoint) {
    distanceProjected = Vector2::Dot(point - linePivot, directionNorm);
    projectedPoint = linePivot + directionNorm * distanceProjected;
    distanceToLine = (point - projectedPoint).magnitude();
}

void ProjectFromPointToLineSegment(Vector2 point, Vector2 lineStart, Vector2 lineEnd,
                                   float& distanceToLine, float& distanceProjected,
                                   Vector2& projectedPoint) {
    const Vector2 along = lineEnd - lineStart;
    const float length = along.magnitude();
    // The zero direction avoids dividing by a tiny length; the projected distance is then 0 and
    // distanceToLine is the plain distance to lineStart.
    const Vector2 direction = length > 1e-5f ? along / length : Vector2::zero();
    ProjectFromPointToLine(point, lineStart, direction, distanceToLine, distanceProjected,
                           projectedPoint);
}

}  // namespace game::GeometryUtilities
