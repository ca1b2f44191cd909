#pragma once
// The clocks and phases the loop animations share. A phase is one cycle's progress, 0..1.

#include <cmath>

#include "engine/app/Time.h"

namespace game::LoopAnimClock {

/// Seconds since start: the game clock (scaled, standing still at time scale 0) or real time.
[[nodiscard]] inline float Now(bool useGameClock) {
    return useGameClock ? engine::Time::time() : engine::Time::unscaledTime();
}

/// ((t + offset) mod duration) / duration, the remainder keeping the sign of t + offset, so a
/// negative sum gives a negative phase; not clamped.
[[nodiscard]] inline float WrappedPhase(float t, float offset, float duration) {
    return std::fmod(t + offset, duration) / duration;
}

/// The fractional part of (t + offset) / duration, clamped to 0..1.
[[nodiscard]] inline float FractionalPhase(float t, float offset, float duration) {
    const float x = (t + offset) / duration;
    const float phase = x - std::floor(x);
    return phase < 0 ? 0 : (phase > 1 ? 1 : phase);
}

}  // namespace game::LoopAnimClock
