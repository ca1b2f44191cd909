#pragma once
// An axis-aligned 2D rectangle: position (x, y) is its minimum corner. Width and height are kept
// as given, never normalised; equality is exact.

#include <iosfwd>

#include "engine/math/Mathf.h"
#include "engine/math/Vector2.h"

namespace engine {

struct Rect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float width, float height)
        : x(x), y(y), width(width), height(height) {}
    constexpr Rect(Vector2 position, Vector2 size)
        : x(position.x), y(position.y), width(size.x), height(size.y) {}

    static constexpr Rect MinMaxRect(float xmin, float ymin, float xmax, float ymax) {
        return {xmin, ymin, xmax - xmin, ymax - ymin};
    }

    [[nodiscard]] constexpr float xMin() const { return x; }
    [[nodiscard]] constexpr float yMin() const { return y; }
    [[nodiscard]] constexpr float xMax() const { return x + width; }
    [[nodiscard]] constexpr float yMax() const { return y + height; }
    /// Moves the minimum edge and keeps the maximum one.
    constexpr void SetXMin(float value) {
        width = xMax() - value;
        x = value;
    }
    constexpr void SetYMin(float value) {
        height = yMax() - value;
        y = value;
    }
    /// Moves the maximum edge and keeps the minimum one.
    constexpr void SetXMax(float value) { width = value - x; }
    constexpr void SetYMax(float value) { height = value - y; }

    [[nodiscard]] constexpr Vector2 center() const { return {x + width / 2.0f, y + height / 2.0f}; }
    [[nodiscard]] constexpr Vector2 size() const { return {width, height}; }
    [[nodiscard]] constexpr Vector2 position() const { return {x, y}; }

    /// The minimum edges are inside, the maximum ones outside.
    [[nodiscard]] constexpr bool Contains(Vector2 point) const {
        return point.x >= xMin() && point.x < xMax() && point.y >= yMin() && point.y < yMax();
    }
    /// True when the interiors overlap; touching edges do not.
    [[nodiscard]] constexpr bool Overlaps(Rect other) const {
        return other.xMax() > xMin() && other.xMin() < xMax() && other.yMax() > yMin() &&
               other.yMin() < yMax();
    }

    /// (0, 0) is the minimum corner, (1, 1) the maximum; coordinates are clamped to [0, 1].
    static constexpr Vector2 NormalizedToPoint(Rect rect, Vector2 normalizedCoordinates) {
        return {Mathf::Lerp(rect.xMin(), rect.xMax(), normalizedCoordinates.x),
                Mathf::Lerp(rect.yMin(), rect.yMax(), normalizedCoordinates.y)};
    }
    /// The inverse of NormalizedToPoint, clamped to [0, 1].
    static constexpr Vector2 PointToNormalized(Rect rect, Vector2 point) {
        return {Mathf::InverseLerp(rect.xMin(), rect.xMax(), point.x),
                Mathf::InverseLerp(rect.yMin(), rect.yMax(), point.y)};
    }

    friend constexpr bool operator==(Rect a, Rect b) = default;
};

/// "(x:.., y:.., width:.., height:..)"; declared beside the type so that every test prints it the
/// same way.
std::ostream& operator<<(std::ostream& os, Rect r);
void PrintTo(Rect r, std::ostream* os);

}  // namespace engine
