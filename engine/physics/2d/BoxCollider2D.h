#pragma once
#include "engine/physics/2d/Collider2D.h"

namespace engine {

/// A rectangle centred on the offset.
class BoxCollider2D final : public Collider2D {
public:
    /// Width and height in local units (the transform's scale applies on top).
    Watched<Vector2> size = Vector2{1, 1};

protected:
    void BuildShapes(const Affine2& toBody, ColliderShapes2D& out) const override;
    bool TakeShapeChanges() override;

private:
    Vector2 builtSize_{-1, -1};
};

}  // namespace engine
