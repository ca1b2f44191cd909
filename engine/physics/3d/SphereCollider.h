#pragma once
#include "engine/physics/3d/Collider.h"

namespace engine {

/// A sphere around `center`; under non-uniform scale the largest scale sizes it.
class SphereCollider final : public Collider {
public:
    /// Local units.
    Vector3 center;
    float radius = 0.5f;

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale, Vector3& centerOut) const override;
    bool TakeShapeChanges() override;

private:
    Vector3 builtCenter_;
    float builtRadius_ = -1;
};

}  // namespace engine
