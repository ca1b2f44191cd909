/*
 * Holds the steps the 2D drags have in common: preparing a target joint at the pick, turning the
 * body while it is held, and restoring it at the release. The caller owns the joint reference and
 * the saved settings and passes them in. The turn runs as a routine on physics steps and asks the
 * caller's predicate whether the drag is still on.
 */
#include "toolkit/physic/Rigidbody2DDrag.h"

#include <algorithm>

#include "engine/app/Time.h"
#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"
#include "engine/routine/Waits.h"

namespace game::Rigidbody2DDrag {

float ShorterTurn(float from, float to) {
    // Repeat wraps the difference into 0 to 360, and the upper half is then taken the other way
    // round. From 350 to 10 it is 20; from 10 to 350 it is 340, hence -20.
    const float turn = engine::Mathf::Repeat(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

engine::Vector2 ReleaseVelocity(engine::Vector2 velocity, float multiplier, float maxSpeed) {
    velocity *= multiplier;
    // The limit applies after the factor: speed 10 with factor 2 and limit 15 leaves at 15.
    return maxSpeed > 0 ? engine::Vector2::ClampMagnitude(velocity, maxSpeed) : velocity;
}

engine::TargetJoint2D* PrepareTargetJoint(engine::Ref<engine::TargetJoint2D>& joint, engine::GameObject& owner,
                                          engine::Vector2 pick, float maxForce, float dampingRatio, float frequency) {
    if (!joint) {
        joint = owner.AddComponent<engine::TargetJoint2D>();
        joint->SetAutoConfigureTarget(false);
    }
    joint->target = pick;
    // The anchor is the same spot as the target, in the owner's local space, so the joint has
    // nothing to pull until the target moves.
    joint->anchor = engine::Vector2(owner.transform()->InverseTransformPoint(pick));
    joint->maxForce = maxForce;
    joint->dampingRatio = dampingRatio;
    joint->frequency = frequency;
    joint->SetEnabled(true);
    return joint.get();
}

void RestoreOnRelease(engine::Rigidbody2D& body, float gravityScale, engine::Joint2D* joint, bool freezeRotation,
                      float velocityMultiplier, float maxSpeed) {
    body.SetGravityScale(gravityScale);
    if (joint) joint->SetEnabled(false);
    body.SetFreezeRotation(freezeRotation);
    body.SetVelocity(ReleaseVelocity(body.velocity(), velocityMultiplier, maxSpeed));
}

// The body reference, curve and predicate are taken by value because the routine outlives the
// call, and its frame keeps its own copies.
engine::Routine IERotateToSpecificAngle(engine::Ref<engine::Rigidbody2D> body, float angle, float duration,
                                        engine::AnimationCurve ease, std::function<bool()> isDragging) {
    const float start = engine::Time::fixedTime();
    const float from = body->rotation();
    const float turn = ShorterTurn(from, angle);
    for (;;) {
        co_await engine::FixedStep();
        const float elapsed = engine::Time::fixedTime() - start;
        // Tested after each wait, since the drag may have ended or the body gone meanwhile. A
        // duration of 0 or less ends here on the first step, before the division below.
        if (!isDragging() || !body || elapsed >= duration) co_return;
        const float e = std::clamp(ease.Evaluate(elapsed / duration), 0.0f, 1.0f);
        // Measured from the starting angle, not the current one, so errors do not add up: from 350
        // with a turn of 20, an eased value of 0.5 asks for 360.
        body->MoveRotation(from + turn * e);
    }
}

}  // namespace game::Rigidbody2DDrag
