/*
 * Builds a capsule from two end circles and a rectangle between them, or from a single circle when
 * it is too short for that.
 */
#include "engine/physics/2d/CapsuleCollider2D.h"

namespace engine {

void CapsuleCollider2D::BuildShapes(const Affine2& toBody, ColliderShapes2D& out) const {
    const bool vertical = direction == CapsuleDirection2D::Vertical;
    // Half axes in the body frame: along the capsule and across it.
    const Vector2 along = toBody.ApplyVector(vertical ? Vector2{0, size->y * 0.5f} : Vector2{size->x * 0.5f, 0});
    const Vector2 across = toBody.ApplyVector(vertical ? Vector2{size->x * 0.5f, 0} : Vector2{0, size->y * 0.5f});
    const Vector2 center = toBody.Apply(offset);
    // Lengths are taken after mapping, so the transform's scale can turn a long capsule into a
    // circle.
    const float halfLength = along.magnitude();
    const float radius = across.magnitude();
    // Past this test halfLength is above 0, so the division below is defined.
    if (halfLength <= radius || radius <= 0) {
        out.push_back(ColliderShape2D::Circle(center, radius));
        return;
    }
    const Vector2 axis = along / halfLength;
    // Taken from the axis, not from `across`, which skew can tilt away from the right angle.
    const Vector2 side = Vector2::Perpendicular(axis) * radius;
    // Size 0.5 by 1 unscaled gives halfLength 0.5 and radius 0.25, so the circles sit 0.25 from
    // the centre and their ends reach 0.5.
    const Vector2 reach = axis * (halfLength - radius);
    out.push_back(ColliderShape2D::Circle(center + reach, radius));
    out.push_back(ColliderShape2D::Circle(center - reach, radius));
    ColliderShape2D& middle = out.emplace_back();
    middle.kind = ColliderShape2D::Kind::Polygon;
    middle.count = 4;
    middle.points[0] = center - reach - side;
    middle.points[1] = center + reach - side;
    middle.points[2] = center + reach + side;
    middle.points[3] = center - reach + side;
}

bool CapsuleCollider2D::TakeShapeChanges() {
    if (size->x == builtSize_.x && size->y == builtSize_.y && direction == builtDirection_) return false;
    builtSize_ = size;
    builtDirection_ = direction;
    return true;
}

}  // namespace engine
