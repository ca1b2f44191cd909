/*
 * Sizes the circle by the longer column of the map, which rotation and mirroring leave alone:
 * columns of length 2 and 3 turn radius 0.5 into 1.5.
 */
#include "engine/physics/2d/CircleCollider2D.h"

#include <algorithm>

namespace engine {

void CircleCollider2D::BuildShapes(const Affine2& toBody, ColliderShapes2D& out) const {
    const float scale = std::max(toBody.ex.magnitude(), toBody.ey.magnitude());
    out.push_back(ColliderShape2D::Circle(toBody.Apply(offset), radius * scale));
}

bool CircleCollider2D::TakeShapeChanges() {
    if (radius == builtRadius_) return false;
    builtRadius_ = radius;
    return true;
}

}  // namespace engine
