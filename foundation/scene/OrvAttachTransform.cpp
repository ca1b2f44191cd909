/*
 * Moves the attacher toward the target once per LateUpdate. The check for a lost target comes
 * first, then position, rotation and scale are handled independently: each forms a goal, returns
 * early when it is near enough, and otherwise snaps or steps toward it. The Sync methods are
 * public and can be called on their own, so each checks the target and resolves the attacher
 * again.
 */
#include "foundation/scene/OrvAttachTransform.h"

#include "engine/app/Screen.h"
#include "engine/app/Time.h"
#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"

namespace game {
namespace {

// With a 0.02 s frame and speed 5, a tenth of the gap closes. The cap at 1 keeps a long frame from
// overshooting the goal.
float StepFraction(float speed) { return engine::Mathf::Clamp(engine::Time::deltaTime() * speed, 0.f, 1.f); }

float Toward(float current, float goal, float speed) {
    return speed == 0 ? goal : current + (goal - current) * StepFraction(speed);
}

engine::Vector3 Toward(engine::Vector3 current, engine::Vector3 goal, float speed) {
    return {Toward(current.x, goal.x, speed), Toward(current.y, goal.y, speed), Toward(current.z, goal.z, speed)};
}

}  // namespace

engine::Transform* OrvAttachTransform::Attacher() {
    if (!attacher) attacher = transform();
    return attacher.get();
}

void OrvAttachTransform::LateUpdate() {
    // Comes before the plain null check, so with the flag set a missing target counts as gone and
    // deactivates an attacher that is set; without the flag, following merely pauses.
    if (disableOnTargetGone && (!target || !target->gameObject()->activeInHierarchy())) {
        if (attacher) attacher->gameObject()->SetActive(false);
        return;
    }
    if (!target) return;
    Attacher();
    if (position) SyncPos(lerpSpeedPos);
    if (rotation) SyncRot(lerpSpeedRot);
    if (scale) SyncScale(lerpSpeedScale);
}

void OrvAttachTransform::SyncPos(float speed) {
    if (!target) return;
    engine::Transform* self = Attacher();
    engine::Vector3 goal = useLocal ? target->localPosition() : target->position();
    if (!useLocal && stayInScreen) {
        // -1 means not taken yet. The values are shared by all instances, so a later change of
        // screen size does not alter the limits. A width of 1080 gives 540, hence a limit of
        // 539.2.
        if (screenHalfWidth < 0) {
            screenHalfWidth = engine::Screen::width() / 2;
            screenHalfHeight = engine::Screen::height() / 2;
        }
        const auto w = static_cast<float>(screenHalfWidth) - 0.8f;
        const auto h = static_cast<float>(screenHalfHeight) - 0.8f;
        goal = {engine::Mathf::Clamp(goal.x, -w, w), engine::Mathf::Clamp(goal.y, -h, h), 0};
    }
    // Added after the clamp, so the offset can carry the goal past the screen limits, and it alone
    // sets z there.
    goal += offsetPos;
    engine::Vector3 current = useLocal ? self->localPosition() : self->position();
    // Compares squared lengths: 1e-10 is a distance of 0.00001.
    if ((current - goal).sqrMagnitude() < 1e-10f) return;
    if (!posXonly && !posYonly) {
        current = Toward(current, goal, speed);
    } else if (posYonly && current.y != goal.y) {
        // One coordinate per frame: y is brought to the goal before x moves.
        current.y = Toward(current.y, goal.y, speed);
    } else if (posXonly && current.x != goal.x) {
        current.x = Toward(current.x, goal.x, speed);
    } else {
        // Reached when the permitted axis already matches and only another one differs; that gap
        // is left as it is.
        return;
    }
    if (useLocal) self->SetLocalPosition(current);
    else self->SetPosition(current);
}

void OrvAttachTransform::SyncRot(float speed) {
    if (!target) return;
    engine::Transform* self = Attacher();
    // The dot product of equal unit quaternions is 1; this threshold skips differences below
    // roughly 0.16 degrees.
    if (engine::Quaternion::Dot(target->rotation(), self->rotation()) > 0.999999f) return;
    const engine::Quaternion goal = useLocal ? target->localRotation() : target->rotation();
    const engine::Quaternion current = useLocal ? self->localRotation() : self->rotation();
    // Lerp mixes the components and shortens the quaternion, so it is brought back to unit length
    // before use.
    const engine::Quaternion next =
        speed == 0 ? goal : engine::Quaternion::Lerp(current, goal, StepFraction(speed)).normalized();
    if (useLocal) self->SetLocalRotation(next);
    else self->SetRotation(next);
}

void OrvAttachTransform::SyncScale(float speed) {
    if (!target) return;
    engine::Transform* self = Attacher();
    // Local scale is used whatever useLocal says, so under differently scaled parents the world
    // sizes differ.
    const engine::Vector3 goal = target->localScale();
    if ((self->localScale() - goal).sqrMagnitude() < 1e-10f) return;
    self->SetLocalScale(Toward(self->localScale(), goal, speed));
}

}  // namespace game
