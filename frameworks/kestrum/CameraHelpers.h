#pragma once
// Two small camera helpers of the Kestrum rooms: a sliding mover driven by where the pointer is
// on the screen, and a component that turns its object towards (or along) the camera.

#include <cstdint>

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"

namespace game::kestrum {

/// Moves its object every frame by the pointer's screen position (x, y) laid flat as (x, 0, y)
/// and turned by the camera's yaw, times `_panSpeed`; then clamps world x and z to the limits.
/// The position itself, not its change, drives it.
class IsometricCameraPanner : public engine::Behaviour {
public:
    engine::Ref<engine::Camera> _camera;
    float _panSpeed = 10;
    /// Lower and upper bound of the world x.
    engine::Vector2 _panLimitX;
    /// Lower and upper bound of the world z.
    engine::Vector2 _panLimitZ;

    void Update() override;
};

class LookAtCamera : public engine::Behaviour {
public:
    enum class Mode : int32_t { LookAt = 0, LookAtInverted = 1, CameraForward = 2, CameraForwardInverted = 3 };

    Mode _mode = Mode::LookAt;
    /// Null: the main camera.
    engine::Ref<engine::Camera> _camera;

    void LateUpdate() override;
};

}  // namespace game::kestrum
