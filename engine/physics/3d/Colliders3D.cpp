// The shapes of the 3D colliders.

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/physics/3d/BoxCollider.h"
#include "engine/physics/3d/BulletConvert.h"
#include "engine/physics/3d/CapsuleCollider.h"
#include "engine/physics/3d/MeshCollider.h"
#include "engine/physics/3d/SphereCollider.h"

namespace engine {
namespace {

Vector3 Abs(Vector3 v) { return {std::fabs(v.x), std::fabs(v.y), std::fabs(v.z)}; }
// Exact comparison on purpose: even the smallest edit of a setting counts as a change.
bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

// A triangle-mesh shape that keeps its triangles alive for as long as it lives.
struct MeshHolder {
    std::unique_ptr<btTriangleMesh> mesh;
};
// The holder is the first base, so the triangles exist before Bullet's constructor reads them and
// outlive its destructor. Bullet's shape keeps only a pointer to them.
struct OwningMeshShape final : MeshHolder, btBvhTriangleMeshShape {
    explicit OwningMeshShape(std::unique_ptr<btTriangleMesh> triangles)
        : MeshHolder{std::move(triangles)}, btBvhTriangleMeshShape(mesh.get(), true) {}
};

}  // namespace

// The centre keeps the sign of the scale while the extents drop it. With center (1, 0, 0), size
// (2, 1, 1) and scale (-3, 1, 1) the offset is (-3, 0, 0) and the half extents are (3, 0.5, 0.5).
std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(Vector3 scale, Vector3& centerOut) const {
    centerOut = Vector3::Scale(center, scale);
    const Vector3 half = Abs(Vector3::Scale(size, scale)) * 0.5f;
    // A box flattened to zero on one axis has no shape at all.
    if (half.x <= 0 || half.y <= 0 || half.z <= 0) return nullptr;
    return std::make_unique<btBoxShape>(ToBt(half));
}

// The stored size starts at -1 on each axis, so an ordinary size is reported as changed on the
// first call.
bool BoxCollider::TakeShapeChanges() {
    if (Same(center, builtCenter_) && Same(size, builtSize_)) return false;
    builtCenter_ = center;
    builtSize_ = size;
    return true;
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(Vector3 scale, Vector3& centerOut) const {
    centerOut = Vector3::Scale(center, scale);
    const Vector3 s = Abs(scale);
    // A sphere can't stretch, so the largest axis decides: radius 0.5 at scale (1, -4, 2) gives 2.
    const float r = radius * std::max({s.x, s.y, s.z});
    if (r <= 0) return nullptr;
    return std::make_unique<btSphereShape>(r);
}

bool SphereCollider::TakeShapeChanges() {
    if (Same(center, builtCenter_) && radius == builtRadius_) return false;
    builtCenter_ = center;
    builtRadius_ = radius;
    return true;
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(Vector3 scale, Vector3& centerOut) const {
    centerOut = Vector3::Scale(center, scale);
    const Vector3 s = Abs(scale);
    // A direction outside 0 to 2 falls to the nearest axis, so 7 means z.
    const int axis = std::clamp(direction, 0, 2);
    const float along = axis == 0 ? s.x : axis == 1 ? s.y : s.z;
    // Length follows the scale along the axis, and radius the larger of the other two. Radius 0.5
    // and height 2 along y at scale (2, 3, 1) give r = 1 and a straight part of 2 * 3 - 2 = 4; at
    // scale (3, 1, 1) r is 1.5 and the straight part stops at 0.
    const float across = axis == 0 ? std::max(s.y, s.z) : axis == 1 ? std::max(s.x, s.z) : std::max(s.x, s.y);
    const float r = radius * across;
    if (r <= 0) return nullptr;
    // Bullet measures the straight part only; a capsule shorter than its width is a sphere.
    const float straight = std::max(height * along - 2 * r, 0.0f);
    if (axis == 0) return std::make_unique<btCapsuleShapeX>(r, straight);
    if (axis == 2) return std::make_unique<btCapsuleShapeZ>(r, straight);
    // Bullet's plain capsule lies along y.
    return std::make_unique<btCapsuleShape>(r, straight);
}

bool CapsuleCollider::TakeShapeChanges() {
    if (Same(center, builtCenter_) && radius == builtRadius_ && height == builtHeight_ && direction == builtDirection_)
        return false;
    builtCenter_ = center;
    builtRadius_ = radius;
    builtHeight_ = height;
    builtDirection_ = direction;
    return true;
}

void MeshCollider::SetTriangles(std::span<const Vector3> vertices, std::span<const int32_t> indices) {
    // The whole list is checked before anything is stored, so a throw leaves the previous mesh
    // intact.
    for (int32_t i : indices)
        if (i < 0 || static_cast<size_t>(i) >= vertices.size())
            throw std::out_of_range("MeshCollider triangle index " + std::to_string(i) + " is out of range");
    vertices_.assign(vertices.begin(), vertices.end());
    // Drops an incomplete last triangle: 8 indices keep 6.
    indices_.assign(indices.begin(), indices.end() - static_cast<std::ptrdiff_t>(indices.size() % 3));
    MarkShapeChanged();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(Vector3 scale, Vector3& centerOut) const {
    // The vertices carry their own offset and are scaled below, so no separate centre is needed.
    centerOut = Vector3::zero();
    if (indices_.empty()) return nullptr;
    if (convex) {
        auto hull = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounds update for each point; recalcLocalAabb then does it
        // once for the whole hull.
        for (int32_t i : indices_) hull->addPoint(ToBt(Vector3::Scale(vertices_[static_cast<size_t>(i)], scale)), false);
        hull->recalcLocalAabb();
        return hull;
    }
    auto triangles = std::make_unique<btTriangleMesh>();
    for (size_t i = 0; i + 2 < indices_.size(); i += 3) {
        auto at = [&](size_t k) { return ToBt(Vector3::Scale(vertices_[static_cast<size_t>(indices_[k])], scale)); };
        triangles->addTriangle(at(i), at(i + 1), at(i + 2));
    }
    return std::make_unique<OwningMeshShape>(std::move(triangles));
}

// Watches only the convex switch, since SetTriangles reports new geometry through
// MarkShapeChanged.
bool MeshCollider::TakeShapeChanges() {
    if (convex == builtConvex_) return false;
    builtConvex_ = convex;
    return true;
}

}  // namespace engine
