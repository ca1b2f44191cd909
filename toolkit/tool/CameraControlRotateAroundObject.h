#pragma once
// Orbits a camera around a target with the mouse or one finger, and zooms with two fingers. The
// orbit moves a fixed share of the way each frame (not scaled by time).

#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "toolkit/pattern/FloatModifierWithRegisteredSource.h"

namespace game {

class CameraControlRotateAroundObject : public engine::Behaviour {
public:
    enum class RotateMethod { Mouse = 0, Touch = 1 };

    /// Orbited and looked at.
    engine::Ref<engine::Transform> target;
    engine::Ref<engine::Camera> mainCamera;
    /// Orbit radius, world units.
    float distanceBetweenCameraAndTarget = 10;
    /// Degrees per unit of mouse axis (x: yaw, y: pitch).
    engine::Vector2 mouseRotateSpeed{3, 3};
    /// Degrees per pixel of finger movement per second.
    engine::Vector2 touchRotateSpeed{15, 15};
    /// Share of the way toward the target rotation each frame.
    float slerpValue = 0.25f;
    RotateMethod rotateMethod = RotateMethod::Mouse;
    /// Factor on both rotate speeds; 1 with no source.
    FloatMulModifierWithRegisteredSource rotateSpeedMul;
    /// Touch method: accumulated angles (x: minus yaw, y: pitch), degrees.
    engine::Vector2 swipeDirection;
    engine::Quaternion cameraRot;
    engine::Touch touch;
    /// Pitch limits, degrees; negative looks up.
    float minXRotAngle = -80;
    float maxXRotAngle = 80;
    /// Mouse method: pitch and yaw, degrees.
    float rotX = 0;
    float rotY = 0;
    /// Two-finger zoom (touch method only).
    bool isAllowZoom = true;
    /// Orthographic size per pixel of pinch.
    float orthoZoomSpeed = 1;
    /// Degrees of field of view per pixel of pinch.
    float perspectiveZoomSpeed = 1;
    /// Least and greatest field of view, degrees.
    engine::Vector2 clampFOVZoom{35, 100};

    /// Reads the starting angles from the camera's view, pitch as a signed angle (-180..180].
    void Start() override;
    void Update() override;
    /// Places and aims the camera.
    void LateUpdate() override;

private:
    void Zoom(const engine::Touch& first, const engine::Touch& second);
};

}  // namespace game
