/*
 * A value type that treats its four components alike: w counts in lengths, dot products, distances
 * and equality, with no special meaning for points. Most operations are short enough to sit
 * inline, while MoveTowards and Project are only declared here and defined apart from the header.
 * Normalizing, measuring and comparing build on the squared length or on a squared difference,
 * each with a small tolerance where a division or an exact match would be fragile.
 */
#pragma once
// A four-component vector (homogeneous points, shader values). Converts implicitly to Vector3
// (drops w) and from Vector3 (w = 0).

#include <iosfwd>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;

    constexpr Vector4() = default;
    constexpr Vector4(float x, float y) : x(x), y(y) {}
    constexpr Vector4(float x, float y, float z) : x(x), y(y), z(z) {}
    constexpr Vector4(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}
    // w stays 0, so a caller that wants a homogeneous point must set it to 1 itself.
    constexpr Vector4(Vector3 v) : x(v.x), y(v.y), z(v.z) {}
    // There is no division by w: (2, 4, 6, 2) becomes (2, 4, 6), not (1, 2, 3).
    constexpr operator Vector3() const { return {x, y, z}; }

    static constexpr Vector4 zero() { return {0.0f, 0.0f, 0.0f, 0.0f}; }
    static constexpr Vector4 one() { return {1.0f, 1.0f, 1.0f, 1.0f}; }

    /// 0 = x, 1 = y, 2 = z, 3 = w; any other index throws std::out_of_range.
    float& operator[](int index) {
        if (index == 0) return x;
        if (index == 1) return y;
        if (index == 2) return z;
        if (index == 3) return w;
        throw std::out_of_range("Vector4 index out of range");
    }
    // Reads through the other overload so that both share one index check; the value is returned
    // as a copy.
    float operator[](int index) const { return const_cast<Vector4&>(*this)[index]; }

    // Since w is included, the homogeneous origin (0, 0, 0, 1) has length 1, not 0.
    [[nodiscard]] float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
    [[nodiscard]] float magnitude() const { return std::sqrt(sqrMagnitude()); }
    /// Unit length, or zero when shorter than 1e-5.
    [[nodiscard]] Vector4 normalized() const {
        Vector4 v = *this;
        v.Normalize();
        return v;
    }
    void Normalize() {
        // Measured once before any component changes, because each division below would alter the
        // length. For (2, 2, 2, 2) it is 4, and every component becomes 0.5.
        const float m = magnitude();
        // The cutoff keeps a tiny length from being used as a divisor. A NaN length fails the test
        // too and so ends as zero.
        if (m > 1e-5f) {
            x /= m;
            y /= m;
            z /= m;
            w /= m;
        } else {
            *this = zero();
        }
    }

    constexpr Vector4& operator+=(Vector4 o) {
        x += o.x;
        y += o.y;
        z += o.z;
        w += o.w;
        return *this;
    }
    constexpr Vector4& operator-=(Vector4 o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        w -= o.w;
        return *this;
    }
    constexpr Vector4& operator*=(float d) {
        x *= d;
        y *= d;
        z *= d;
        w *= d;
        return *this;
    }
    // d is not tested: a zero gives infinities or NaN, unlike Normalize, which has its own cutoff.
    constexpr Vector4& operator/=(float d) {
        x /= d;
        y /= d;
        z /= d;
        w /= d;
        return *this;
    }

    // Adding a Vector4 and a Vector3 directly is ambiguous, since each type converts to the other;
    // convert one side explicitly.
    friend constexpr Vector4 operator+(Vector4 a, Vector4 b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a, Vector4 b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w};
    }
    friend constexpr Vector4 operator-(Vector4 a) { return {-a.x, -a.y, -a.z, -a.w}; }
    friend constexpr Vector4 operator*(Vector4 a, float d) {
        return {a.x * d, a.y * d, a.z * d, a.w * d};
    }
    friend constexpr Vector4 operator*(float d, Vector4 a) {
        return {a.x * d, a.y * d, a.z * d, a.w * d};
    }
    friend constexpr Vector4 operator/(Vector4 a, float d) {
        return {a.x / d, a.y / d, a.z / d, a.w / d};
    }
    /// Approximate: equal when closer than 1e-5.
    friend constexpr bool operator==(Vector4 a, Vector4 b) {
        // Comparing squares saves the root, the limit being 1e-5 squared. Such equality is not
        // transitive: x values 0, 0.8e-5 and 1.6e-5 match their neighbours, but the first and last
        // differ.
        const float dx = a.x - b.x, dy = a.y - b.y, dz = a.z - b.z, dw = a.w - b.w;
        return dx * dx + dy * dy + dz * dz + dw * dw < 1e-10f;
    }

    static constexpr float Dot(Vector4 a, Vector4 b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    // A difference in w adds to the distance, so two points should carry the same w when only
    // their positions matter.
    static float Distance(Vector4 a, Vector4 b) { return (a - b).magnitude(); }
    /// t clamped to [0, 1].
    static constexpr Vector4 Lerp(Vector4 a, Vector4 b, float t) {
        return LerpUnclamped(a, b, Mathf::Clamp01(t));
    }
    static constexpr Vector4 LerpUnclamped(Vector4 a, Vector4 b, float t) {
        // A t outside [0, 1] extrapolates: from x = 0 to x = 10, 1.5 gives 15.
        return a + (b - a) * t;
    }
    /// Moves by at most maxDistanceDelta (a negative one moves away).
    static Vector4 MoveTowards(Vector4 current, Vector4 target, float maxDistanceDelta);
    static constexpr Vector4 Scale(Vector4 a, Vector4 b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w};
    }
    static constexpr Vector4 Min(Vector4 a, Vector4 b) {
        // Each component is picked separately, w included, so the result can mix both inputs.
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z),
                Mathf::Min(a.w, b.w)};
    }
    static constexpr Vector4 Max(Vector4 a, Vector4 b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z),
                Mathf::Max(a.w, b.w)};
    }
    /// Zero when onNormal is (nearly) zero.
    static Vector4 Project(Vector4 vector, Vector4 onNormal);
};

/// "(x, y, z, w)", two decimals; declared beside the type so that every test prints it the same
/// way.
std::ostream& operator<<(std::ostream& os, Vector4 v);
void PrintTo(Vector4 v, std::ostream* os);

}  // namespace engine
