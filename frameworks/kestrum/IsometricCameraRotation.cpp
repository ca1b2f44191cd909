/*
 * Steers the pivot in two stages: Update turns pointer movement into the target yaw _deltaX, and
 * LateUpdate eases the local rotation towards it. The resets and limit turns write _deltaX as well
 * and then tween the same transform, so _isUpdatable should be off while a tween is meant to move
 * the pivot alone.
 */
#include "frameworks/kestrum/IsometricCameraRotation.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Time.h"
#include "engine/input/Input.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "frameworks/kestrum/KestrumUtility.h"

namespace game::kestrum {

// Sets the target and the pivot together, so the first LateUpdate has no gap to ease.
void IsometricCameraRotation::Awake() { ResetRotation(true); }

void IsometricCameraRotation::Update() {
    if (!IsControllable) return;
    // A press over the interface or a blocking object shuts input off; the release check at the
    // end of this method opens it again, so the whole gesture is ignored.
    if (_canGetInput && KestrumUtility::IsPointerDown()) {
        engine::RaycastHit hit;
        if (KestrumUtility::IsPointerOnUI(0) ||
            KestrumUtility::TryCastRay(_camera.get(), hit, engine::Physics::kInfinity, _blockLayer))
            _canGetInput = false;
    }
    if (_canGetInput) {
        if (KestrumUtility::IsPointerActive() && (KestrumUtility::IsOnEditor() || engine::Input::touchCount() == 1)) {
            InUse = true;
            // A pointer delta of 10 at speed 4 and a 0.02 s frame adds 0.8 degrees.
            _deltaX += KestrumUtility::GetPointerDeltaPosition(0).x * _rotationSpeed * engine::Time::deltaTime();
            // By default the left limit (105) is the larger number, so the bounds are sorted
            // before clamping.
            _deltaX = engine::Mathf::Clamp(_deltaX, std::min(_leftAngleLimit, _rightAngleLimit),
                                           std::max(_leftAngleLimit, _rightAngleLimit));
        } else {
            InUse = false;
        }
        return;
    }
    if (KestrumUtility::IsPointerUp()) _canGetInput = true;
}

void IsometricCameraRotation::LateUpdate() {
    if (!_isUpdatable) return;
    const engine::Quaternion target = engine::Quaternion::Euler(GetTargetEulerAngles(_deltaX));
    transform()->SetLocalRotation(engine::Quaternion::Slerp(transform()->localRotation(), target, _smoothSpeed));
}

engine::Vector3 IsometricCameraRotation::GetTargetEulerAngles(float yaw) const {
    const engine::Vector3 present = transform()->localEulerAngles();
    return {present.x, yaw, present.z};
}

engine::Tween IsometricCameraRotation::TurnTo(float yaw, float duration, engine::Ease ease,
                                              engine::Action<> onComplete) {
    engine::Tween turn = engine::tween::LocalRotate(transform(), GetTargetEulerAngles(yaw), duration).SetEase(ease);
    if (onComplete) turn.OnComplete(std::move(onComplete));
    return turn;
}

engine::Tween IsometricCameraRotation::ResetRotation(bool immediately, float duration, engine::Action<> onComplete) {
    // The target is stored before any tween starts, so LateUpdate agrees with where the turn ends.
    _deltaX = _startAngleY;
    if (immediately) {
        transform()->SetLocalEulerAngles(GetTargetEulerAngles(_startAngleY));
        if (onComplete) onComplete();
        return {};
    }
    return TurnTo(_startAngleY, duration, engine::Ease::InBack, std::move(onComplete));
}

engine::Tween IsometricCameraRotation::RotateToNearestLimit(float leftOffset, float rightOffset, float duration,
                                                            engine::Action<> onComplete) {
    // With limits 105 and -15, a yaw of 30 is 75 from the left and 45 from the right, so the right
    // is chosen.
    const bool right = std::abs(_deltaX - _rightAngleLimit) < std::abs(_deltaX - _leftAngleLimit);
    _deltaX = right ? _rightAngleLimit - rightOffset : _leftAngleLimit + leftOffset;
    return TurnTo(_deltaX, duration, engine::Ease::OutBack, std::move(onComplete));
}

engine::Tween IsometricCameraRotation::RotateToFarthestLimit(float leftOffset, float rightOffset, float duration,
                                                             engine::Action<> onComplete) {
    const bool right = std::abs(_deltaX - _rightAngleLimit) > std::abs(_deltaX - _leftAngleLimit);
    _deltaX = right ? _rightAngleLimit - rightOffset : _leftAngleLimit + leftOffset;
    return TurnTo(_deltaX, duration, engine::Ease::Linear, std::move(onComplete));
}

// Leaves _deltaX alone, unlike the other turns: while _isUpdatable is set, LateUpdate keeps
// pulling the pivot back to the old yaw.
engine::Tween IsometricCameraRotation::RotateRoTargetEulerAngles(engine::Vector3 eulerAngles, float duration,
                                                                 engine::Ease ease, engine::Action<> onComplete) {
    engine::Tween turn = engine::tween::LocalRotate(transform(), eulerAngles, duration).SetEase(ease);
    if (onComplete) turn.OnComplete(std::move(onComplete));
    return turn;
}

}  // namespace game::kestrum
