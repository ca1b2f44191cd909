/*
 * Flies the camera from keyboard and mouse, running movement, rotation, panning and cursor
 * handling in that order each frame. Move gathers directions through CheckMove, which also sets
 * the `moving` flag that decides whether the speed starts, grows or drops to zero. Panning comes
 * after movement and works from its own stored position.
 */
#include "toolkit/tool/SceneViewCamera3D.h"

#include "engine/app/Time.h"
#include "engine/input/Cursor.h"
#include "engine/object/Transform.h"

namespace game {
namespace {
void SetCursorFree(bool free) {
    engine::Cursor::lockState = free ? engine::CursorLockMode::None : engine::CursorLockMode::Locked;
    engine::Cursor::visible = free;
}
}  // namespace

void SceneViewCamera3D::OnEnable() {
    // The cursor is captured only when the toggle key is allowed to release it again.
    if (isEnabled && cursorToggleAllowed) SetCursorFree(false);
}

void SceneViewCamera3D::CheckMove(engine::KeyCode keyCode, engine::Vector3& deltaPosition, engine::Vector3 direction,
                                  bool forceForward, bool forceBackward) {
    if (!engine::Input::GetKey(keyCode) && !forceForward && !forceBackward) return;
    moving = true;
    deltaPosition += direction;
}

void SceneViewCamera3D::Update() {
    if (!isEnabled) return;
    if (allowMovement) Move();
    if (allowRotation || (allowRotationOnRightClick && engine::Input::GetMouseButton(1))) Rotate();
    if (allowMiddleClickPanning) Pan();
    UpdateCursor();
}

void SceneViewCamera3D::Move() {
    // Last frame's flag tells a fresh start from continued movement.
    const bool wasMoving = moving;
    moving = false;
    engine::Transform* camera = transform();
    engine::Vector3 delta;
    CheckMove(forwardButton, delta, camera->forward());
    CheckMove(backwardButton, delta, -camera->forward());
    CheckMove(rightButton, delta, camera->right());
    CheckMove(leftButton, delta, -camera->right());
    CheckMove(ascendButton, delta, camera->up());
    CheckMove(descendButton, delta, -camera->up());
    const float wheel = engine::Input::mouseScrollDelta().y;
    // No key stands behind the wheel, so a force flag gets it through CheckMove. Only the wheel's
    // sign counts, and it weighs twice as much as a key.
    if (wheel > 0) CheckMove(engine::KeyCode::None, delta, camera->forward() * 2, true, false);
    if (wheel < 0) CheckMove(engine::KeyCode::None, delta, -camera->forward() * 2, false, true);
    if (!moving) {
        currentSpeed = 0;
        return;
    }
    // With the defaults the speed starts at 10 and is 11.25 after a second of unbroken movement;
    // one frame without input starts it over.
    currentSpeed = wasMoving ? currentSpeed + increaseSpeed * engine::Time::deltaTime() : initialSpeed;
    camera->SetPosition(camera->position() + delta * currentSpeed * engine::Time::deltaTime());
}

void SceneViewCamera3D::Rotate() {
    engine::Transform* camera = transform();
    engine::Vector3 euler = camera->eulerAngles();
    const float pitch = euler.x - engine::Input::GetAxis("Mouse Y") * 359 * cursorSensitivity;
    const float yaw = euler.y + engine::Input::GetAxis("Mouse X") * 359 * cursorSensitivity;
    // Looking down runs from 0 to 89 and looking up from 360 back to 271. From 88, a turn of 5
    // gives 93 and is refused, together with that frame's yaw; from 2, a turn of -5 gives -3 and
    // passes.
    if (pitch >= minAngle && pitch <= maxAngle) return;
    euler.x = pitch;
    euler.y = yaw;
    camera->SetEulerAngles(euler);
}

void SceneViewCamera3D::Pan() {
    engine::Transform* camera = transform();
    if (engine::Input::GetMouseButtonDown(2)) currCameraPosition = camera->position();
    if (!engine::Input::GetMouseButton(2)) return;
    const float step = middleClickPanningSpeed * cursorSensitivity;
    // Starts from the stored position, so while the middle button stays held, a shift made by Move
    // in the same frame is replaced.
    camera->SetPosition(currCameraPosition + camera->right() * (engine::Input::GetAxis("Mouse X") * step) -
                        camera->up() * (engine::Input::GetAxis("Mouse Y") * step));
    currCameraPosition = camera->position();
}

void SceneViewCamera3D::UpdateCursor() {
    if (!cursorToggleAllowed) {
        engine::Cursor::visible = cursorVisibleByDefault;
        return;
    }
    const bool pressed = engine::Input::GetKey(cursorToggleButton);
    // Acts only on the frame the key goes down; a held key does not flip the cursor again.
    if (pressed && !togglePressed) SetCursorFree(engine::Cursor::lockState == engine::CursorLockMode::Locked);
    togglePressed = pressed;
}

}  // namespace game
