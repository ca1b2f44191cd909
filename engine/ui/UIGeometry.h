#pragma once
// Conversions between screen pixels and user-interface rectangles, through the canvas that
// holds the rectangle: its camera for camera and world canvases, none for overlay canvases
// (whose world units are screen pixels).

#include <span>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

class RectTransform;

/// The screen point's ray met with the rectangle's plane, in the rectangle's local space;
/// false when the ray runs parallel to the plane.
bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vector2 screenPoint,
                                        Vector2& localPoint);
/// Whether the screen point falls inside the rectangle as drawn.
[[nodiscard]] bool RectangleContainsScreenPoint(const RectTransform& rect, Vector2 screenPoint);
/// The rectangle's world corners in screen pixels (bottom-left, top-left, top-right, bottom-right).
void GetRectScreenCorners(const RectTransform& rect, std::span<Vector2, 4> corners);
/// Whether the point lies inside the convex quad (either winding), edges included.
[[nodiscard]] bool QuadContainsPoint(std::span<const Vector2, 4> quad, Vector2 point);

}  // namespace engine
