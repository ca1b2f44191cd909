/*
 * Places an object each frame at a stored anchor plus curve offsets, not at last frame's position
 * plus a step, so nothing accumulates. Enabling must come before Update and OnDisable, which use
 * the transform and anchor it stores.
 */
#include "toolkit/anim/LoopAnimFloating.h"

#include "engine/math/Random.h"
#include "toolkit/anim/LoopAnimClock.h"

namespace game {

// Called while floating, it takes the displaced position as the anchor: with anchor x 2 and a
// present offset of 0.5, the new anchor is 2.5, and OnDisable puts back that one.
void LoopAnimTransformFloating::ResetFloatingAnchor() {
    _transform = transform();
    _startPos = _transform->localPosition();
    if (!isRandomTimeOffset) return;
    timeOffset.x = engine::Random::Range(0.0f, cycleDuration);
    timeOffset.y = engine::Random::Range(0.0f, cycleDuration);
}

void LoopAnimTransformFloating::Update() {
    using LoopAnimClock::FractionalPhase;
    const float t = LoopAnimClock::Now(isUseScaleTime);
    engine::Vector3 p = _startPos;
    p.x += positionCurveMul * positionCurveX.Evaluate(FractionalPhase(t, timeOffset.x, cycleDuration));
    p.y += positionCurveMul * positionCurveY.Evaluate(FractionalPhase(t, timeOffset.y, cycleDuration));
    _transform->SetLocalPosition(p);
}

void LoopAnimTransformFloating::OnDisable() { _transform->SetLocalPosition(_startPos); }

void LoopAnimUIFloating::OnEnable() {
    // Needs an object whose transform is a RectTransform, as the cast otherwise gives null.
    _rectTransform = dynamic_cast<engine::RectTransform*>(transform());
    _originAnchoredPos = _rectTransform->anchoredPosition();
    if (!isRandomTimeOffset) return;
    timeOffset.x = engine::Random::Range(0.0f, cycleDuration.x);
    timeOffset.y = engine::Random::Range(0.0f, cycleDuration.y);
}

void LoopAnimUIFloating::Update() {
    using LoopAnimClock::FractionalPhase;
    const float t = LoopAnimClock::Now(isUseScaleTime);
    engine::Vector2 p = _originAnchoredPos;
    // Both durations must be nonzero, since the phase divides by them.
    p.x += positionCurveMul * positionCurveX.Evaluate(FractionalPhase(t, timeOffset.x, cycleDuration.x));
    p.y += positionCurveMul * positionCurveY.Evaluate(FractionalPhase(t, timeOffset.y, cycleDuration.y));
    _rectTransform->SetAnchoredPosition(p);
}

void LoopAnimUIFloating::OnDisable() { _rectTransform->SetAnchoredPosition(_originAnchoredPos); }

}  // namespace game
