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

/// The eased share of the way at time t in [0, 1]: exactly 0 at t <= 0 (and for NaN) and exactly
/// 1 at t >= 1; back and elastic eases leave [0, 1] in between.
[[nodiscard]] inline float Evaluate(Ease ease, float t) {
    // The ends are exact for every ease, so a finished tween lands on its end value. Clamping
    // first keeps them exact without a test on the result, so that a loop over one ease
    // vectorises to little more than its formula.
    t = t > 0.0f ? t : 0.0f;
    t = t < 1.0f ? t : 1.0f;
    switch (ease) {
        case Ease::Linear:
            return eases::Linear(t);
        case Ease::InSine:
            return eases::InSine(t);
        case Ease::OutSine:
            return eases::OutSine(t);
        case Ease::InOutSine:
            return eases::InOutSine(t);
        case Ease::InQuad:
            return eases::InQuad(t);
        case Ease::OutQuad:
            return eases::OutQuad(t);
        case Ease::InOutQuad:
            return eases::InOutQuad(t);
        case Ease::InCubic:
            return eases::InCubic(t);
        case Ease::OutCubic:
            return eases::OutCubic(t);
        case Ease::InOutCubic:
            return eases::InOutCubic(t);
        case Ease::InQuart:
            return eases::InQuart(t);
        case Ease::OutQuart:
            return eases::OutQuart(t);
        case Ease::InOutQuart:
            return eases::InOutQuart(t);
        case Ease::InQuint:
            return eases::InQuint(t);
        case Ease::OutQuint:
            return eases::OutQuint(t);
        case Ease::InOutQuint:
            return eases::InOutQuint(t);
        case Ease::InExpo:
            return eases::PinnedEnds(t, eases::InExpo(t));
        case Ease::OutExpo:
            return eases::PinnedEnds(t, eases::OutExpo(t));
        case Ease::InOutExpo:
            return eases::PinnedEnds(t, eases::InOutExpo(t));
        case Ease::InCirc:
            return eases::InCirc(t);
        case Ease::OutCirc:
            return eases::OutCirc(t);
        case Ease::InOutCirc:
            return eases::InOutCirc(t);
        case Ease::InElastic:
            return eases::PinnedEnds(t, eases::InElastic(t));
        case Ease::OutElastic:
            return eases::PinnedEnds(t, eases::OutElastic(t));
        case Ease::InOutElastic:
            return eases::PinnedEnds(t, eases::InOutElastic(t));
        case Ease::InBack:
            return eases::PinnedEnds(t, eases::InBack(t));
        case Ease::OutBack:
            return eases::OutBack(t);
        case Ease::InOutBack:
            return eases::PinnedEnds(t, eases::InOutBack(t));
        case Ease::InBounce:
            return eases::InBounce(t);
        case Ease::OutBounce:
            return eases::OutBounce(t);
        case Ease::InOutBounce:
            return eases::InOutBounce(t);
    }
    return t;  // not an Ease
}

}  // namespace engine
