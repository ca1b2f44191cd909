/*
 * Finds the nearest outline point by projecting onto each segment in turn and keeping the best
 * candidate so far. Control points are converted to world space first, so distances include the
 * shape's scale and rotation. A foot beyond either end of a segment is replaced by that end.
 */
#include "toolkit/physic/SpriteShapeUtilities.h"

#include "engine/object/Transform.h"
#include "toolkit/physic/GeometryUtilities.h"

namespace game::SpriteShapeUtilities {

engine::Vector2 GetNearestPointInShape(const engine::SpriteShapeController& shapeController, engine::Vector2 point) {
    int start = 0, end = 0;
    engine::Vector2 normal;
    return GetNearestPointInShape(shapeController, point, start, end, normal);
}

engine::Vector2 GetNearestPointInShape(const engine::SpriteShapeController& shapeController, engine::Vector2 point,
                                       int& nearestSegmentStartIndex, int& nearestSegmentEndIndex,
                                       engine::Vector2& normal) {
    // Outputs get their defaults before the early returns, so callers can read them for a shape
    // with no points or just one.
    normal = {0, 1};
    nearestSegmentStartIndex = nearestSegmentEndIndex = -1;
    const engine::Spline& spline = shapeController.spline();
    const engine::Transform* shape = shapeController.transform();
    const int count = spline.GetPointCount();
    if (count == 0) return point;
    const auto worldPoint = [&](int i) { return engine::Vector2(shape->TransformPoint(spline.GetPosition(i))); };
    if (count == 1) {
        nearestSegmentStartIndex = nearestSegmentEndIndex = 0;
        return worldPoint(0);
    }

    engine::Vector2 best;
    float bestDistance = 0;
    bool found = false;
    engine::Vector2 a = worldPoint(0);
    for (int i = 1; i < count; ++i) {
        const engine::Vector2 b = worldPoint(i);
        const engine::Vector2 ab = b - a;
        const float length = ab.magnitude();
        // A segment too short to have a direction projects to its start, so it is treated as that
        // point.
        const engine::Vector2 direction = length > 0.00001f ? ab / length : engine::Vector2();
        float distanceToLine = 0, t = 0;
        engine::Vector2 projected;
        GeometryUtilities::ProjectFromPointToLine(point, a, direction, distanceToLine, t, projected);
        engine::Vector2 candidate = projected;
        float distance = distanceToLine;
        // t is the signed distance from a along the segment. Negative values have to be handled
        // first, because the squared comparison below loses the sign.
        if (t < 0) {
            candidate = a;
            distance = engine::Vector2::Distance(point, a);
        } else if (t * t > ab.sqrMagnitude()) {
            // For a (0, 0), b (4, 0) and point (6, 3), t is 6 and 36 > 16, so b is the candidate
            // at a distance of about 3.6, not the 3 to the infinite line.
            candidate = b;
            distance = engine::Vector2::Distance(point, b);
        }
        // found lets the first segment in whatever its distance. The strict comparison means that
        // on a tie at a shared control point the normal comes from the earlier segment.
        if (!found || distance < bestDistance) {
            found = true;
            best = candidate;
            bestDistance = distance;
            nearestSegmentStartIndex = i - 1;
            nearestSegmentEndIndex = i;
            // The direction turned a quarter counterclockwise: (1, 0) gives (0, 1), so reversing
            // the order of the points flips the side.
            normal = {-direction.y, direction.x};
        }
        a = b;
    }
    return best;
}

}  // namespace game::SpriteShapeUtilities
