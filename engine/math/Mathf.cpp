/*
 * Implements the larger scalar helpers: stepping and easing, angle arithmetic, wrapping, tolerant
 * comparison and powers of two. The angle functions use Repeat to reduce a difference to the short
 * way round, then work on plain numbers, so their results are not wrapped back into one turn. No
 * state is kept here; the velocity of the damped motions lives with the caller.
 */
#include "engine/math/Mathf.h"

#include <stdexcept>

namespace engine {

float Mathf::MoveTowards(float current, float target, float maxDelta) {
    if (Abs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
}

float Mathf::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    // Within reach, target comes back as given: 350 towards 10 with maxDelta 30 yields 10, while
    // maxDelta 5 yields 355.
    if (-maxDelta < delta && delta < maxDelta) return target;
    return MoveTowards(current, current + delta, maxDelta);
}

float Mathf::LerpAngle(float a, float b, float t) {
    float delta = Repeat(b - a, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    return a + delta * Clamp01(t);
}

float Mathf::DeltaAngle(float current, float target) {
    float delta = Repeat(target - current, 360.0f);
    // From 10 to 350, Repeat gives 340, which becomes -20; exactly 180 stays positive.
    if (delta > 180.0f) delta -= 360.0f;
    return delta;
}

float Mathf::SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
}

float Mathf::SmoothDamp(float current, float target, float& currentVelocity, float smoothTime,
                        float maxSpeed, float deltaTime) {
    // The critically damped spring with the cubic approximation of exp(-omega * dt) used by game
    // engines, so that authored motions keep their timing.
    smoothTime = Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float originalTarget = target;
    const float maxChange = maxSpeed * smoothTime;
    // Capping the distance the spring sees limits its speed: maxSpeed 10 and smoothTime 0.3 allow
    // 3 units. target then moves to match, which is why originalTarget is kept for the overshoot
    // test.
    const float change = Clamp(current - target, -maxChange, maxChange);
    target = current - change;
    const float temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // The approximation can step past the target; stop there instead.
    if ((originalTarget - current > 0.0f) == (output > originalTarget)) {
        output = originalTarget;
        // Leftover velocity would carry the next call past the target.
        currentVelocity = 0.0f;
    }
    return output;
}

float Mathf::SmoothDampAngle(float current, float target, float& currentVelocity, float smoothTime,
                             float maxSpeed, float deltaTime) {
    return SmoothDamp(current, current + DeltaAngle(current, target), currentVelocity, smoothTime,
                      maxSpeed, deltaTime);
}

float Mathf::Repeat(float t, float length) {
    // Rounding can land the remainder just outside [0, length); both ends wrap to 0.
    const float remainder = t - std::floor(t / length) * length;
    // NaN, as from a zero length, fails both comparisons and also gives 0.
    return remainder >= 0.0f && remainder < length ? remainder : 0.0f;
}

float Mathf::PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // With length 3, t = 4 is 1 past the turn and gives 2.
    return length - Abs(t - length);
}

bool Mathf::Approximately(float a, float b) {
    // The tolerance is relative, with a tiny floor; without the floor, 0 would not equal 0, since
    // the comparison is strict.
    return Abs(b - a) < Max(1e-6f * Max(Abs(a), Abs(b)), Epsilon * 8.0f);
}

int Mathf::NextPowerOfTwo(int value) {
    // 2^30 is the largest power of two an int holds; one more doubling would overflow.
    if (value > (1 << 30)) throw std::out_of_range("Mathf::NextPowerOfTwo: value above 2^30");
    int power = 1;
    while (power < value) power <<= 1;
    return power;
}

int Mathf::ClosestPowerOfTwo(int value) {
    const int next = NextPowerOfTwo(value);
    const int previous = next > 1 ? next / 2 : 1;
    // 5 gives 4, being 1 away from it and 3 from 8; 6 is 2 from both and gives 8.
    return next - value <= value - previous ? next : previous;
}

}  // namespace engine
