/*
 * Keeps a body's settings and mirrors them into Bullet while body_ exists. Setters store the value
 * first, so it survives while there is no Bullet body; getters prefer the live body and fall back
 * to the stored value or the transform. The world creates and takes away body_, so each direct
 * Bullet call here checks it first.
 */
#include "engine/physics/3d/Rigidbody.h"

#include "engine/object/Transform.h"
#include "engine/physics/3d/BulletConvert.h"
#include "engine/physics/3d/Physics3DWorld.h"

namespace engine {

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    // world_ is already null if the body was removed earlier or the world was destroyed first.
    if (world_) world_->Remove(this);
}

void Rigidbody::EngineEnable() { Physics3DWorld::Current().Add(this); }

void Rigidbody::EngineDisable() {
    if (world_) world_->Remove(this);
}

void Rigidbody::SetIsKinematic(bool value) {
    if (settings_.isKinematic == value) return;
    settings_.isKinematic = value;
    // Bullet sorts bodies by kind when they join; the body joins anew at the next sync.
    compoundDirty_ = true;
}

void Rigidbody::SetUseGravity(bool value) {
    settings_.useGravity = value;
    if (world_) world_->ApplyBodySettings(*this);
}

void Rigidbody::SetMass(float kilograms) {
    // Bullet treats zero mass as immovable, so zero, negative and NaN values all become 0.0001.
    settings_.mass = kilograms > 1e-4f ? kilograms : 1e-4f;
    if (world_) world_->ApplyBodySettings(*this);
}

void Rigidbody::SetDrag(float value) {
    // Stored as given; a negative drag counts as 0 only when applied.
    settings_.drag = value;
    if (world_) world_->ApplyBodySettings(*this);
}

void Rigidbody::SetAngularDrag(float value) {
    settings_.angularDrag = value;
    if (world_) world_->ApplyBodySettings(*this);
}

void Rigidbody::SetConstraints(RigidbodyConstraints value) {
    settings_.constraints = value;
    if (world_) world_->ApplyBodySettings(*this);
}

Vector3 Rigidbody::velocity() const { return body_ ? FromBt(body_->getLinearVelocity()) : settings_.velocity; }

void Rigidbody::SetVelocity(Vector3 value) {
    settings_.velocity = value;
    if (body_) {
        body_->setLinearVelocity(ToBt(value));
        // Bullet doesn't move sleeping bodies, so a new velocity would have no effect without
        // waking it.
        body_->activate(true);
    }
}

Vector3 Rigidbody::angularVelocity() const {
    return body_ ? FromBt(body_->getAngularVelocity()) : settings_.angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vector3 value) {
    settings_.angularVelocity = value;
    if (body_) {
        body_->setAngularVelocity(ToBt(value));
        body_->activate(true);
    }
}

Vector3 Rigidbody::position() const {
    return body_ ? FromBt(body_->getWorldTransform().getOrigin()) : transform()->position();
}

Quaternion Rigidbody::rotation() const {
    return body_ ? FromBt(body_->getWorldTransform().getRotation()) : transform()->rotation();
}

void Rigidbody::SetPosition(Vector3 value) {
    if (!body_) {
        transform()->SetPosition(value);
        return;
    }
    btTransform xf = body_->getWorldTransform();
    xf.setOrigin(ToBt(value));
    // All three poses must agree: Bullet writes the motion state from the interpolation pose, and
    // reads a kinematic body's pose back from the motion state. Velocity is untouched.
    body_->setWorldTransform(xf);
    body_->setInterpolationWorldTransform(xf);
    motion_->setWorldTransform(xf);
    body_->activate(true);
}

void Rigidbody::SetRotation(Quaternion value) {
    if (!body_) {
        transform()->SetRotation(value);
        return;
    }
    btTransform xf = body_->getWorldTransform();
    xf.setRotation(ToBt(value));
    body_->setWorldTransform(xf);
    body_->setInterpolationWorldTransform(xf);
    motion_->setWorldTransform(xf);
    body_->activate(true);
}

// Only recorded here; BeforeStep() consumes it, and a later call before then replaces it.
void Rigidbody::MovePosition(Vector3 position) { movePosition_ = position; }

void Rigidbody::MoveRotation(Quaternion rotation) { moveRotation_ = rotation; }

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    // Without a body the force is dropped, not saved for later.
    if (!body_ || settings_.isKinematic) return;
    const btVector3 f = ToBt(force);
    switch (mode) {
    case ForceMode::Force:
        body_->applyCentralForce(f);
        break;
    case ForceMode::Acceleration:
        // Multiplying by mass cancels Bullet's division: an acceleration of 3 on mass 2 applies a
        // force of 6.
        body_->applyCentralForce(f * settings_.mass);
        break;
    case ForceMode::Impulse:
        body_->applyCentralImpulse(f);
        break;
    case ForceMode::VelocityChange:
        // Setting velocity bypasses the linear factor that Bullet applies to forces and impulses,
        // so it is multiplied in here to respect frozen axes.
        body_->setLinearVelocity(body_->getLinearVelocity() + f * body_->getLinearFactor());
        break;
    }
    body_->activate(true);
}

void Rigidbody::Sleep() {
    if (body_ && !settings_.isKinematic) body_->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (body_) body_->activate(true);
}

// A body not yet built, or disabled, counts as sleeping.
bool Rigidbody::IsSleeping() const { return !body_ || !body_->isActive(); }

}  // namespace engine
