#pragma once
// Development: a free-flying keyboard and mouse camera on its own object. Keys move it, the
// wheel pushes it forward or back, the right button turns it (never past straight up or down),
// the middle button pans it.

#include "engine/input/Input.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

namespace game {

class SceneViewCamera3D : public engine::Behaviour {
public:
    /// World units per second when movement starts.
    float initialSpeed = 10;
    /// Added to the speed per second while moving.
    float increaseSpeed = 1.25f;
    bool isEnabled = true;
    bool allowMovement = true;
    /// Turns with the mouse always; otherwise only while the right button is held.
    bool allowRotation = false;
    bool allowRotationOnRightClick = true;
    bool cursorVisibleByDefault = true;
    bool allowMiddleClickPanning = true;
    float middleClickPanningSpeed = 12;
    engine::KeyCode forwardButton = engine::KeyCode::W;
    engine::KeyCode backwardButton = engine::KeyCode::S;
    engine::KeyCode rightButton = engine::KeyCode::D;
    engine::KeyCode leftButton = engine::KeyCode::A;
    engine::KeyCode ascendButton = engine::KeyCode::E;
    engine::KeyCode descendButton = engine::KeyCode::Q;
    float cursorSensitivity = 0.025f;
    /// The toggle button flips the cursor's lock and visibility.
    bool cursorToggleAllowed = false;
    engine::KeyCode cursorToggleButton = engine::KeyCode::Escape;
    float currentSpeed = 0;
    bool moving = false;
    bool togglePressed = false;
    engine::Vector3 currCameraPosition;
    /// Pitches between these (degrees, 0..360) are refused: they look past straight down or up.
    float minAngle = 89;
    float maxAngle = 271;

    /// Adds `direction` to `deltaPosition` and marks the camera as moving when the key is held
    /// or a force flag is set.
    void CheckMove(engine::KeyCode keyCode, engine::Vector3& deltaPosition, engine::Vector3 direction,
                   bool forceForward = false, bool forceBackward = false);

    void OnEnable() override;
    void Update() override;

private:
    void Move();
    void Rotate();
    void Pan();
    void UpdateCursor();
};

}  // namespace game
