#pragma once
#include "engine/physics/2d/Collider2D.h"

namespace engine {

/// A circle around the offset. Under non-uniform scale the larger of the x and y scales sizes it.
class CircleCollider2D final : public Collider2D {
public:
    /// Local units.
    Watched<float> radius = 0.5f;

protected:
    void BuildShapes(const Affine2& toBody, ColliderShapes2D& out) const override;
    bool TakeShapeChanges() override;

private:
    float builtRadius_ = -1;
};

}  // namespace engine
