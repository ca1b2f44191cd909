#pragma once
#include "engine/physics/3d/Collider.h"

namespace engine {

/// A box around `center`.
class BoxCollider final : public Collider {
public:
    /// Local units (the transform's scale applies on top).
    Vector3 center;
    Vector3 size{1, 1, 1};

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale, Vector3& centerOut) const override;
    bool TakeShapeChanges() override;

private:
    Vector3 builtCenter_;
    Vector3 builtSize_{-1, -1, -1};
};

}  // namespace engine
