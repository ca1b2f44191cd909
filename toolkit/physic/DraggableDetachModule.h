/*
 * A component that carries tuning values, references and drag state as public fields. Its only
 * code is a getter and a setter over one flag, and setting that flag starts no sound, pulse or
 * movement, so a caller that wants those has to cause them itself.
 */
#pragma once
// Settings for detaching a held object, kept for the templates that carry them. Only IsDetached
// is read and written; no behaviour reads the rest.

#include <cstdint>

#include "engine/audio/AudioClip.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/haptics/Haptics.h"

namespace game {

class DraggableDetachModule : public engine::Behaviour {
public:
    float distanceDragCauseDetach = 3;
    // A straight line from (0, 0) to (1, 1), so until it is edited the curve returns its input
    // within that range: 0.25 gives 0.25.
    engine::AnimationCurve distanceReduceRateByDragDistanceRatio = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float _realDistanceDragCauseDetach = 0;
    engine::AnimationCurve dragMoveBeforeDetach = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float positionLerpSpeed = 0.5f;
    platform::HapticType hapticDrag = platform::HapticType::SoftImpact;
    float deltaDistanceDragTriggerHaptic = 0.5f;
    engine::Ref<engine::AudioClip> sfxDetach;
    engine::Vector2 sfxDetachRandoPitch{0.9f, 1.1f};
    platform::HapticType hapticDetach = platform::HapticType::MediumImpact;
    int32_t numTouchCauseDetach = 3;
    float dragDistanceCauseDetach = 0.5f;
    engine::Ref<engine::Transform> shakeTransform;
    engine::Ref<engine::ParticleSystem> vfxDetach;
    engine::Ref<engine::SpriteRenderer> spriteRenderer;

    int32_t _numTouched = 0;
    bool _isDragging = false;
    bool _isDetached = false;
    engine::Vector3 _startDragPos;
    engine::Vector3 _startDragLocalPos;
    float _lastDistanceDragTriggerHaptic = 0;

    [[nodiscard]] bool IsDetached() const { return _isDetached; }
    // Works in both directions, so a detached object can be marked as attached again; the touch
    // count and the other state fields keep their values.
    void SetIsDetached(bool value) { _isDetached = value; }
};

}  // namespace game
