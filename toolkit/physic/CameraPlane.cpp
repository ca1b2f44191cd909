/*
 * Works through the tangents of view angles: a viewport point becomes two angles off the camera's
 * axis, their tangents times the depth give a point in camera space, and the camera's transform
 * carries that into the world.
 */
#include "toolkit/physic/CameraPlane.h"

#include <cmath>
#include <numbers>

#include "engine/object/Transform.h"

namespace game::CameraPlane {
namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
}  // namespace

float AngleProportion(float angle, float proportion) {
    return std::atan(std::tan(angle * kDegToRad) * proportion) / kDegToRad;
}

engine::Vector2 ViewportPointToAngle(const engine::Camera& camera, engine::Vector2 viewportPoint) {
    const float halfVertical = camera.fieldOfView / 2;
    // The aspect scales the tangent of the half angle, not the angle itself: 90 degrees vertical
    // at aspect 2 gives 2 · atan(2), about 126.9 degrees.
    const float horizontal = 2 * AngleProportion(halfVertical, camera.aspect());
    // Moves 0..1 to −1..1 around the centre, so 0.5 gives angle 0 and 1 gives half the field of
    // view.
    const float x = AngleProportion(horizontal / 2, (viewportPoint.x - 0.5f) / 0.5f);
    const float y = AngleProportion(halfVertical, (viewportPoint.y - 0.5f) / 0.5f);
    return {x * kDegToRad, y * kDegToRad};
}

engine::Vector3 ViewportToWorldPlanePoint(const engine::Camera& camera, float zDepth, engine::Vector2 viewportPoint) {
    const engine::Vector2 angles = ViewportPointToAngle(camera, viewportPoint);
    return camera.transform()->TransformPoint({std::tan(angles.x) * zDepth, std::tan(angles.y) * zDepth, zDepth});
}

engine::Vector3 ScreenToWorldPlanePoint(const engine::Camera& camera, float zDepth, engine::Vector3 screenPoint) {
    const engine::Vector3 viewport = engine::Camera::main()->ScreenToViewportPoint(screenPoint);
    return ViewportToWorldPlanePoint(camera, zDepth, {viewport.x, viewport.y});
}

float CameraToPointDepth(const engine::Camera& camera, engine::Vector3 point) {
    return camera.transform()->InverseTransformPoint(point).z;
}

}  // namespace game::CameraPlane
