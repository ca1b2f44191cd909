#pragma once
// A float interval, authored on components (size, aspect-ratio and rotation ranges).

namespace game {

struct FloatRange {
    float min = 0;
    float max = 0;

    constexpr FloatRange() = default;
    /// No ordering is enforced: FloatRange(2, 1) holds no value.
    constexpr FloatRange(float min, float max) : min(min), max(max) {}

    /// A float draw of the engine's random source between min and max, both ends included.
    [[nodiscard]] float GetRandomWithin() const;
    [[nodiscard]] float RandomValue() const { return GetRandomWithin(); }
    [[nodiscard]] constexpr bool IsInRange(float value) const { return min <= value && value <= max; }
    /// Both bounds 0.
    [[nodiscard]] constexpr bool isDefault() const { return min == 0 && max == 0; }
};

}  // namespace game
