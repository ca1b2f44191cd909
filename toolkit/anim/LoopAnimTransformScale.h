#pragma once
// Pulsing scales: the local scale driven by curves over a repeating cycle, written absolutely
// each frame; disabling puts back the scale read at enable.

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace game {

/// Uniform scale (c, c, c) with c = scaleCurve(phase): the curve is the scale itself, not a
/// factor of the remembered one. Fractional phase.
class LoopAnimTransformScale : public engine::Behaviour {
public:
    /// Seconds per cycle.
    float cycleDuration = 1;
    engine::AnimationCurve scaleCurve;
    /// The game clock when set, else real time.
    bool isUseScaleTime = false;
    /// Seconds added to the clock.
    float timeOffset = 0;

    engine::Ref<engine::Transform> _transform;
    engine::Vector3 _originScale;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

/// Each axis = remembered scale · its curve at that axis's own (wrapped) cycle.
class LoopAnimTransformScaleSeparatedAxis : public engine::Behaviour {
public:
    bool isUseScaleTime = false;
    engine::Vector3 cycleDuration{1, 1, 1};
    engine::AnimationCurve curveX, curveY, curveZ;
    /// Draws each axis's offset anew in 0..its duration at every enable.
    bool isRandomOffset = false;
    engine::Vector3 timeOffset;

    engine::Ref<engine::Transform> _transform;
    engine::Vector3 _originScale;
    engine::Vector3 _targetScale;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace game
