/*
 * Drives the local scale from curves, in two ways that agree only where the remembered scale is 1:
 * one writes the curve value as the scale, the other multiplies the remembered scale by it. Both
 * store the scale at enable, and OnDisable relies on that.
 */
#include "toolkit/anim/LoopAnimTransformScale.h"

#include "engine/math/Random.h"
#include "toolkit/anim/LoopAnimClock.h"

namespace game {

void LoopAnimTransformScale::OnEnable() {
    _transform = transform();
    _originScale = _transform->localScale();
}

void LoopAnimTransformScale::Update() {
    const float c = scaleCurve.Evaluate(
        LoopAnimClock::FractionalPhase(LoopAnimClock::Now(isUseScaleTime), timeOffset, cycleDuration));
    // The remembered scale plays no part here: an object of scale 2 at curve value 1.5 shows at
    // 1.5.
    _transform->SetLocalScale({c, c, c});
}

void LoopAnimTransformScale::OnDisable() { _transform->SetLocalScale(_originScale); }

void LoopAnimTransformScaleSeparatedAxis::OnEnable() {
    _transform = transform();
    _originScale = _transform->localScale();
    if (!isRandomOffset) return;
    timeOffset.x = engine::Random::Range(0.0f, cycleDuration.x);
    timeOffset.y = engine::Random::Range(0.0f, cycleDuration.y);
    timeOffset.z = engine::Random::Range(0.0f, cycleDuration.z);
}

void LoopAnimTransformScaleSeparatedAxis::Update() {
    using LoopAnimClock::WrappedPhase;
    const float t = LoopAnimClock::Now(isUseScaleTime);
    // Here scale 2 at curve value 1.5 gives 3, and an axis remembered as 0 stays 0.
    _targetScale = {_originScale.x * curveX.Evaluate(WrappedPhase(t, timeOffset.x, cycleDuration.x)),
                    _originScale.y * curveY.Evaluate(WrappedPhase(t, timeOffset.y, cycleDuration.y)),
                    _originScale.z * curveZ.Evaluate(WrappedPhase(t, timeOffset.z, cycleDuration.z))};
    _transform->SetLocalScale(_targetScale);
}

void LoopAnimTransformScaleSeparatedAxis::OnDisable() { _transform->SetLocalScale(_originScale); }

}  // namespace game
