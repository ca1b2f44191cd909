#pragma once
// Floating: the local position (or an interface element's anchored position) moved in x and y
// by curves over a repeating cycle from an anchor read at enable, which disabling puts back.
// Fractional phase.

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/RectTransform.h"

namespace game {

/// x = anchor x + positionCurveMul · positionCurveX(phase x); y likewise; z stays.
class LoopAnimTransformFloating : public engine::Behaviour {
public:
    /// Seconds per cycle, both axes.
    float cycleDuration = 1;
    float positionCurveMul = 1;
    engine::AnimationCurve positionCurveX = engine::AnimationCurve::Constant(0, 1, 0);
    engine::AnimationCurve positionCurveY = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    /// The game clock when set, else real time.
    bool isUseScaleTime = false;
    /// Draws both offsets anew in 0..cycleDuration whenever the anchor is taken.
    bool isRandomTimeOffset = false;
    /// Seconds added to the clock, per axis.
    engine::Vector2 timeOffset;

    engine::Ref<engine::Transform> _transform;
    engine::Vector3 _startPos;

    /// Takes the present local position as the anchor (enabling does this too).
    void ResetFloatingAnchor();

    void OnEnable() override { ResetFloatingAnchor(); }
    void Update() override;
    void OnDisable() override;
};

/// The same on the anchored position of an interface element, each axis with its own cycle.
class LoopAnimUIFloating : public engine::Behaviour {
public:
    engine::Vector2 cycleDuration{1, 1};
    float positionCurveMul = 1;
    engine::AnimationCurve positionCurveX;
    engine::AnimationCurve positionCurveY;
    bool isUseScaleTime = false;
    /// Draws each axis's offset anew in 0..that axis's duration at every enable.
    bool isRandomTimeOffset = false;
    engine::Vector2 timeOffset;

    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Vector2 _originAnchoredPos;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
};

}  // namespace game
