#pragma once
// Conversions between the screen, the viewport and a plane parallel to a perspective camera at
// a given depth (world units in front of it, along its forward axis).

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/render/Camera.h"

namespace game::CameraPlane {

/// The main camera's viewport point of `screenPoint`, then ViewportToWorldPlanePoint.
[[nodiscard]] engine::Vector3 ScreenToWorldPlanePoint(const engine::Camera& camera, float zDepth,
                                                      engine::Vector3 screenPoint);
/// The world point of the viewport point on the plane `zDepth` in front of the camera.
[[nodiscard]] engine::Vector3 ViewportToWorldPlanePoint(const engine::Camera& camera, float zDepth,
                                                        engine::Vector2 viewportPoint);
/// Radians off the camera's axis, horizontally and vertically, of a viewport point.
[[nodiscard]] engine::Vector2 ViewportPointToAngle(const engine::Camera& camera, engine::Vector2 viewportPoint);
/// atan(tan(angle) · proportion), degrees in and out.
[[nodiscard]] float AngleProportion(float angle, float proportion);
/// The point's depth in the camera's own space.
[[nodiscard]] float CameraToPointDepth(const engine::Camera& camera, engine::Vector3 point);

}  // namespace game::CameraPlane
