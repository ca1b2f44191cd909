#pragma once
// Scalar helpers with the game's conventions: angles in degrees for the angle helpers, radians for
// the trigonometric ones, and rounding half to even.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <type_traits>

namespace engine {

namespace detail {
template <typename T>
concept Arithmetic = std::is_arithmetic_v<T>;
}  // namespace detail

class Mathf {
public:
    static constexpr float PI = 3.14159265358979323846f;
    static constexpr float Deg2Rad = PI / 180.0f;
    static constexpr float Rad2Deg = 180.0f / PI;
    /// The smallest positive float (a denormal), as the game's tolerance tests expect.
    static constexpr float Epsilon = std::numeric_limits<float>::denorm_min();
    static constexpr float Infinity = std::numeric_limits<float>::infinity();
    static constexpr float NegativeInfinity = -std::numeric_limits<float>::infinity();

    static constexpr float Clamp(float value, float min, float max) {
        return value < min ? min : (value > max ? max : value);
    }
    static constexpr int Clamp(int value, int min, int max) {
        return value < min ? min : (value > max ? max : value);
    }
    /// Mixed int/float arguments clamp as floats, as they would in the game's language.
    template <detail::Arithmetic A, detail::Arithmetic B, detail::Arithmetic C>
    static constexpr auto Clamp(A value, B min, C max) {
        if constexpr (std::is_integral_v<A> && std::is_integral_v<B> && std::is_integral_v<C>)
            return Clamp(static_cast<int>(value), static_cast<int>(min), static_cast<int>(max));
        else
            return Clamp(static_cast<float>(value), static_cast<float>(min),
                         static_cast<float>(max));
    }
    static constexpr float Clamp01(float value) { return Clamp(value, 0.0f, 1.0f); }

    /// t is clamped to [0, 1].
    static constexpr float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static constexpr float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
    /// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
    static constexpr float InverseLerp(float a, float b, float value) {
        return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
    }
    /// Moves by at most maxDelta (a negative one moves away).
    static float MoveTowards(float current, float target, float maxDelta);
    /// Degrees; takes the short way round.
    static float MoveTowardsAngle(float current, float target, float maxDelta);
    /// Degrees; takes the short way round; t clamped.
    static float LerpAngle(float a, float b, float t);
    /// The shortest difference target - current in degrees, in (-180, 180].
    static float DeltaAngle(float current, float target);
    /// Hermite ease between from and to; t clamped.
    static float SmoothStep(float from, float to, float t);

    /// Critically damped spring towards target. smoothTime is roughly the time to reach it
    /// (seconds); maxSpeed in units per second; velocity is carried by the caller between calls.
    static float SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                            float maxSpeed, float deltaTime);
    /// SmoothDamp in degrees, the short way round.
    static float SmoothDampAngle(float current, float target, float& currentVelocity,
                                 float smoothTime, float maxSpeed, float deltaTime);

    /// t wrapped into [0, length).
    static float Repeat(float t, float length);
    /// t bounced between 0 and length.
    static float PingPong(float t, float length);
    static bool Approximately(float a, float b);

    /// 1 for zero and positive values, -1 otherwise.
    static constexpr float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
    static float Abs(float f) { return std::fabs(f); }
    static constexpr int Abs(int value) { return value < 0 ? -value : value; }

    static constexpr float Min(float a, float b) { return a < b ? a : b; }
    static constexpr int Min(int a, int b) { return a < b ? a : b; }
    static constexpr float Max(float a, float b) { return a > b ? a : b; }
    static constexpr int Max(int a, int b) { return a > b ? a : b; }
    template <detail::Arithmetic A, detail::Arithmetic B>
    static constexpr auto Min(A a, B b) {
        if constexpr (std::is_integral_v<A> && std::is_integral_v<B>)
            return Min(static_cast<int>(a), static_cast<int>(b));
        else
            return Min(static_cast<float>(a), static_cast<float>(b));
    }
    template <detail::Arithmetic A, detail::Arithmetic B>
    static constexpr auto Max(A a, B b) {
        if constexpr (std::is_integral_v<A> && std::is_integral_v<B>)
            return Max(static_cast<int>(a), static_cast<int>(b));
        else
            return Max(static_cast<float>(a), static_cast<float>(b));
    }
    /// 0 for an empty list.
    static constexpr float Min(std::initializer_list<float> values) {
        return values.size() == 0 ? 0.0f : std::min(values);
    }
    static constexpr int Min(std::initializer_list<int> values) {
        return values.size() == 0 ? 0 : std::min(values);
    }
    static constexpr float Max(std::initializer_list<float> values) {
        return values.size() == 0 ? 0.0f : std::max(values);
    }
    static constexpr int Max(std::initializer_list<int> values) {
        return values.size() == 0 ? 0 : std::max(values);
    }

    static float Pow(float f, float p) { return std::pow(f, p); }
    static float Sqrt(float f) { return std::sqrt(f); }
    static float Exp(float power) { return std::exp(power); }
    static float Log(float f) { return std::log(f); }
    static float Log(float f, float base) { return std::log(f) / std::log(base); }
    static float Log10(float f) { return std::log10(f); }
    /// Radians.
    static float Sin(float f) { return std::sin(f); }
    static float Cos(float f) { return std::cos(f); }
    static float Tan(float f) { return std::tan(f); }
    static float Asin(float f) { return std::asin(f); }
    static float Acos(float f) { return std::acos(f); }
    static float Atan(float f) { return std::atan(f); }
    static float Atan2(float y, float x) { return std::atan2(y, x); }

    static float Floor(float f) { return std::floor(f); }
    static float Ceil(float f) { return std::ceil(f); }
    static int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
    static int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
    /// Halves round to even: 0.5 -> 0, 1.5 -> 2, 2.5 -> 2, -0.5 -> 0.
    static float Round(float f) { return std::nearbyint(f); }
    static int RoundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }

    /// False for zero and negative values.
    static constexpr bool IsPowerOfTwo(int value) {
        return value > 0 && (value & (value - 1)) == 0;
    }
    /// The smallest power of two >= value (1 for values <= 1); value at most 2^30.
    static int NextPowerOfTwo(int value);
    /// The nearest power of two (the larger one on a tie; 1 for values <= 1); value at most 2^30.
    static int ClosestPowerOfTwo(int value);

    /// Deterministic 2D gradient noise in [0, 1], continuous, 0.5 at integer points; repeats every
    /// 256 units. Non-finite coordinates count as 0.
    static float PerlinNoise(float x, float y);
    /// Deterministic 1D gradient noise in [0, 1], continuous, 0.5 at integer points.
    static float PerlinNoise1D(float x);
};

}  // namespace engine
