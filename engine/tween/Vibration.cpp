/*
 * Computes the offsets that punches and shakes add to a rest value. A punch depends on its
 * arguments alone, while a shake first draws its points from Random in MakeShakePoints and
 * ShakeOffset then only interpolates between them.
 */
#include "engine/tween/Vibration.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"

namespace engine::detail {

float PunchWave(float share, int32_t vibrato, float elasticity) {
    if (!(share > 0.0f) || share >= 1.0f) return 0.0f;
    const float cycles = static_cast<float>(std::max(1, vibrato));
    float wave = std::sin(2.0f * std::numbers::pi_v<float> * cycles * share);
    if (wave < 0.0f) wave *= std::clamp(elasticity, 0.0f, 1.0f);
    // With vibrato 1, share 0.25 gives 1 * 0.75 = 0.75; at share 0.75 and elasticity 0.5 the
    // backward swing is -0.5 * 0.25 = -0.125.
    return wave * (1.0f - share);
}

namespace {

Vector3 UnitAxis(int axis) {
    Vector3 v = Vector3::zero();
    v[axis] = 1.0f;
    return v;
}

// A random direction among the axes that have strength (three, a plane of two, or a line).
Vector3 FirstDirection(const bool active[3], int activeCount) {
    if (activeCount == 3) return Random::onUnitSphere();
    if (activeCount == 2) {
        const int inactive = !active[0] ? 0 : !active[1] ? 1 : 2;
        const int first = inactive == 0 ? 1 : 0;
        return Quaternion::AngleAxis(Random::Range(0.0f, 360.0f), UnitAxis(inactive)) *
               UnitAxis(first);
    }
    const int only = active[0] ? 0 : active[1] ? 1 : 2;
    return Random::Range(0, 2) == 0 ? UnitAxis(only) : -UnitAxis(only);
}

Vector3 NextDirection(Vector3 previous, float turn, const bool active[3], int activeCount) {
    if (activeCount == 1) return -previous;
    Vector3 axis;
    if (activeCount == 2) {
        axis = UnitAxis(!active[0] ? 0 : !active[1] ? 1 : 2);
    } else {
        axis = Vector3::Cross(previous, Random::onUnitSphere());
        // A random vector nearly parallel to the previous direction gives no usable axis, so a
        // coordinate axis well away from that direction replaces it.
        if (axis.sqrMagnitude() < 1e-8f)
            axis = Vector3::Cross(previous, UnitAxis(std::fabs(previous.x) < 0.9f ? 0 : 1));
    }
    // The axis is perpendicular to the previous direction, so a turn of 0 swings straight back and
    // any other turn deviates by exactly that angle.
    return Quaternion::AngleAxis(turn, axis) * -previous;
}

}  // namespace

void MakeShakePoints(Vector3 strength, int32_t vibrato, float randomness, bool fadeOut,
                     ShakeRandomness mode, std::vector<Vector3>& points) {
    const int32_t count = std::max(1, vibrato);
    // Vibrato 3 gives five points: the rest at 0 and 4, random offsets at 1 to 3.
    points.assign(static_cast<size_t>(count) + 2, Vector3::zero());
    const bool active[3] = {strength.x != 0.0f, strength.y != 0.0f, strength.z != 0.0f};
    const int activeCount = active[0] + active[1] + active[2];
    if (activeCount == 0) return;
    const float limit = std::clamp(randomness, 0.0f, 180.0f);
    Vector3 direction = FirstDirection(active, activeCount);
    for (int32_t i = 1; i <= count; ++i) {
        if (i > 1) {
            const float turn = mode == ShakeRandomness::Full
                                   ? Random::Range(-limit, limit)
                                   : (i % 2 == 0 ? 1.0f : -1.0f) * Random::Range(0.0f, limit);
            direction = NextDirection(direction, turn, active, activeCount);
        }
        // With 4 offsets the factors are 1, 0.75, 0.5 and 0.25.
        const float fade =
            fadeOut ? 1.0f - static_cast<float>(i - 1) / static_cast<float>(count) : 1.0f;
        points[static_cast<size_t>(i)] = Vector3::Scale(direction, strength) * fade;
    }
}

Vector3 ShakeOffset(const std::vector<Vector3>& points, float share) {
    if (points.size() < 2 || !(share > 0.0f) || share >= 1.0f) return Vector3::zero();
    const float position = share * static_cast<float>(points.size() - 1);
    // Keeps index + 1 valid if rounding lifts the position to the last point. With five points,
    // share 0.6 gives position 2.4, which is 0.4 of the way from point 2 to point 3.
    const size_t index = std::min(static_cast<size_t>(position), points.size() - 2);
    return Vector3::LerpUnclamped(points[index], points[index + 1],
                                  position - static_cast<float>(index));
}

}  // namespace engine::detail
