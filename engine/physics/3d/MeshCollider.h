#pragma once
#include <span>
#include <vector>

#include "engine/physics/3d/Collider.h"

namespace engine {

/// A triangle mesh in local units; with `convex` its convex hull is used instead, which may
/// move with a dynamic body.
class MeshCollider final : public Collider {
public:
    bool convex = false;

    /// Three indices per triangle into the vertices; an index out of range throws
    /// std::out_of_range.
    void SetTriangles(std::span<const Vector3> vertices, std::span<const int32_t> indices);
    [[nodiscard]] const std::vector<Vector3>& vertices() const { return vertices_; }
    [[nodiscard]] const std::vector<int32_t>& triangles() const { return indices_; }

protected:
    std::unique_ptr<btCollisionShape> BuildShape(Vector3 scale, Vector3& centerOut) const override;
    bool TakeShapeChanges() override;

private:
    std::vector<Vector3> vertices_;
    std::vector<int32_t> indices_;
    bool builtConvex_ = false;
};

}  // namespace engine
