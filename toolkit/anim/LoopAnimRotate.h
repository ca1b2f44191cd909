#pragma once
// Idle wobbles: the local rotation driven by curves over a repeating cycle, written absolutely
// each frame from the rotation read at enable, which disabling puts back.

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace game {

/// Turns about z: z = remembered z + curveRotate(phase) · multiplier; x and y stay as read.
class LoopAnimRotate : public engine::Behaviour {
public:
    /// The game clock when set, else real time.
    bool isUseScaleTime = false;
    /// Seconds per cycle.
    float cycleDuration = 1;
    float multiplier = 1;
    /// Degrees over the cycle's phase, 0..1.
    engine::AnimationCurve curveRotate;
    /// Seconds added to the clock; a negative value is replaced at enable by a draw in
    /// 0..cycleDuration, kept for later enables.
    float timeOffset = -1;

    engine::Ref<engine::Transform> _transform;
    float _originEulerZ = 0;
    engine::Vector3 _targetEuler;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

/// Each local Euler angle = remembered angle + its curve at that axis's own cycle.
class LoopAnimRotateSeparatedAxis : public engine::Behaviour {
public:
    bool isUseScaleTime = false;
    /// Seconds per cycle, per axis.
    engine::Vector3 cycleDuration{1, 1, 1};
    engine::AnimationCurve curveX, curveY, curveZ;
    /// Draws each axis's offset anew in 0..its duration at every enable.
    bool isRandomOffset = false;
    engine::Vector3 timeOffset;

    engine::Ref<engine::Transform> _transform;
    engine::Vector3 _originEuler;
    engine::Vector3 _targetEuler;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace game
