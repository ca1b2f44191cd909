/*
 * Holds the ease formulas over normalised time and picks one through a table of function pointers.
 * Evaluate answers for the ends itself and calls a formula only for times strictly between 0 and
 * 1, so the formulas need not be exact at the ends. Most in-out forms double the time, then join a
 * half-height in curve to a half-height out curve.
 */
#include "engine/tween/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Periods of the elastic eases over unit time, for a unit amplitude; each shifts its phase by a
// quarter period.
constexpr float kElasticPeriod = 0.3f;
constexpr float kElasticInOutPeriod = 0.3f * 1.5f;

float Linear(float t) {
    return t;
}

float InSine(float t) {
    return 1.0f - std::cos(t * kPi / 2.0f);
}
float OutSine(float t) {
    return std::sin(t * kPi / 2.0f);
}
float InOutSine(float t) {
    return -0.5f * (std::cos(kPi * t) - 1.0f);
}

float InQuad(float t) {
    return t * t;
}
float OutQuad(float t) {
    return -t * (t - 2.0f);
}
// The second half shifts by 1, not 2, to reuse OutQuad's factored form: t = 0.75 becomes 0.5 and
// gives 0.875.
float InOutQuad(float t) {
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * t * t;
    t -= 1.0f;
    return -0.5f * (t * (t - 2.0f) - 1.0f);
}

float InCubic(float t) {
    return t * t * t;
}
float OutCubic(float t) {
    t -= 1.0f;
    return t * t * t + 1.0f;
}
float InOutCubic(float t) {
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * t * t * t;
    t -= 2.0f;
    return 0.5f * (t * t * t + 2.0f);
}

float InQuart(float t) {
    return t * t * t * t;
}
// An even power loses the sign of the shifted time, so the result is negated here, unlike in
// OutCubic and OutQuint.
float OutQuart(float t) {
    t -= 1.0f;
    return -(t * t * t * t - 1.0f);
}
float InOutQuart(float t) {
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * t * t * t * t;
    t -= 2.0f;
    return -0.5f * (t * t * t * t - 2.0f);
}

float InQuint(float t) {
    return t * t * t * t * t;
}
float OutQuint(float t) {
    t -= 1.0f;
    return t * t * t * t * t + 1.0f;
}
float InOutQuint(float t) {
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * t * t * t * t * t;
    t -= 2.0f;
    return 0.5f * (t * t * t * t * t + 2.0f);
}

// Gives 2^-10, about 0.001, at t = 0; the early return in Evaluate hides that step.
float InExpo(float t) {
    return std::pow(2.0f, 10.0f * (t - 1.0f));
}
float OutExpo(float t) {
    return 1.0f - std::pow(2.0f, -10.0f * t);
}
float InOutExpo(float t) {
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
    return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
}

// The root is real only while t stays within -1 to 1; beyond that the result is NaN.
float InCirc(float t) {
    return -(std::sqrt(1.0f - t * t) - 1.0f);
}
float OutCirc(float t) {
    t -= 1.0f;
    return std::sqrt(1.0f - t * t);
}
float InOutCirc(float t) {
    t *= 2.0f;
    if (t < 1.0f) return -0.5f * (std::sqrt(1.0f - t * t) - 1.0f);
    t -= 2.0f;
    return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
}

// The quarter-period shift puts the sine at -1 when t = 1, where the power is 1, so the curve
// arrives at 1.
float InElastic(float t) {
    const float s = kElasticPeriod / 4.0f;
    t -= 1.0f;
    return -(std::pow(2.0f, 10.0f * t) * std::sin((t - s) * 2.0f * kPi / kElasticPeriod));
}
float OutElastic(float t) {
    const float s = kElasticPeriod / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * 2.0f * kPi / kElasticPeriod) + 1.0f;
}
float InOutElastic(float t) {
    const float p = kElasticInOutPeriod;
    const float s = p / 4.0f;
    // Time now runs from -1 to 1, so one oscillation takes 0.45 / 2 = 0.225 of the input time.
    // Both halves meet at 0.5.
    t = t * 2.0f - 1.0f;
    if (t < 0.0f) return -0.5f * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * 2.0f * kPi / p);
    return 0.5f * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * 2.0f * kPi / p) + 1.0f;
}

// Negative until t reaches s / (s + 1), about 0.63, which is the pull back before the start.
float InBack(float t) {
    const float s = kBackOvershoot;
    return t * t * ((s + 1.0f) * t - s);
}
float OutBack(float t) {
    const float s = kBackOvershoot;
    t -= 1.0f;
    return t * t * ((s + 1.0f) * t + s) + 1.0f;
}
float InOutBack(float t) {
    // The larger factor makes up for halving each curve, so the overshoot stays near 10 % of the
    // whole way.
    const float s = kBackOvershoot * 1.525f;
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
    t -= 2.0f;
    return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
}

float OutBounce(float t) {
    // k is 2.75 squared, so the first parabola reaches 1 at t = 1 / 2.75. Each later arc is
    // centred on its own interval and raised so that it also touches 1 where it meets its
    // neighbour.
    constexpr float k = 7.5625f;
    if (t < 1.0f / 2.75f) return k * t * t;
    if (t < 2.0f / 2.75f) {
        t -= 1.5f / 2.75f;
        return k * t * t + 0.75f;
    }
    if (t < 2.5f / 2.75f) {
        t -= 2.25f / 2.75f;
        return k * t * t + 0.9375f;
    }
    t -= 2.625f / 2.75f;
    return k * t * t + 0.984375f;
}
float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}
float InOutBounce(float t) {
    if (t < 0.5f) return InBounce(t * 2.0f) * 0.5f;
    return OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
}

using EaseFunction = float (*)(float);

// Indexed by Ease; keep in the enum's order.
constexpr std::array<EaseFunction, 31> kEases = {
    Linear,       InSine,     OutSine,   InOutSine, InQuad,     OutQuad,   InOutQuad,   InCubic,
    OutCubic,     InOutCubic, InQuart,   OutQuart,  InOutQuart, InQuint,   OutQuint,    InOutQuint,
    InExpo,       OutExpo,    InOutExpo, InCirc,    OutCirc,    InOutCirc, InElastic,   OutElastic,
    InOutElastic, InBack,     OutBack,   InOutBack, InBounce,   OutBounce, InOutBounce,
};
// Checks only the number of entries; two swapped functions would still compile.
static_assert(static_cast<size_t>(Ease::InOutBounce) + 1 == kEases.size());

}  // namespace

float Evaluate(Ease ease, float t) {
    // The ends are exact for every ease, so a finished tween lands on its end value.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // The value indexes the table directly, so ease must be one of the enumerators.
    return kEases[static_cast<size_t>(ease)](t);
}

}  // namespace engine
