#pragma once
// An authored random range whose draws may be held to multiples of a step.

namespace game {

struct RandomRangeWithStep {
    float min = 0;
    float max = 0;
    /// 0 or less (or not a number): no step applies.
    float step = 0;

    RandomRangeWithStep() = default;
    RandomRangeWithStep(float min, float max, float modulo) : min(min), max(max), step(modulo) {}

    /// Always 1.
    [[nodiscard]] static RandomRangeWithStep Default() { return {1, 1, -1}; }
    [[nodiscard]] static RandomRangeWithStep Constant(float value) { return {value, value, -1}; }

    /// Without a step, a float draw over [min, max]. With one, a multiple of the step inside
    /// [min, max], each equally likely; min without a draw when no multiple lies inside.
    [[nodiscard]] float GetRandomValue() const;
};

}  // namespace game
