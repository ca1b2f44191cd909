#pragma once
// A 2D affine map: a 2x2 linear part (columns ex, ey) and a translation. Colliders use it to carry
// their local outline (with the transform's scale, skew and mirroring) into their body's frame.

#include <cmath>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Affine2 {
    Vector2 ex{1, 0};
    Vector2 ey{0, 1};
    Vector2 t{0, 0};

    [[nodiscard]] Vector2 Apply(Vector2 p) const { return {ex.x * p.x + ey.x * p.y + t.x, ex.y * p.x + ey.y * p.y + t.y}; }
    [[nodiscard]] Vector2 ApplyVector(Vector2 v) const { return {ex.x * v.x + ey.x * v.y, ex.y * v.x + ey.y * v.y}; }
    [[nodiscard]] float determinant() const { return ex.x * ey.y - ey.x * ex.y; }

    /// The x and y part of a world matrix (z is dropped).
    static Affine2 FromMatrix(const Matrix4x4& m) { return {{m.m[0], m.m[1]}, {m.m[4], m.m[5]}, {m.m[12], m.m[13]}}; }
    /// A rotation by angle radians, then a translation.
    static Affine2 RotationTranslation(float angle, Vector2 translation) {
        const float c = std::cos(angle), s = std::sin(angle);
        return {{c, s}, {-s, c}, translation};
    }
    /// The inverse of a rotation-and-translation map (no scale).
    [[nodiscard]] Affine2 InverseRigid() const {
        const Vector2 cx{ex.x, ey.x}, cy{ex.y, ey.y};  // transposed columns
        return {cx, cy, {-(cx.x * t.x + cy.x * t.y), -(cx.y * t.x + cy.y * t.y)}};
    }
    friend Affine2 operator*(const Affine2& a, const Affine2& b) {
        return {a.ApplyVector(b.ex), a.ApplyVector(b.ey), a.Apply(b.t)};
    }
    /// Equal within tolerance on every entry.
    [[nodiscard]] bool Near(const Affine2& o, float tolerance) const {
        return std::fabs(ex.x - o.ex.x) <= tolerance && std::fabs(ex.y - o.ex.y) <= tolerance &&
               std::fabs(ey.x - o.ey.x) <= tolerance && std::fabs(ey.y - o.ey.y) <= tolerance &&
               std::fabs(t.x - o.t.x) <= tolerance && std::fabs(t.y - o.t.y) <= tolerance;
    }
};

}  // namespace engine
