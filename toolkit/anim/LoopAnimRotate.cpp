/*
 * Swings a rotation around the angles read at enable. Each frame starts again from those angles,
 * so a curve gives the turn itself, not a speed, and a curve value of 0 shows the original pose.
 */
#include "toolkit/anim/LoopAnimRotate.h"

#include "engine/math/Random.h"
#include "toolkit/anim/LoopAnimClock.h"

namespace game {

void LoopAnimRotate::OnEnable() {
    _transform = transform();
    _targetEuler = _transform->localEulerAngles();
    _originEulerZ = _targetEuler.z;
    if (timeOffset < 0) timeOffset = engine::Random::Range(0.0f, cycleDuration);
}

void LoopAnimRotate::Update() {
    const float phase = LoopAnimClock::WrappedPhase(LoopAnimClock::Now(isUseScaleTime), timeOffset, cycleDuration);
    // With a remembered z of 90, a curve value of 0.3 and multiplier 10, z becomes 93.
    _targetEuler.z = _originEulerZ + curveRotate.Evaluate(phase) * multiplier;
    _transform->SetLocalEulerAngles(_targetEuler);
}

void LoopAnimRotate::OnDisable() {
    // x and y in _targetEuler are still those read at enable, so resetting z restores the whole
    // rotation.
    _targetEuler.z = _originEulerZ;
    _transform->SetLocalEulerAngles(_targetEuler);
}

void LoopAnimRotateSeparatedAxis::OnEnable() {
    _transform = transform();
    _originEuler = _transform->localEulerAngles();
    if (!isRandomOffset) return;
    timeOffset.x = engine::Random::Range(0.0f, cycleDuration.x);
    timeOffset.y = engine::Random::Range(0.0f, cycleDuration.y);
    timeOffset.z = engine::Random::Range(0.0f, cycleDuration.z);
}

void LoopAnimRotateSeparatedAxis::Update() {
    using LoopAnimClock::WrappedPhase;
    const float t = LoopAnimClock::Now(isUseScaleTime);
    // Offsets below 0 set by hand stay as they are: at clock 0.5, offset -1 and duration 2, the
    // phase is -0.25.
    _targetEuler = {_originEuler.x + curveX.Evaluate(WrappedPhase(t, timeOffset.x, cycleDuration.x)),
                    _originEuler.y + curveY.Evaluate(WrappedPhase(t, timeOffset.y, cycleDuration.y)),
                    _originEuler.z + curveZ.Evaluate(WrappedPhase(t, timeOffset.z, cycleDuration.z))};
    _transform->SetLocalEulerAngles(_targetEuler);
}

void LoopAnimRotateSeparatedAxis::OnDisable() { _transform->SetLocalEulerAngles(_originEuler); }

}  // namespace game
