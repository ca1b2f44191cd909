#pragma once
// A rotation. Euler angles are degrees, applied about z, then x, then y (q = qY * qX * qZ).

#include <iosfwd>

#include "engine/math/Vector3.h"

namespace engine {

struct Quaternion {
    // A default-made rotation is the identity, so that an unset rotation is still a valid one.
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

    static constexpr Quaternion identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    /// Degrees; rotation about z first, then x, then y.
    static Quaternion Euler(float x, float y, float z);
    static Quaternion Euler(Vector3 euler) { return Euler(euler.x, euler.y, euler.z); }
    /// Degrees, each in [0, 360); at x = +-90 the whole turn about the vertical goes into y.
    [[nodiscard]] Vector3 eulerAngles() const;

    /// Degrees about axis (need not be unit length; a zero axis gives the identity).
    static Quaternion AngleAxis(float angle, Vector3 axis);
    /// Degrees in [0, 360]; axis is unit length, right() for the identity.
    void ToAngleAxis(float& angle, Vector3& axis) const;
    /// The rotation whose forward is `forward` and whose up is as close to `up` as possible;
    /// identity for a zero forward.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::up());
    /// The shortest rotation taking direction from to direction to.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);
    static Quaternion Inverse(Quaternion rotation);
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// Degrees in [0, 180] between two rotations.
    static float Angle(Quaternion a, Quaternion b);
    /// Spherical, the short way; t clamped to [0, 1].
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Linear then normalised, the short way; t clamped to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Turns from towards to by at most maxDegreesDelta degrees.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegreesDelta);
    /// Unit length; the identity for a (nearly) zero quaternion.
    static Quaternion Normalize(Quaternion q);
    void Normalize() { *this = Normalize(*this); }
    [[nodiscard]] Quaternion normalized() const { return Normalize(*this); }

    /// Applies b first, then a.
    friend constexpr Quaternion operator*(Quaternion a, Quaternion b) {
        return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
                a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
                a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x,
                a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
    }
    constexpr Quaternion& operator*=(Quaternion b) { return *this = *this * b; }
    friend constexpr Vector3 operator*(Quaternion q, Vector3 v) {
        // v + 2w(u x v) + 2u x (u x v), with u the vector part.
        const Vector3 u{q.x, q.y, q.z};
        const Vector3 t = 2.0f * Vector3::Cross(u, v);
        return v + q.w * t + Vector3::Cross(u, t);
    }
    /// Approximate: equal when Dot > 1 - 1e-6 (q and -q are not equal).
    friend constexpr bool operator==(Quaternion a, Quaternion b) {
        return Dot(a, b) > 1.0f - 1e-6f;
    }
};

/// "(x, y, z, w)", five decimals; declared beside the type so that every test prints it the same
/// way.
std::ostream& operator<<(std::ostream& os, Quaternion q);
void PrintTo(Quaternion q, std::ostream* os);

}  // namespace engine
