/*
 * A plain value type whose arithmetic stays in int from start to finish, so results are exact as
 * long as they fit. It widens to Vector3 implicitly, but the way back goes through a named
 * rounding function, which makes the caller choose how fractions are dropped. Lengths are the
 * exception: the squared length is an int and its root a float.
 */
#pragma once
// An integer 3D vector (grid cells). Equality is exact.

#include <iosfwd>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace engine {

struct Vector3Int {
    int x = 0;
    int y = 0;
    int z = 0;

    constexpr Vector3Int() = default;
    constexpr Vector3Int(int x, int y) : x(x), y(y) {}
    constexpr Vector3Int(int x, int y, int z) : x(x), y(y), z(z) {}
    // A float holds every integer only up to 16777216 in size; larger components may be rounded
    // here.
    constexpr operator Vector3() const {
        return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(z)};
    }

    static constexpr Vector3Int zero() { return {0, 0, 0}; }
    static constexpr Vector3Int one() { return {1, 1, 1}; }
    static constexpr Vector3Int up() { return {0, 1, 0}; }
    static constexpr Vector3Int down() { return {0, -1, 0}; }
    static constexpr Vector3Int left() { return {-1, 0, 0}; }
    static constexpr Vector3Int right() { return {1, 0, 0}; }
    static constexpr Vector3Int forward() { return {0, 0, 1}; }
    static constexpr Vector3Int back() { return {0, 0, -1}; }

    /// 0 = x, 1 = y, 2 = z; any other index throws std::out_of_range.
    int& operator[](int index) {
        if (index == 0) return x;
        if (index == 1) return y;
        if (index == 2) return z;
        throw std::out_of_range("Vector3Int index out of range");
    }
    // Borrows the index check of the other overload; casting const away is harmless because the
    // element is only read and returned by value.
    int operator[](int index) const { return const_cast<Vector3Int&>(*this)[index]; }

    // The sum must fit in an int: three components of 26000 give 2028000000, which fits, but three
    // of 27000 would not.
    [[nodiscard]] constexpr int sqrMagnitude() const { return x * x + y * y + z * z; }
    [[nodiscard]] float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }

    constexpr Vector3Int& operator+=(Vector3Int o) {
        x += o.x;
        y += o.y;
        z += o.z;
        return *this;
    }
    constexpr Vector3Int& operator-=(Vector3Int o) {
        x -= o.x;
        y -= o.y;
        z -= o.z;
        return *this;
    }
    constexpr Vector3Int& operator*=(int d) {
        x *= d;
        y *= d;
        z *= d;
        return *this;
    }

    friend constexpr Vector3Int operator+(Vector3Int a, Vector3Int b) {
        return {a.x + b.x, a.y + b.y, a.z + b.z};
    }
    friend constexpr Vector3Int operator-(Vector3Int a, Vector3Int b) {
        return {a.x - b.x, a.y - b.y, a.z - b.z};
    }
    friend constexpr Vector3Int operator-(Vector3Int a) { return {-a.x, -a.y, -a.z}; }
    // The factor is an int, and a float argument would be truncated before multiplying, so convert
    // to Vector3 first to scale by a fraction.
    friend constexpr Vector3Int operator*(Vector3Int a, int d) {
        return {a.x * d, a.y * d, a.z * d};
    }
    friend constexpr Vector3Int operator*(int d, Vector3Int a) {
        return {a.x * d, a.y * d, a.z * d};
    }
    /// Integer division, truncating towards zero.
    friend constexpr Vector3Int operator/(Vector3Int a, int d) {
        // (-3, 3, 5) / 2 gives (-1, 1, 2), so negative coordinates do not round down as in
        // FloorToInt. d must not be zero.
        return {a.x / d, a.y / d, a.z / d};
    }
    // Comparing with a Vector3 converts this side and uses that type's approximate equality
    // instead.
    friend constexpr bool operator==(Vector3Int a, Vector3Int b) = default;

    static constexpr Vector3Int Scale(Vector3Int a, Vector3Int b) {
        return {a.x * b.x, a.y * b.y, a.z * b.z};
    }
    static constexpr Vector3Int Min(Vector3Int a, Vector3Int b) {
        // Chosen per component, so the result may equal neither input: (1, 5, 0) and (3, 2, 0)
        // give (1, 2, 0).
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y), Mathf::Min(a.z, b.z)};
    }
    static constexpr Vector3Int Max(Vector3Int a, Vector3Int b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y), Mathf::Max(a.z, b.z)};
    }
    /// Halves round to even, as Mathf::RoundToInt.
    static Vector3Int RoundToInt(Vector3 v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y), Mathf::RoundToInt(v.z)};
    }
    static Vector3Int FloorToInt(Vector3 v) {
        // Rounding down below zero as well, -0.5 goes to -1 and 0.5 to 0, which keeps cells
        // equally wide on both sides of the origin.
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y), Mathf::FloorToInt(v.z)};
    }
    static Vector3Int CeilToInt(Vector3 v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y), Mathf::CeilToInt(v.z)};
    }
};

/// "(x, y, z)"; declared beside the type so that every test prints it the same way.
std::ostream& operator<<(std::ostream& os, Vector3Int v);
void PrintTo(Vector3Int v, std::ostream* os);

}  // namespace engine
