/*
 * Stateless conversions between directions, points and angles in degrees, built on atan2, sine and
 * cosine.
 */
#include "foundation/util/OrvAngleUtils.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace game {
namespace {

// The size of the shortest turn from `from` to `to`.
float Nearness(float from, float to) {
    float r = to - from;
    // Floor brings negative differences into 0 to 360 as well: from 10 to 350 gives 340, then -20,
    // so 20.
    r = r - std::floor(r / 360.f) * 360.f;
    if (r > 180.f) r -= 360.f;
    return std::fabs(r);
}

}  // namespace

engine::Quaternion OrvAngleUtils::GetRotationFromDirection2D(engine::Vector2 d) {
    return engine::Quaternion::Euler(0, std::atan2(d.x, d.y) * engine::Mathf::Rad2Deg, 0);
}

float OrvAngleUtils::Get2DRotationToward(engine::Vector3 targetPos, engine::Vector3 fromPos) {
    // The result runs from -270 to 90: a target down and to the left at 45 degrees gives -225, not
    // 135.
    return std::atan2(targetPos.y - fromPos.y, targetPos.x - fromPos.x) * engine::Mathf::Rad2Deg - 90.f;
}

// A range around zero takes a turn off, so 350 in [-30, 30] becomes -10. There 100 becomes -260,
// still outside, and goes to 30, which is 70 away against 130.
float OrvAngleUtils::ClampAngle(float angle, float min, float max) {
    const bool outside = angle < min || angle > max;
    if (min < 0 && max > 0 && outside) angle -= 360.f;
    else if (min > 0 && outside) angle += 360.f;
    else return engine::Mathf::Clamp(angle, min, max);
    if (angle >= min && angle <= max) return angle;
    return Nearness(angle, min) < Nearness(angle, max) ? min : max;
}

float OrvAngleUtils::FullAngleTo360(float fullAngle) {
    // fmod keeps the sign of its input, so -450 leaves -90 and gives 270.
    if (fullAngle < 0) return std::fmod(fullAngle, 360.f) + 360.f;
    if (fullAngle >= 360.f) return std::fmod(fullAngle, 360.f);
    return fullAngle;
}

engine::Vector3 OrvAngleUtils::PointOnArc(float radius, float angle) {
    const float a = angle * engine::Mathf::Deg2Rad;
    return {std::sin(a) * radius, std::cos(a) * radius, 0};
}

std::array<engine::Vector3, 2> OrvAngleUtils::CalcPerpendicularPoints2D(engine::Vector3 startPoint,
                                                                        engine::Vector3 endPoint, float width) {
    const engine::Vector3 segment = endPoint - startPoint;
    // Normalising makes `width` a distance whatever the segment's length, so the two points lie
    // twice that apart.
    const engine::Vector3 n = engine::Vector3::Cross(segment, engine::Vector3::forward()).normalized();
    return {startPoint + n * width, startPoint - n * width};
}

}  // namespace game
