#pragma once
#include <span>
#include <vector>

#include "engine/physics/2d/Collider2D.h"

namespace engine {

/// An open line of segments, solid from both sides.
class EdgeCollider2D final : public Collider2D {
public:
    /// Local points; a line needs at least two.
    [[nodiscard]] const std::vector<Vector2>& points() const { return points_; }
    void SetPoints(std::span<const Vector2> points);
    [[nodiscard]] int pointCount() const { return static_cast<int>(points_.size()); }
    [[nodiscard]] int edgeCount() const { return points_.size() < 2 ? 0 : static_cast<int>(points_.size()) - 1; }

protected:
    void BuildShapes(const Affine2& toBody, ColliderShapes2D& out) const override;
    bool TakeShapeChanges() override { return false; }

private:
    std::vector<Vector2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
