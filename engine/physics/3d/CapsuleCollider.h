#pragma once
#include "engine/physics/3d/Collider.h"

namespace engine {

/// A cylinder with round caps along a local axis.
class CapsuleCollider final : public Collider {
public:
    /// Local units.
    Vector3 center;
    float radius = 0.5f;
    /// Full length, caps included.
    float height = 2;
    /// The axis: 0 = x, 1 = y, 2 = z.
    int direction = 1;

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale, Vector3& centerOut) const override;
    bool TakeShapeChanges() override;

private:
    Vector3 builtCenter_;
    float builtRadius_ = -1;
    float builtHeight_ = -1;
    int builtDirection_ = -1;
};

}  // namespace engine
