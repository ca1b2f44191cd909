#pragma once
#include "engine/physics/2d/Collider2D.h"

namespace engine {

enum class CapsuleDirection2D { Vertical = 0, Horizontal = 1 };

/// A rectangle with round ends along `direction`; when the length is not above the width it is a
/// circle of half the width.
class CapsuleCollider2D final : public Collider2D {
public:
    /// Full width and height in local units, round ends included.
    Watched<Vector2> size = Vector2{0.5f, 1};
    Watched<CapsuleDirection2D> direction = CapsuleDirection2D::Vertical;

protected:
    void BuildShapes(const Affine2& toBody, ColliderShapes2D& out) const override;
    bool TakeShapeChanges() override;

private:
    Vector2 builtSize_{-1, -1};
    CapsuleDirection2D builtDirection_ = CapsuleDirection2D::Vertical;
};

}  // namespace engine
