#pragma once
// While its object is held: lifts, tilts and enlarges it and shrinks and fades its shadow, with a
// tween each way that ends on the exact pose. On the game clock. Missing nodes, shadow sprite
// and sound source are skipped.

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Delegate.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/routine/Routine.h"
#include "platform/haptics/Haptics.h"
#include "toolkit/physic/DraggableObject.h"

namespace game {

class DraggableObjectEffectLiftShadow : public engine::Behaviour {
public:
    struct GeneralConfig {
        /// Share of the way per frame is frame time × 50 × lerpSpeed, not limited (it overshoots
        /// at low frame rates; the end pose is still exact).
        float lerpSpeed = 0.5f;
        /// Seconds of each tween.
        float maxLerpDuration = 1;
        /// Local upward lift of the lift node while held.
        float liftHeightOnDrag = 0.5f;
        float scaleMulOnDrag = 1.05f;
        /// Largest tilt, degrees; each pick tilts by a share in minRotateRatio..1 of it, either way.
        float rotateOnDrag = 10;
        float minRotateRatio = 0.5f;
        float shadowScaleMulOnDrag = 0.5f;
        float shadowAlphaMulOnDrag = 0;
        engine::Ref<engine::AudioSource> audioSource;
        engine::Ref<engine::AudioClip> sfxPick;
        platform::HapticType hapticPick = platform::HapticType::None;
        engine::Ref<engine::AudioClip> sfxRelease;
        platform::HapticType hapticRelease = platform::HapticType::None;
    };

    /// The drag whose state a disable reads; the one on this object drives the tweens.
    engine::Ref<DraggableObject> _draggable;
    engine::Ref<engine::Transform> _liftTransform;
    engine::Ref<engine::Transform> _scaleTransform;
    engine::Ref<engine::Transform> _rotateTransform;
    engine::Ref<engine::SpriteRenderer> _shadowRenderer;
    engine::Ref<engine::Transform> _shadowTransform;
    GeneralConfig _generalConfig;
    /// The rest pose, read on the first frame; the angle is the rotate node's local z angle.
    engine::Vector3 _originPos;
    float _originAngle = 0;
    engine::Vector3 _originScale{1, 1, 1};
    engine::Vector3 _originShadowScale{1, 1, 1};
    float _originShadowAlpha = 1;
    /// After every tween step, and after each jump (also at the end of each tween).
    engine::MulticastAction<> onTweenDrag;
    engine::MulticastAction<> onTweenNormal;
    engine::MulticastAction<> onSetDrag;
    engine::MulticastAction<> onSetNormal;
    /// The running tween, or none.
    engine::Coroutine _corTween;

    void OnStartDrag();
    void OnEndDrag();
    [[nodiscard]] engine::Routine IETweenDrag();
    [[nodiscard]] engine::Routine IETweenNormal();
    /// The held pose at once, with a newly drawn tilt.
    void SetDragImmediate();
    void SetNormalImmediate();

    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct Pose {
        engine::Vector3 lift;
        float angle = 0;
        engine::Vector3 scale;
        engine::Vector3 shadowScale;
        float shadowAlpha = 1;
    };
    [[nodiscard]] float DrawTilt() const;
    [[nodiscard]] Pose DragPose(float tilt) const;
    [[nodiscard]] Pose RestPose() const;
    void Apply(const Pose& pose);
    engine::Routine Tween(Pose target, bool toDrag);
    engine::Ref<DraggableObject> _listened;
};

}  // namespace game
