#pragma once
// Turns the Kestrum room's camera pivot about the vertical axis with a one-finger swipe, within
// two yaw limits, easing 4 % of the way to the target each frame; and the scripted turns of the
// end-of-level camera show. A touch that starts on the interface or on a blocking object (an
// item, the box) never turns the camera, and neither do two fingers.

#include <cstdint>

#include "engine/core/Delegate.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "frameworks/kestrum/BaseController.h"

namespace game::kestrum {

class IsometricCameraRotation : public BaseController {
public:
    /// The room camera, for the blocking ray.
    engine::Ref<engine::Camera> _camera;
    /// A touch that starts on these layers does not turn the camera.
    int32_t _blockLayer = 0;
    float _rotationSpeed = 4;
    /// The share of the way to the target covered per frame, whatever the frame time.
    float _smoothSpeed = 0.04f;
    /// Degrees.
    float _startAngleY = 45;
    float _leftAngleLimit = 105;
    float _rightAngleLimit = -15;

    void SetControl(bool value) override {
        IsControllable = value;
        InUse = false;
    }
    void Stop() { InUse = false; }
    [[nodiscard]] bool IsUpdatable() const { return _isUpdatable; }
    void SetUpdatable(bool value) { _isUpdatable = value; }
    /// The yaw the pivot follows, degrees.
    [[nodiscard]] float TargetAngleY() const { return _deltaX; }
    /// Whether the present touch may turn the camera.
    [[nodiscard]] bool CanGetInput() const { return _canGetInput; }

    /// Back to the start yaw: at once (the action called, no tween) or over `duration` (in-back).
    engine::Tween ResetRotation(bool immediately, float duration = 0, engine::Action<> onComplete = {});
    /// To the limit the target yaw is nearer (ties: the left), moved in by the offsets (out-back).
    engine::Tween RotateToNearestLimit(float leftOffset, float rightOffset, float duration,
                                       engine::Action<> onComplete = {});
    /// To the limit the target yaw is farther from (ties: the left), moved in by the offsets (linear).
    engine::Tween RotateToFarthestLimit(float leftOffset, float rightOffset, float duration,
                                        engine::Action<> onComplete = {});
    engine::Tween RotateRoTargetEulerAngles(engine::Vector3 eulerAngles, float duration, engine::Ease ease,
                                            engine::Action<> onComplete = {});
    /// (present local x, yaw, present local z).
    [[nodiscard]] engine::Vector3 GetTargetEulerAngles(float yaw) const;

    void Awake() override;
    void Update() override;
    void LateUpdate() override;

private:
    engine::Tween TurnTo(float yaw, float duration, engine::Ease ease, engine::Action<> onComplete);

    bool _canGetInput = true;
    float _deltaX = 0;
    bool _isUpdatable = true;
};

}  // namespace game::kestrum
