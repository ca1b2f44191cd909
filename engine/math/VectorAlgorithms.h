#pragma once
// The algorithms that Vector2, Vector3 and Vector4 share, written once over the vector type.
// Internal to the math library: use the vector types' own statics.

#include <cmath>

#include "engine/math/Mathf.h"

namespace engine::detail {

template <typename V>
V MoveTowards(V current, V target, float maxDistanceDelta) {
    const V toTarget = target - current;
    const float sqrDistance = toTarget.sqrMagnitude();
    if (sqrDistance == 0.0f ||
        (maxDistanceDelta >= 0.0f && sqrDistance <= maxDistanceDelta * maxDistanceDelta))
        return target;
    return current + toTarget / std::sqrt(sqrDistance) * maxDistanceDelta;
}

// The spring of Mathf::SmoothDamp, with the speed limit applied to the length of the change.
template <typename V>
V SmoothDamp(V current, V target, V& currentVelocity, float smoothTime, float maxSpeed,
             float deltaTime) {
    smoothTime = Mathf::Max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const V originalTarget = target;
    V change = current - target;
    const float maxChange = maxSpeed * smoothTime;
    if (change.sqrMagnitude() > maxChange * maxChange)
        change = change / change.magnitude() * maxChange;
    target = current - change;
    const V temp = (currentVelocity + omega * change) * deltaTime;
    currentVelocity = (currentVelocity - omega * temp) * exp;
    V output = target + (change + temp) * exp;
    // The approximation can step past the target; stop there instead.
    if (V::Dot(originalTarget - current, output - originalTarget) > 0.0f) {
        output = originalTarget;
        currentVelocity = V::zero();
    }
    return output;
}

template <typename V>
float Angle(V from, V to) {
    const float denominator = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (denominator < 1e-15f) return 0.0f;
    return std::acos(Mathf::Clamp(V::Dot(from, to) / denominator, -1.0f, 1.0f)) * Mathf::Rad2Deg;
}

template <typename V>
V ClampMagnitude(V vector, float maxLength) {
    const float sqrLength = vector.sqrMagnitude();
    if (sqrLength <= maxLength * maxLength) return vector;
    return vector / std::sqrt(sqrLength) * maxLength;
}

template <typename V>
V Project(V vector, V onNormal) {
    const float sqrLength = V::Dot(onNormal, onNormal);
    return sqrLength < 1e-15f ? V::zero() : onNormal * (V::Dot(vector, onNormal) / sqrLength);
}

}  // namespace engine::detail
