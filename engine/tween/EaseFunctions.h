#pragma once
// Penner's equations behind Evaluate, over normalised time in [0, 1]; included by Ease.h only.
// They are inline so that a loop evaluating one ease compiles to the formula itself, as a
// hand-written one would. Written so that most give exactly +0 at 0 and 1 at 1 by themselves;
// Evaluate pins the ends of the others.

#include <cmath>
#include <numbers>

namespace engine::eases {

inline constexpr float kPi = std::numbers::pi_v<float>;
// Periods of the elastic eases over unit time, for a unit amplitude; each shifts its phase by a
// quarter period.
inline constexpr float kElasticPeriod = 0.3f;
inline constexpr float kElasticInOutPeriod = 0.3f * 1.5f;

inline float Linear(float t) {
    return t;
}

inline float InSine(float t) {
    return 1.0f - std::cos(t * kPi / 2.0f);
}
inline float OutSine(float t) {
    return std::sin(t * kPi / 2.0f);
}
inline float InOutSine(float t) {
    return 0.5f * (1.0f - std::cos(kPi * t));
}

inline float InQuad(float t) {
    return t * t;
}
inline float OutQuad(float t) {
    return -t * (t - 2.0f);
}
inline float InOutQuad(float t) {
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * t * t;
    t -= 1.0f;
    return -0.5f * (t * (t - 2.0f) - 1.0f);
}

inline float InCubic(float t) {
    return t * t * t;
}
inline float OutCubic(float t) {
    t -= 1.0f;
    return t * t * t + 1.0f;
}
inline float InOutCubic(float t) {
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * t * t * t;
    t -= 2.0f;
    return 0.5f * (t * t * t + 2.0f);
}

inline float InQuart(float t) {
    return t * t * t * t;
}
inline float OutQuart(float t) {
    t -= 1.0f;
    return 1.0f - t * t * t * t;
}
inline float InOutQuart(float t) {
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * t * t * t * t;
    t -= 2.0f;
    return -0.5f * (t * t * t * t - 2.0f);
}

inline float InQuint(float t) {
    return t * t * t * t * t;
}
inline float OutQuint(float t) {
    t -= 1.0f;
    return t * t * t * t * t + 1.0f;
}
inline float InOutQuint(float t) {
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * t * t * t * t * t;
    t -= 2.0f;
    return 0.5f * (t * t * t * t * t + 2.0f);
}

inline float InExpo(float t) {
    return std::pow(2.0f, 10.0f * (t - 1.0f));
}
inline float OutExpo(float t) {
    return 1.0f - std::pow(2.0f, -10.0f * t);
}
inline float InOutExpo(float t) {
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * std::pow(2.0f, 10.0f * (t - 1.0f));
    return 0.5f * (2.0f - std::pow(2.0f, -10.0f * (t - 1.0f)));
}

inline float InCirc(float t) {
    return 1.0f - std::sqrt(1.0f - t * t);
}
inline float OutCirc(float t) {
    t -= 1.0f;
    return std::sqrt(1.0f - t * t);
}
inline float InOutCirc(float t) {
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * (1.0f - std::sqrt(1.0f - t * t));
    t -= 2.0f;
    return 0.5f * (std::sqrt(1.0f - t * t) + 1.0f);
}

inline float InElastic(float t) {
    const float s = kElasticPeriod / 4.0f;
    t -= 1.0f;
    return -(std::pow(2.0f, 10.0f * t) * std::sin((t - s) * 2.0f * kPi / kElasticPeriod));
}
inline float OutElastic(float t) {
    const float s = kElasticPeriod / 4.0f;
    return std::pow(2.0f, -10.0f * t) * std::sin((t - s) * 2.0f * kPi / kElasticPeriod) + 1.0f;
}
inline float InOutElastic(float t) {
    const float p = kElasticInOutPeriod;
    const float s = p / 4.0f;
    t = t * 2.0f - 1.0f;
    if (t < 0.0f) return -0.5f * std::pow(2.0f, 10.0f * t) * std::sin((t - s) * 2.0f * kPi / p);
    return 0.5f * std::pow(2.0f, -10.0f * t) * std::sin((t - s) * 2.0f * kPi / p) + 1.0f;
}

inline float InBack(float t) {
    const float s = kBackOvershoot;
    return t * t * ((s + 1.0f) * t - s);
}
inline float OutBack(float t) {
    const float s = kBackOvershoot;
    t -= 1.0f;
    return t * t * ((s + 1.0f) * t + s) + 1.0f;
}
inline float InOutBack(float t) {
    const float s = kBackOvershoot * 1.525f;
    t *= 2.0f;
    if (t < 1.0f) return 0.5f * (t * t * ((s + 1.0f) * t - s));
    t -= 2.0f;
    return 0.5f * (t * t * ((s + 1.0f) * t + s) + 2.0f);
}

inline float OutBounce(float t) {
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
inline float InBounce(float t) {
    return 1.0f - OutBounce(1.0f - t);
}
inline float InOutBounce(float t) {
    if (t < 0.5f) return InBounce(t * 2.0f) * 0.5f;
    return OutBounce(t * 2.0f - 1.0f) * 0.5f + 0.5f;
}

// The exponential, elastic and in-back formulas miss the ends by a little (or give -0 at 0).
inline float PinnedEnds(float t, float eased) {
    return t == 0.0f ? 0.0f : t == 1.0f ? 1.0f : eased;
}

}  // namespace engine::eases
