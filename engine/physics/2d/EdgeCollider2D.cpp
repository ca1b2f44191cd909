/*
 * Turns each pair of neighbouring points into one edge shape, applying the offset before the body
 * transform.
 */
#include "engine/physics/2d/EdgeCollider2D.h"

namespace engine {

void EdgeCollider2D::SetPoints(std::span<const Vector2> points) {
    points_.assign(points.begin(), points.end());
    MarkShapeChanged();
}

void EdgeCollider2D::BuildShapes(const Affine2& toBody, ColliderShapes2D& out) const {
    // Starting at 1 avoids size() - 1 wrapping round on an empty list.
    for (size_t i = 1; i < points_.size(); ++i)
        out.push_back(ColliderShape2D::Edge(toBody.Apply(points_[i - 1] + offset), toBody.Apply(points_[i] + offset)));
}

}  // namespace engine
