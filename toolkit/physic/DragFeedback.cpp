/*
 * Turns drag events and 2D collisions into one-shot sounds and haptic pulses. Each component
 * subscribes in Start to the drag it follows and unsubscribes in OnDestroy, and its handlers pass
 * on to the shared PlayStartDrag and PlayEndDrag. Hits come in through OnCollisionEnter2D, which
 * both components share apart from the pitch step.
 */
#include "toolkit/physic/DragFeedback.h"

#include "engine/math/Random.h"
#include "engine/physics/2d/Rigidbody2D.h"
#include "platform/core/Services.h"

namespace game {
namespace detail {

void DragFeedbackBase::PlayStartDrag() {
    if (audioSource) audioSource->PlayOneShot(sfxStartDrag.get(), sfxStartDragVolumeScale);
    platform::Services::haptics().Play(hapticStartDrag);
}

void DragFeedbackBase::PlayEndDrag(const engine::Rigidbody2D* body) {
    // The volume is read from the body's speed, so without a body the sound is skipped; the pulse
    // below plays either way.
    if (audioSource && body)
        audioSource->PlayOneShot(sfxEndDrag.get(), sfxEndDragVolumeBySpeed.Evaluate(body->velocity().magnitude()));
    platform::Services::haptics().Play(hapticEndDrag);
}

void DragFeedbackBase::OnCollisionEnter2D(const engine::Collision2D& collision) {
    engine::Vector2 velocity = collision.relativeVelocity;
    // Reading contact 0 needs at least one contact. Without one, or without a rigidbody, the
    // relative velocity is used as it is.
    if (collision.otherRigidbody && collision.contactCount() > 0)
        velocity += collision.otherRigidbody->GetPointVelocity(collision.GetContact(0).point);
    const float speed = velocity.magnitude();
    _lastCollideSpeedAtHitPoint = speed;
    if (audioSource) {
        // Must come before the shot, and stays inside the audioSource check because the override
        // writes to the source directly.
        PitchForCollision();
        audioSource->PlayOneShot(sfxCollide.get(), collideSpeedToVolumeMul.Evaluate(speed));
    }
    // From the highest threshold down: one pulse at most, a threshold without a pulse gives none.
    for (size_t i = collideSpeedStartTriggerHaptics.size(); i-- > 0;) {
        // The thresholds must be in ascending order for this search: with 2, 5 and 9, a speed of 6
        // skips 9 and plays the pulse at index 1. A speed equal to a threshold does not pass it.
        if (speed <= collideSpeedStartTriggerHaptics[i]) continue;
        if (i < hapticCollides.size()) platform::Services::haptics().Play(hapticCollides[i]);
        break;
    }
}

}  // namespace detail

void DraggableObjectFeedback::Start() {
    // The box must be assigned before Start runs.
    box->OnStartDrag.AddListener(engine::Action<>::Bind(this, &DraggableObjectFeedback::OnBoxStartDrag));
    box->OnEndDrag.AddListener(engine::Action<>::Bind(this, &DraggableObjectFeedback::OnBoxEndDrag));
}

// The drag may outlive this component; it must not call back into it then.
void DraggableObjectFeedback::OnDestroy() {
    if (!box) return;
    box->OnStartDrag.RemoveListener(engine::Action<>::Bind(this, &DraggableObjectFeedback::OnBoxStartDrag));
    box->OnEndDrag.RemoveListener(engine::Action<>::Bind(this, &DraggableObjectFeedback::OnBoxEndDrag));
}

void DraggableObjectFeedback::PitchForCollision() {
    audioSource->pitch = engine::Random::Range(sfxCollideRandomPitch.x, sfxCollideRandomPitch.y);
}

void DraggableRigidbody2DJointFeedback::Start() {
    using Listener = engine::Action<DraggableRigidbody2DJoint*>;
    draggableObject->OnStartDrag.AddListener(
        Listener::Bind(this, &DraggableRigidbody2DJointFeedback::OnJointStartDrag));
    draggableObject->OnEndDrag.AddListener(Listener::Bind(this, &DraggableRigidbody2DJointFeedback::OnJointEndDrag));
}

void DraggableRigidbody2DJointFeedback::OnDestroy() {
    if (!draggableObject) return;
    using Listener = engine::Action<DraggableRigidbody2DJoint*>;
    // Binds the same object and method as Start did, so that the removal matches the listener
    // added there.
    draggableObject->OnStartDrag.RemoveListener(
        Listener::Bind(this, &DraggableRigidbody2DJointFeedback::OnJointStartDrag));
    draggableObject->OnEndDrag.RemoveListener(Listener::Bind(this, &DraggableRigidbody2DJointFeedback::OnJointEndDrag));
}

}  // namespace game
