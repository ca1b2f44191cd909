#pragma once
// A colour ramp over t in [0, 1]: colour keys and alpha keys, interpolated separately.

#include <vector>

#include "engine/math/Color.h"

namespace engine {

struct GradientColorKey {
    Color color;
    /// [0, 1].
    float time = 0.0f;

    constexpr GradientColorKey() = default;
    constexpr GradientColorKey(Color color, float time) : color(color), time(time) {}
};

struct GradientAlphaKey {
    float alpha = 1.0f;
    /// [0, 1].
    float time = 0.0f;

    constexpr GradientAlphaKey() = default;
    constexpr GradientAlphaKey(float alpha, float time) : alpha(alpha), time(time) {}
};

enum class GradientMode {
    Blend,  ///< Interpolates linearly between neighbouring keys.
    Fixed,  ///< Takes the first key at or after t.
};

class Gradient {
public:
    /// Any order is accepted; an empty list evaluates to white (colour) or 1 (alpha).
    std::vector<GradientColorKey> colorKeys{{Color::white(), 0.0f}, {Color::white(), 1.0f}};
    std::vector<GradientAlphaKey> alphaKeys{{1.0f, 0.0f}, {1.0f, 1.0f}};
    GradientMode mode = GradientMode::Blend;

    /// Sorts both lists by time.
    void SetKeys(std::vector<GradientColorKey> newColorKeys,
                 std::vector<GradientAlphaKey> newAlphaKeys);
    /// t is clamped to [0, 1].
    [[nodiscard]] Color Evaluate(float t) const;
};

}  // namespace engine
