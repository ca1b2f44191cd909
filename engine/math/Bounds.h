#pragma once
// An axis-aligned box given by its centre and half size.

#include <iosfwd>

#include "engine/math/Vector3.h"

namespace engine {

struct Bounds {
    Vector3 center;
    /// Half the size along each axis.
    Vector3 extents;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center, Vector3 size) : center(center), extents(size * 0.5f) {}

    [[nodiscard]] constexpr Vector3 size() const { return extents * 2.0f; }
    [[nodiscard]] constexpr Vector3 min() const { return center - extents; }
    [[nodiscard]] constexpr Vector3 max() const { return center + extents; }
    void SetMinMax(Vector3 min, Vector3 max);

    /// Points on the surface are inside.
    [[nodiscard]] bool Contains(Vector3 point) const;
    /// Grows to include point.
    void Encapsulate(Vector3 point);
    void Encapsulate(const Bounds& other);
    /// Adds amount to the size along every axis.
    void Expand(float amount);
    /// True when the boxes overlap or touch.
    [[nodiscard]] bool Intersects(const Bounds& other) const;
    /// The point of the box nearest to point (point itself when inside).
    [[nodiscard]] Vector3 ClosestPoint(Vector3 point) const;
    /// Squared distance from point to the box; 0 inside.
    [[nodiscard]] float SqrDistance(Vector3 point) const;
    /// Casts a ray; on a hit stores the distance along the normalised direction (0 when origin is
    /// inside) in *distance if given. A zero direction never hits.
    bool IntersectRay(Vector3 origin, Vector3 direction, float* distance = nullptr) const;

    /// Approximate, as Vector3's equality.
    friend constexpr bool operator==(const Bounds& a, const Bounds& b) {
        return a.center == b.center && a.extents == b.extents;
    }
};

/// "Center: (..), Extents: (..)"; declared beside the type so that every test prints it the same
/// way.
std::ostream& operator<<(std::ostream& os, const Bounds& b);
void PrintTo(const Bounds& b, std::ostream* os);

}  // namespace engine
