/*
 * Provides component-wise integer arithmetic, with an implicit way out to Vector2 and explicit
 * ways back that make the caller choose the rounding. Lengths are the exception to integer
 * results: the squared length stays an int and the length is a float.
 */
#pragma once
// An integer 2D vector (grid cells, pixel sizes). Equality is exact.

#include <iosfwd>
#include <stdexcept>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Vector2Int {
    int x = 0;
    int y = 0;

    constexpr Vector2Int() = default;
    constexpr Vector2Int(int x, int y) : x(x), y(y) {}
    // Implicit, so a grid cell can be passed where a Vector2 is expected. A float holds whole
    // numbers exactly only up to 16777216 in size; beyond that a component may be rounded, as
    // 16777217 is.
    constexpr operator Vector2() const { return {static_cast<float>(x), static_cast<float>(y)}; }

    static constexpr Vector2Int zero() { return {0, 0}; }
    static constexpr Vector2Int one() { return {1, 1}; }
    static constexpr Vector2Int up() { return {0, 1}; }
    static constexpr Vector2Int down() { return {0, -1}; }
    static constexpr Vector2Int left() { return {-1, 0}; }
    static constexpr Vector2Int right() { return {1, 0}; }

    /// 0 = x, 1 = y; any other index throws std::out_of_range.
    int& operator[](int index) {
        if (index == 0) return x;
        if (index == 1) return y;
        throw std::out_of_range("Vector2Int index out of range");
    }
    // Borrows the bounds check of the other overload. The cast is harmless because the element is
    // only read and returned by value.
    int operator[](int index) const { return const_cast<Vector2Int&>(*this)[index]; }

    // Computed in int, so the sum of squares must fit: with both components at 32767 it does, at
    // 32768 it no longer does.
    [[nodiscard]] constexpr int sqrMagnitude() const { return x * x + y * y; }
    // Takes the root of the integer sum, so (3, 4) gives 25 and then 5. The range limit of
    // sqrMagnitude applies here as well.
    [[nodiscard]] float magnitude() const { return std::sqrt(static_cast<float>(sqrMagnitude())); }

    constexpr Vector2Int& operator+=(Vector2Int o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    constexpr Vector2Int& operator-=(Vector2Int o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr Vector2Int& operator*=(int d) {
        x *= d;
        y *= d;
        return *this;
    }

    friend constexpr Vector2Int operator+(Vector2Int a, Vector2Int b) {
        return {a.x + b.x, a.y + b.y};
    }
    friend constexpr Vector2Int operator-(Vector2Int a, Vector2Int b) {
        return {a.x - b.x, a.y - b.y};
    }
    friend constexpr Vector2Int operator-(Vector2Int a) { return {-a.x, -a.y}; }
    friend constexpr Vector2Int operator*(Vector2Int a, int d) { return {a.x * d, a.y * d}; }
    friend constexpr Vector2Int operator*(int d, Vector2Int a) { return {a.x * d, a.y * d}; }
    /// Integer division, truncating towards zero.
    friend constexpr Vector2Int operator/(Vector2Int a, int d) { return {a.x / d, a.y / d}; }
    friend constexpr bool operator==(Vector2Int a, Vector2Int b) = default;

    // Multiplies matching components, so (2, 3) and (4, 5) give (8, 15).
    static constexpr Vector2Int Scale(Vector2Int a, Vector2Int b) { return {a.x * b.x, a.y * b.y}; }
    // Works on each component separately, so the result may equal neither argument: (1, 5) and (3,
    // 2) give (1, 2). Together with Max this yields the corners of the box around two points.
    static constexpr Vector2Int Min(Vector2Int a, Vector2Int b) {
        return {Mathf::Min(a.x, b.x), Mathf::Min(a.y, b.y)};
    }
    static constexpr Vector2Int Max(Vector2Int a, Vector2Int b) {
        return {Mathf::Max(a.x, b.x), Mathf::Max(a.y, b.y)};
    }
    /// Halves round to even, as Mathf::RoundToInt.
    static Vector2Int RoundToInt(Vector2 v) {
        return {Mathf::RoundToInt(v.x), Mathf::RoundToInt(v.y)};
    }
    static Vector2Int FloorToInt(Vector2 v) {
        return {Mathf::FloorToInt(v.x), Mathf::FloorToInt(v.y)};
    }
    static Vector2Int CeilToInt(Vector2 v) {
        return {Mathf::CeilToInt(v.x), Mathf::CeilToInt(v.y)};
    }
};

/// "(x, y)"; declared beside the type so that every test prints it the same way.
std::ostream& operator<<(std::ostream& os, Vector2Int v);
// GoogleTest finds this hook by argument-dependent lookup, so it has to stay in the namespace of
// the type.
void PrintTo(Vector2Int v, std::ostream* os);

}  // namespace engine
