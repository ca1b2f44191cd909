/*
 * Slides one object by the pointer and turns another by the camera. The panner moves in Update and
 * the turning waits for LateUpdate, so it follows where the camera ended up in that frame.
 */
#include "frameworks/kestrum/CameraHelpers.h"

#include "engine/app/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "frameworks/kestrum/KestrumUtility.h"

namespace game::kestrum {

void IsometricCameraPanner::Update() {
    const engine::Vector3 pointer = KestrumUtility::GetPointerScreenPosition(0);
    const float yaw = _camera ? _camera->transform()->eulerAngles().y : 0;
    // Only the yaw is applied, so a tilted camera adds no height and the object keeps its y.
    const engine::Vector3 direction = engine::Quaternion::Euler(0, yaw, 0) * engine::Vector3{pointer.x, 0, pointer.y};
    engine::Transform* t = transform();
    engine::Vector3 at = t->position() + direction * (_panSpeed * engine::Time::deltaTime());
    at.x = engine::Mathf::Clamp(at.x, _panLimitX.x, _panLimitX.y);
    at.z = engine::Mathf::Clamp(at.z, _panLimitZ.x, _panLimitZ.y);
    t->SetPosition(at);
}

void LookAtCamera::LateUpdate() {
    const engine::Camera* camera = _camera ? _camera.get() : engine::Camera::main();
    if (!camera) return;
    engine::Transform* t = transform();
    const engine::Transform* eye = camera->transform();
    switch (_mode) {
        case Mode::LookAt: t->LookAt(eye->position()); break;
        // Looks at the eye mirrored through the object: with the object at 4 and the eye at 10 on
        // an axis, the point is 4 + (4 - 10) = -2.
        case Mode::LookAtInverted: t->LookAt(t->position() + (t->position() - eye->position())); break;
        case Mode::CameraForward: t->SetRotation(engine::Quaternion::LookRotation(eye->forward())); break;
        case Mode::CameraForwardInverted: t->SetRotation(engine::Quaternion::LookRotation(-eye->forward())); break;
    }
}

}  // namespace game::kestrum
