#include "engine/ui/UIGeometry.h"

#include <array>
#include <cmath>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                        Vector2& localPoint) {
    const Canvas* canvas = Canvas::Of(&rect);
    Vector3 world;
    const Vector3 normal = rect.rotation() * Vector3::back();
    if (canvas) {
        if (!canvas->ScreenPointToWorldPointInPlane(screenPoint, rect.position(), normal, world))
            return false;
    } else {
        // Outside any canvas the rectangle is taken to be in screen pixels, like an overlay.
        world = {screenPoint.x, screenPoint.y, rect.position().z};
    }
    localPoint = rect.InverseTransformPoint(world);
    return true;
}

bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint) {
    std::array<Vector2, 4> corners;
    GetRectScreenCorners(rect, corners);
    return QuadContainsPoint(corners, screenPoint);
}

void GetRectScreenCorners(const RectTransform& rect, std::span<Vector2, 4> corners) {
    std::array<Vector3, 4> world;
    rect.GetWorldCorners(world);
    const Canvas* canvas = Canvas::Of(&rect);
    for (size_t i = 0; i < 4; ++i)
        corners[i] = canvas ? canvas->WorldToScreenPoint(world[i]) : Vector2(world[i]);
}

bool QuadContainsPoint(std::span<const Vector2, 4> quad, Vector2 point) {
    // A collapsed quad covers nothing (every point would lie "on" all its edges).
    float twiceArea = 0;
    for (size_t i = 0; i < 4; ++i)
        twiceArea += quad[i].x * quad[(i + 1) % 4].y - quad[(i + 1) % 4].x * quad[i].y;
    if (std::fabs(twiceArea) < 1e-6f) return false;
    // Inside a convex quad the point is on the same side of every edge, whatever the winding.
    bool anyPositive = false, anyNegative = false;
    for (size_t i = 0; i < 4; ++i) {
        const Vector2 a = quad[i], b = quad[(i + 1) % 4];
        const float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        anyPositive = anyPositive || cross > 0;
        anyNegative = anyNegative || cross < 0;
    }
    return !(anyPositive && anyNegative);
}

}  // namespace engine
