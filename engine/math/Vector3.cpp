/*
 * Slerp and SignedAngle are worked out here with the cross product, while the other operations
 * instantiate the shared templates in detail for Vector3. All of them take their vectors by value
 * and keep no state; SmoothDamp alone also writes back to its caller, through currentVelocity.
 */
#include "engine/math/Vector3.h"

#include "engine/math/VectorAlgorithms.h"

namespace engine {

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    const float lengthA = a.magnitude();
    const float lengthB = b.magnitude();
    // So short a vector gives no dependable direction, so the blend runs along a straight line
    // instead.
    if (lengthA < 1e-5f || lengthB < 1e-5f) return LerpUnclamped(a, b, t);
    const Vector3 from = a / lengthA;
    const Vector3 to = b / lengthB;
    const float length = Mathf::LerpUnclamped(lengthA, lengthB, t);
    // Rounding can push the dot product of unit vectors just past 1, where acos returns NaN.
    const float cosAngle = Mathf::Clamp(Dot(from, to), -1.0f, 1.0f);
    if (cosAngle > 1.0f - 1e-6f) return LerpUnclamped(from, to, t).normalized() * length;
    // Turn about the axis normal to both; opposite directions have no such axis, so any one
    // perpendicular to from will do.
    Vector3 axis = Cross(from, to);
    if (axis.sqrMagnitude() < 1e-12f) {
        axis = Cross(from, std::fabs(from.x) < 0.9f ? right() : up());
    }
    axis.Normalize();
    // Halfway from (1, 0, 0) to (0, 3, 0), the angle is 45 degrees and the length 2, giving about
    // (1.41, 1.41, 0).
    const float angle = std::acos(cosAngle) * t;
    const Vector3 direction = from * std::cos(angle) + Cross(axis, from) * std::sin(angle);
    return direction * length;
}

Vector3 Vector3::MoveTowards(Vector3 current, Vector3 target, float maxDistanceDelta) {
    return detail::MoveTowards(current, target, maxDistanceDelta);
}

Vector3 Vector3::SmoothDamp(Vector3 current, Vector3 target, Vector3& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    return detail::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Vector3::Angle(Vector3 from, Vector3 to) {
    return detail::Angle(from, to);
}

float Vector3::SignedAngle(Vector3 from, Vector3 to, Vector3 axis) {
    // Only the sign of the dot product is used, so axis need not have unit length.
    return Angle(from, to) * Mathf::Sign(Dot(axis, Cross(from, to)));
}

Vector3 Vector3::ClampMagnitude(Vector3 vector, float maxLength) {
    return detail::ClampMagnitude(vector, maxLength);
}

Vector3 Vector3::Project(Vector3 vector, Vector3 onNormal) {
    return detail::Project(vector, onNormal);
}

}  // namespace engine
