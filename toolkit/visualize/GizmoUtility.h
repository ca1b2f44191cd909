#pragma once
// Guide shapes for the authoring tool's scene view (engine::Gizmos): points, lines, rectangles,
// planes and angle ranges. They never change play. The forms taking a colour put the previous
// colour back, except where a line below says otherwise.

#include "engine/math/Color.h"
#include "engine/math/Plane.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/object/Transform.h"

namespace game::GizmoUtility {

/// A solid sphere of radius 0.1 in the current colour.
void DrawPoint(engine::Vector3 position);
void DrawPoint(engine::Vector3 position, engine::Color color);
/// The sphere at a point local to `spaceTransform`; the gizmo matrix is put back.
void DrawLocalPoint(const engine::Transform& spaceTransform, engine::Vector3 position);
void DrawLocalPoint(const engine::Transform& spaceTransform, engine::Vector3 position,
                    engine::Color color);
/// The sphere at `position` and a line to it from `startPosition`.
void DrawLineToPoint(engine::Vector3 startPosition, engine::Vector3 position);
void DrawLineToPoint(engine::Vector3 startPosition, engine::Vector3 position, engine::Color color);
/// The rectangle as a wire box 1 deep at z 0.
void DrawRect(const engine::Rect& rect);
void DrawRect(const engine::Rect& rect, engine::Color color);
/// A 10 × 10 slab at `center` facing along the plane's normal; leaves `color` set.
void DrawPlane(const engine::Plane& plane, engine::Vector3 center, engine::Color color);
/// Lines 10 long from the origin along `anchor` and its two sides `anchor` ± `range`/2 (degrees
/// about z from the x axis), and from each side's end to the anchor's; leaves `color` set.
void DrawAngleRangeWithAnchor(float anchor, float range, engine::Color color);

}  // namespace game::GizmoUtility
