#pragma once
// The standard eases (Penner's equations) as one table of functions over normalised time.

#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

/// Overshoot of the back eases (about 10 % past the end for OutBack).
inline constexpr float kBackOvershoot = 1.70158f;

}  // namespace engine

#include "engine/tween/EaseFunctions.h"

namespace engine {

static_assert(static_cast<size_t>(Ease::InOutBounce) + 1 == eases::kEases.size());

/// The eased share of the way at time t in [0, 1]: exactly 0 at t <= 0 and exactly 1 at t >= 1;
/// back and elastic eases leave [0, 1] in between.
[[nodiscard]] inline float Evaluate(Ease ease, float t) {
    // The ends are exact for every ease, so a finished tween lands on its end value. Selects
    // rather than early returns, so that a loop over one ease vectorises.
    const float eased = eases::kEases[static_cast<size_t>(ease)](t);
    return !(t > 0.0f) ? 0.0f : t >= 1.0f ? 1.0f : eased;
}

}  // namespace engine
