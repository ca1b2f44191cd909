/*
 * The interpolation overloads work out what fraction of the remaining gap to cover, then change
 * the caller's value in place. LerpTo derives the fraction from the frame time, while
 * LerpToWithUnscaledTime takes speed as the fraction itself. Numbers and vectors go through
 * Toward, rotations through Slerp. The angle helpers keep no state.
 */
#include "foundation/extensions/MathExtension.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Time.h"
#include "engine/math/Mathf.h"

namespace game {
namespace {

// Clamped to [0, 1]; a NaN factor passes through, as the comparisons leave it alone.
float ClampFactor(float f) {
    if (f < 0) return 0;
    if (f > 1) return 1;
    return f;
}

float FrameFactor(float speed) {
    return ClampFactor(engine::Time::deltaTime() * speed * MathExtension::AVG_FRAME_RATE);
}

void Toward(float& current, float target, float f) { current = current + (target - current) * f; }
// One factor for all components keeps the movement on a straight line to the target.
void Toward(engine::Vector2& current, engine::Vector2 target, float f) {
    Toward(current.x, target.x, f);
    Toward(current.y, target.y, f);
}
void Toward(engine::Vector3& current, engine::Vector3 target, float f) {
    Toward(current.x, target.x, f);
    Toward(current.y, target.y, f);
    Toward(current.z, target.z, f);
}

}  // namespace

void MathExtension::LerpTo(float& current, float target, float speed) { Toward(current, target, FrameFactor(speed)); }
void MathExtension::LerpTo(engine::Vector2& current, engine::Vector2 target, float speed) {
    Toward(current, target, FrameFactor(speed));
}
void MathExtension::LerpTo(engine::Vector3& current, engine::Vector3 target, float speed) {
    Toward(current, target, FrameFactor(speed));
}
void MathExtension::LerpTo(engine::Quaternion& current, engine::Quaternion target, float speed) {
    // Slerp turns along the arc; moving the four components separately would not keep a unit
    // rotation.
    current = engine::Quaternion::Slerp(current, target, engine::Time::deltaTime() * speed * AVG_FRAME_RATE);
}

void MathExtension::LerpToWithUnscaledTime(float& current, float target, float speed) {
    Toward(current, target, ClampFactor(speed));
}
void MathExtension::LerpToWithUnscaledTime(engine::Vector2& current, engine::Vector2 target, float speed) {
    Toward(current, target, ClampFactor(speed));
}
void MathExtension::LerpToWithUnscaledTime(engine::Vector3& current, engine::Vector3 target, float speed) {
    Toward(current, target, ClampFactor(speed));
}
void MathExtension::LerpToWithUnscaledTime(engine::Quaternion& current, engine::Quaternion target, float speed) {
    current = engine::Quaternion::Slerp(current, target, speed);
}

// A quarter turn clockwise of the same length: (1, 0) gives (0, -1).
engine::Vector2 MathExtension::GetPerpendicular(engine::Vector2 v) { return {v.y, -v.x}; }

float MathExtension::ShortestAngleFromRightVector(engine::Vector2 v) {
    // The swapped arguments measure from +y. Left and right mirror images share a result: (1, 0)
    // has d = 90 and (-1, 0) has d = -90, and both give 270.
    const float d = std::atan2(v.x, v.y) * engine::Mathf::Rad2Deg;
    return v.x >= 0 ? 360.f - d : 360.f + d;
}

float MathExtension::SignedAngleFromRightVector(engine::Vector2 v) {
    float d = std::atan2(v.y, v.x) * engine::Mathf::Rad2Deg;
    // Lifts negative angles by a full turn: (0, -1) gives -90, whose floor is -1, hence 270.
    d = d - std::floor(d / 360.f) * 360.f;
    return std::clamp(d, 0.f, 360.f);
}

float MathExtension::ModularClamp(float val, float min, float max, float rangemin, float rangemax) {
    const float span = std::fabs(rangemax - rangemin);
    float m = std::fmod(val, span);
    // fmod keeps the sign of val, so a negative remainder is moved up by one span. With the
    // default range -10 becomes 350, then 170, and limits of -45 and 45 return 45. The two range
    // ends must differ, as a span of 0 has no remainder.
    if (m < 0) m += span;
    const float v = std::min(rangemin, rangemax) + m;
    if (v < min) return min;
    if (v > max) return max;
    return v;
}

}  // namespace game
