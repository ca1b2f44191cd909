/*
 * Reads a rest pose in Start, derives the held pose from it, and moves the nodes toward one or the
 * other in a coroutine. A pick or release stops the running tween and starts the opposite one from
 * wherever the nodes are. When the time is up, or the component is disabled, the pose is written
 * directly through Apply. The held pose is computed from the stored rest pose and not from the
 * present one, so repeated picks do not drift.
 */
#include "toolkit/physic/DraggableObjectEffectLiftShadow.h"

#include "engine/app/Time.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Waits.h"
#include "platform/core/Services.h"
#include "toolkit/extension/AudioSourceExtension.h"

namespace game {
namespace {
engine::Quaternion AboutZ(float degrees) { return engine::Quaternion::Euler(0, 0, degrees); }
}  // namespace

void DraggableObjectEffectLiftShadow::Start() {
    // Kept apart from _draggable, which may be set to another component, so OnDestroy unregisters
    // from the one that was listened to.
    _listened = gameObject()->GetComponent<DraggableObject>();
    if (_listened) {
        _listened->OnStartDrag.AddListener(engine::Action<>::Bind(this, &DraggableObjectEffectLiftShadow::OnStartDrag));
        _listened->OnEndDrag.AddListener(engine::Action<>::Bind(this, &DraggableObjectEffectLiftShadow::OnEndDrag));
    }
    _originPos = _liftTransform ? _liftTransform->localPosition() : engine::Vector3();
    // Read and later written as the local angle, so a turned parent does not add to it.
    _originAngle = _rotateTransform ? _rotateTransform->localEulerAngles().z : 0;
    // Without a node a neutral scale of 1 stands in, and Apply skips that node later.
    _originScale = _scaleTransform ? _scaleTransform->localScale() : engine::Vector3(1, 1, 1);
    _originShadowScale = _shadowTransform ? _shadowTransform->localScale() : engine::Vector3(1, 1, 1);
    _originShadowAlpha = _shadowRenderer ? _shadowRenderer->color.a : 1;
}

void DraggableObjectEffectLiftShadow::OnDestroy() {
    if (!_listened) return;
    _listened->OnStartDrag.RemoveListener(engine::Action<>::Bind(this, &DraggableObjectEffectLiftShadow::OnStartDrag));
    _listened->OnEndDrag.RemoveListener(engine::Action<>::Bind(this, &DraggableObjectEffectLiftShadow::OnEndDrag));
}

void DraggableObjectEffectLiftShadow::OnStartDrag() {
    // Two tweens at once would pull the same nodes toward different poses, so the old one is
    // stopped first.
    StopCoroutine(_corTween);
    _corTween = StartCoroutine(IETweenDrag());
    AudioSourceExtension::PlaySfx(_generalConfig.audioSource, _generalConfig.sfxPick.get(), 1, 0.2f);
    platform::Services::haptics().Play(_generalConfig.hapticPick);
}

void DraggableObjectEffectLiftShadow::OnEndDrag() {
    StopCoroutine(_corTween);
    _corTween = StartCoroutine(IETweenNormal());
    AudioSourceExtension::PlaySfx(_generalConfig.audioSource, _generalConfig.sfxRelease.get(), 1, 0.2f);
    platform::Services::haptics().Play(_generalConfig.hapticRelease);
}

// Finishes an interrupted tween by a jump, so the nodes are not left between two poses. An unset
// _draggable counts as not held.
void DraggableObjectEffectLiftShadow::OnDisable() {
    StopCoroutine(_corTween);
    _corTween = {};
    if (!started()) return;  // no rest pose read yet
    if (_draggable && _draggable->IsDragging()) SetDragImmediate();
    else SetNormalImmediate();
}

// Size and side are drawn separately. With the defaults, a ratio of 0.7 gives a tilt of 7 degrees:
// positive for a side draw of 0.6, negative for 0.4.
float DraggableObjectEffectLiftShadow::DrawTilt() const {
    const float ratio = engine::Random::Range(_generalConfig.minRotateRatio, 1.0f);
    const float side = engine::Random::value();
    const float tilt = ratio * _generalConfig.rotateOnDrag;
    return side > 0.5f ? tilt : -tilt;
}

DraggableObjectEffectLiftShadow::Pose DraggableObjectEffectLiftShadow::DragPose(float tilt) const {
    // The lift is added while scales and alpha are multiplied: with the defaults a rest height of
    // 2 becomes 2.5, and a shadow alpha of 0.6 becomes 0.
    return {_originPos + engine::Vector3(0, _generalConfig.liftHeightOnDrag, 0), _originAngle + tilt,
            _originScale * _generalConfig.scaleMulOnDrag, _originShadowScale * _generalConfig.shadowScaleMulOnDrag,
            _originShadowAlpha * _generalConfig.shadowAlphaMulOnDrag};
}

DraggableObjectEffectLiftShadow::Pose DraggableObjectEffectLiftShadow::RestPose() const {
    return {_originPos, _originAngle, _originScale, _originShadowScale, _originShadowAlpha};
}

void DraggableObjectEffectLiftShadow::Apply(const Pose& pose) {
    if (_liftTransform) _liftTransform->SetLocalPosition(pose.lift);
    if (_rotateTransform) _rotateTransform->SetLocalRotation(AboutZ(pose.angle));
    if (_scaleTransform) _scaleTransform->SetLocalScale(pose.scale);
    if (_shadowTransform) _shadowTransform->SetLocalScale(pose.shadowScale);
    if (_shadowRenderer) _shadowRenderer->color.a = pose.shadowAlpha;
}

void DraggableObjectEffectLiftShadow::SetDragImmediate() {
    Apply(DragPose(DrawTilt()));
    onSetDrag.Invoke();
}

void DraggableObjectEffectLiftShadow::SetNormalImmediate() {
    Apply(RestPose());
    onSetNormal.Invoke();
}

// Draws the tilt once, when called, and hands it over inside the target, so the steps of one tween
// turn toward the same angle.
engine::Routine DraggableObjectEffectLiftShadow::IETweenDrag() { return Tween(DragPose(DrawTilt()), true); }

engine::Routine DraggableObjectEffectLiftShadow::IETweenNormal() { return Tween(RestPose(), false); }

// The target is taken by value because the routine keeps using it across frames, after the
// caller's temporary is gone.
engine::Routine DraggableObjectEffectLiftShadow::Tween(Pose target, bool toDrag) {
    const float end = engine::Time::time() + _generalConfig.maxLerpDuration;
    // Starts from the sprite's own colour, so the easing changes the alpha and leaves the tint as
    // it was found.
    engine::Color shadowTarget = _shadowRenderer ? _shadowRenderer->color : engine::Color(0, 0, 0, 1);
    shadowTarget.a = target.shadowAlpha;
    for (;;) {
        // Tested before the step, so the tween's last write is the exact pose, and a duration of 0
        // jumps there without easing.
        if (engine::Time::time() >= end) {
            if (toDrag) {
                SetDragImmediate();
                // The tween keeps its own tilt, not the one the jump drew.
                if (_rotateTransform) _rotateTransform->SetLocalRotation(AboutZ(target.angle));
            } else {
                SetNormalImmediate();
            }
            _corTween = {};
            co_return;
        }
        // With lerpSpeed 0.5 and a frame of 0.02 s, t is 0.5 and half of the remaining gap is
        // closed. A frame of 0.05 s gives 1.25, which passes the target by a quarter of the gap; a
        // following shorter step pulls back.
        const float t = engine::Time::deltaTime() * 50 * _generalConfig.lerpSpeed;
        if (_liftTransform)
            _liftTransform->SetLocalPosition(
                engine::Vector3::LerpUnclamped(_liftTransform->localPosition(), target.lift, t));
        if (_rotateTransform)
            _rotateTransform->SetLocalRotation(
                engine::Quaternion::SlerpUnclamped(_rotateTransform->localRotation(), AboutZ(target.angle), t));
        if (_scaleTransform)
            _scaleTransform->SetLocalScale(
                engine::Vector3::LerpUnclamped(_scaleTransform->localScale(), target.scale, t));
        if (_shadowTransform)
            _shadowTransform->SetLocalScale(
                engine::Vector3::LerpUnclamped(_shadowTransform->localScale(), target.shadowScale, t));
        if (_shadowRenderer)
            _shadowRenderer->color = engine::Color::LerpUnclamped(_shadowRenderer->color, shadowTarget, t);
        (toDrag ? onTweenDrag : onTweenNormal).Invoke();
        co_await engine::NextFrame();
    }
}

}  // namespace game
