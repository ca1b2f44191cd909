/*
 * Update turns input into goal angles, and LateUpdate then eases the camera towards them. The two
 * methods keep separate angles: the mouse writes rotX and rotY, touch writes swipeDirection. Start
 * fills both from the camera's view, so either method begins at the angle the camera already has.
 */
#include "toolkit/tool/CameraControlRotateAroundObject.h"

#include <algorithm>

#include "engine/app/Time.h"

namespace game {

void CameraControlRotateAroundObject::Start() {
    cameraRot = engine::Quaternion::LookRotation(mainCamera->transform()->forward(), engine::Vector3::up());
    const engine::Vector3 e = cameraRot.eulerAngles();
    // Euler angles come in 0..360: a camera pitched slightly up reads near 360, which the limits
    // would turn into the steepest look down.
    const float pitch = e.x > 180 ? e.x - 360 : e.x;
    rotX = pitch;
    rotY = e.y;
    // Yaw 30 is stored as -30, and LateUpdate negates it back.
    swipeDirection = {-e.y, pitch};
    // The goal equals cameraRot here, so this only puts the camera at the orbit distance and aims
    // it.
    LateUpdate();
}

void CameraControlRotateAroundObject::Update() {
    const float mul = rotateSpeedMul.Value();
    if (rotateMethod == RotateMethod::Mouse) {
        if (engine::Input::GetMouseButton(0)) {
            // Subtracted because negative pitch looks up: axis 0.5 at speed 3 and factor 1 takes
            // off 1.5 degrees.
            rotX -= mouseRotateSpeed.y * engine::Input::GetAxis("Mouse Y") * mul;
            rotY += engine::Input::GetAxis("Mouse X") * mouseRotateSpeed.x * mul;
        }
        // Limits short of 90 degrees either way keep the orbit from going over the pole, where the
        // view would flip.
        rotX = std::clamp(rotX, minXRotAngle, maxXRotAngle);
        return;
    }
    const int touches = engine::Input::touchCount();
    if (touches == 1) {
        touch = engine::Input::GetTouch(0);
        // A move of 10 pixels at speed 15 in a 0.02 s frame turns 3 degrees with factor 1.
        if (touch.phase == engine::TouchPhase::Moved)
            swipeDirection -= engine::Vector2(touch.deltaPosition.x * touchRotateSpeed.x,
                                              touch.deltaPosition.y * touchRotateSpeed.y) *
                              engine::Time::deltaTime() * mul;
    } else if (isAllowZoom && touches == 2) {
        Zoom(engine::Input::GetTouch(0), engine::Input::GetTouch(1));
    }
    swipeDirection.y = std::clamp(swipeDirection.y, minXRotAngle, maxXRotAngle);
}

void CameraControlRotateAroundObject::Zoom(const engine::Touch& first, const engine::Touch& second) {
    const float before =
        engine::Vector2::Distance(first.position - first.deltaPosition, second.position - second.deltaPosition);
    const float now = engine::Vector2::Distance(first.position, second.position);
    const float z = before - now;  // positive when the fingers close
    // Fingers closing from 220 to 200 pixels give z 20, which widens the view at positive zoom
    // speeds. The floor of 0.1 keeps the orthographic size above zero.
    if (mainCamera->orthographic)
        mainCamera->orthographicSize = std::max(mainCamera->orthographicSize + z * orthoZoomSpeed, 0.1f);
    else
        mainCamera->fieldOfView =
            std::clamp(mainCamera->fieldOfView + z * perspectiveZoomSpeed, clampFOVZoom.x, clampFOVZoom.y);
}

void CameraControlRotateAroundObject::LateUpdate() {
    const engine::Quaternion goal = rotateMethod == RotateMethod::Mouse
                                        ? engine::Quaternion::Euler(rotX, rotY, 0)
                                        : engine::Quaternion::Euler(swipeDirection.y, -swipeDirection.x, 0);
    // At share 0.25, a goal 40 degrees away is approached by 10 degrees, then by 7.5 of the
    // remaining 30.
    cameraRot = engine::Quaternion::Slerp(cameraRot, goal, slerpValue);
    engine::Transform* camera = mainCamera->transform();
    // Steps back from the target along the view direction; with no rotation and distance 10 the
    // camera sits at the target's z - 10.
    camera->SetPosition(target->position() + cameraRot * engine::Vector3(0, 0, -distanceBetweenCameraAndTarget));
    camera->LookAt(target.get());
}

}  // namespace game
