#pragma once
// Sounds and haptic pulses for a dragged 2D body: at the pick, at the release (louder for a
// faster throw) and when it hits something (the pulse of the highest speed threshold passed).

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/physics/2d/Collision2D.h"
#include "platform/haptics/Haptics.h"
#include "toolkit/physic/DraggableRigidbody2D.h"
#include "toolkit/physic/DraggableRigidbody2DJoint.h"

namespace game {
namespace detail {

/// The settings and reactions both feedback components share; they differ in the drag they
/// follow and whether a hit sound takes a random pitch.
class DragFeedbackBase : public engine::Behaviour {
public:
    /// Optional: without it only the pulses play.
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::AudioClip> sfxStartDrag;
    float sfxStartDragVolumeScale = 1;
    engine::Ref<engine::AudioClip> sfxEndDrag;
    /// Volume by the body's speed after the release.
    engine::AnimationCurve sfxEndDragVolumeBySpeed = engine::AnimationCurve::Linear(0, 0, 1, 1);
    platform::HapticType hapticStartDrag = platform::HapticType::Selection;
    platform::HapticType hapticEndDrag = platform::HapticType::Selection;
    engine::Ref<engine::AudioClip> sfxCollide;
    /// Speed thresholds, each with the pulse at the same index of hapticCollides.
    std::vector<float> collideSpeedStartTriggerHaptics;
    std::vector<platform::HapticType> hapticCollides;
    /// Volume by collision speed.
    engine::AnimationCurve collideSpeedToVolumeMul = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float _lastCollideSpeedAtHitPoint = 0;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;

protected:
    void PlayStartDrag();
    void PlayEndDrag(const engine::Rigidbody2D* body);
    /// Sets the source's pitch before a hit sound; nothing by default.
    virtual void PitchForCollision() {}
};

}  // namespace detail

/// Follows a DraggableRigidbody2D; a hit sound takes a pitch drawn in sfxCollideRandomPitch,
/// which stays on the source for later sounds.
class DraggableObjectFeedback : public detail::DragFeedbackBase {
public:
    engine::Ref<DraggableRigidbody2D> box;
    engine::Vector2 sfxCollideRandomPitch{1, 1};

    void Start() override;
    void OnDestroy() override;

protected:
    void PitchForCollision() override;

private:
    void OnBoxStartDrag() { PlayStartDrag(); }
    void OnBoxEndDrag() { PlayEndDrag(box->Rb()); }
};

/// Follows a DraggableRigidbody2DJoint; the pitch is left alone.
class DraggableRigidbody2DJointFeedback : public detail::DragFeedbackBase {
public:
    engine::Ref<DraggableRigidbody2DJoint> draggableObject;

    void Start() override;
    void OnDestroy() override;

private:
    void OnJointStartDrag(DraggableRigidbody2DJoint*) { PlayStartDrag(); }
    void OnJointEndDrag(DraggableRigidbody2DJoint* drag) { PlayEndDrag(drag->Rb()); }
};

}  // namespace game
