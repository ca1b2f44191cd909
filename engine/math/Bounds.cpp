/*
 * Grows, queries and ray-tests an axis-aligned box. The box is stored as centre and half size, so
 * most methods derive its corners first, and both Encapsulate overloads write the merged corners
 * back through SetMinMax.
 */
#include "engine/math/Bounds.h"

#include <cmath>
#include <utility>

namespace engine {

// Expects min <= max on each axis; swapped corners would give negative extents, and Contains would
// then reject every point.
void Bounds::SetMinMax(Vector3 min, Vector3 max) {
    extents = (max - min) * 0.5f;
    center = min + extents;
}

bool Bounds::Contains(Vector3 point) const {
    const Vector3 lo = min(), hi = max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y &&
           point.z >= lo.z && point.z <= hi.z;
}

void Bounds::Encapsulate(Vector3 point) {
    SetMinMax(Vector3::Min(min(), point), Vector3::Max(max(), point));
}

void Bounds::Encapsulate(const Bounds& other) {
    SetMinMax(Vector3::Min(min(), other.min()), Vector3::Max(max(), other.max()));
}

void Bounds::Expand(float amount) {
    // Half the amount goes to each side: size 2 expanded by 1 becomes 3, with the centre
    // unchanged.
    extents += Vector3(amount, amount, amount) * 0.5f;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vector3 lo = min(), hi = max(), otherLo = other.min(), otherHi = other.max();
    return lo.x <= otherHi.x && hi.x >= otherLo.x && lo.y <= otherHi.y && hi.y >= otherLo.y &&
           lo.z <= otherHi.z && hi.z >= otherLo.z;
}

Vector3 Bounds::ClosestPoint(Vector3 point) const {
    // Clamps each coordinate on its own, which leaves an inside point unchanged.
    return Vector3::Min(Vector3::Max(point, min()), max());
}

float Bounds::SqrDistance(Vector3 point) const {
    return (ClosestPoint(point) - point).sqrMagnitude();
}

bool Bounds::IntersectRay(Vector3 origin, Vector3 direction, float* distance) const {
    const Vector3 unit = direction.normalized();
    if (unit == Vector3::zero()) return false;
    const Vector3 lo = min(), hi = max();
    // Starting at 0 rejects boxes wholly behind the origin, whose exit is negative.
    float entry = 0.0f;
    float exit = Mathf::Infinity;
    // Slabs: the ray is inside the box where it is inside all three pairs of planes.
    for (int axis = 0; axis < 3; ++axis) {
        const float o = origin[axis], d = unit[axis];
        // Nearly parallel to this pair of planes: dividing by d would be meaningless, so the
        // origin must already lie between them.
        if (std::fabs(d) < 1e-12f) {
            if (o < lo[axis] || o > hi[axis]) return false;
            continue;
        }
        float t0 = (lo[axis] - o) / d;
        float t1 = (hi[axis] - o) / d;
        // A ray going in the negative direction meets the high plane first: from 5 towards a slab
        // from 1 to 3, the pair 4, 2 becomes 2, 4.
        if (t0 > t1) std::swap(t0, t1);
        entry = Mathf::Max(entry, t0);
        exit = Mathf::Min(exit, t1);
        if (entry > exit) return false;
    }
    // Written only on a hit; a miss leaves the caller's value alone.
    if (distance != nullptr) *distance = entry;
    return true;
}

}  // namespace engine
