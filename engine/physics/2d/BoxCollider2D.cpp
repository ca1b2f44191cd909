/*
 * Describes the box as one four-point polygon and detects a changed size by comparing it with a
 * kept copy.
 */
#include "engine/physics/2d/BoxCollider2D.h"

namespace engine {

void BoxCollider2D::BuildShapes(const Affine2& toBody, ColliderShapes2D& out) const {
    const Vector2 h = size * 0.5f;
    ColliderShape2D& box = out.emplace_back();
    box.kind = ColliderShape2D::Kind::Polygon;
    box.count = 4;
    // Corners are mapped one by one, so skew yields a parallelogram; mirroring reverses their
    // order around the outline.
    box.points[0] = toBody.Apply(offset + Vector2{-h.x, -h.y});
    box.points[1] = toBody.Apply(offset + Vector2{h.x, -h.y});
    box.points[2] = toBody.Apply(offset + Vector2{h.x, h.y});
    box.points[3] = toBody.Apply(offset + Vector2{-h.x, h.y});
}

bool BoxCollider2D::TakeShapeChanges() {
    if (size->x == builtSize_.x && size->y == builtSize_.y) return false;
    builtSize_ = size;
    return true;
}

}  // namespace engine
