/*
 * Defines the longer Vector2 operations, handing all but the signed angle straight to helpers in
 * the detail namespace.
 */
#include "engine/math/Vector2.h"

#include "engine/math/VectorAlgorithms.h"

namespace engine {

Vector2 Vector2::MoveTowards(Vector2 current, Vector2 target, float maxDistanceDelta) {
    return detail::MoveTowards(current, target, maxDistanceDelta);
}

Vector2 Vector2::SmoothDamp(Vector2 current, Vector2 target, Vector2& currentVelocity,
                            float smoothTime, float maxSpeed, float deltaTime) {
    return detail::SmoothDamp(current, target, currentVelocity, smoothTime, maxSpeed, deltaTime);
}

float Vector2::Angle(Vector2 from, Vector2 to) {
    return detail::Angle(from, to);
}

float Vector2::SignedAngle(Vector2 from, Vector2 to) {
    // The 2D cross product supplies the sign: from (1, 0) to (0, -1) it is -1, so the 90 degrees
    // become -90, a clockwise turn.
    return Angle(from, to) * Mathf::Sign(from.x * to.y - from.y * to.x);
}

Vector2 Vector2::ClampMagnitude(Vector2 vector, float maxLength) {
    return detail::ClampMagnitude(vector, maxLength);
}

Vector2 Vector2::Project(Vector2 vector, Vector2 onNormal) {
    return detail::Project(vector, onNormal);
}

}  // namespace engine
