/*
 * Gives a rigid body's settings and motion one interface, whether or not its Box2D body exists
 * yet. Setters record the value in settings_ and pass it on when body_ is set; getters prefer the
 * live body. body_ is null from enabling until a sync makes it, and again after removal. Angles
 * are degrees here and radians in Box2D, and changes to type, position or enabling must also be
 * reported through TreeChanged.
 */
#include "engine/physics/2d/Rigidbody2D.h"

#include "engine/object/Transform.h"
#include "engine/physics/2d/Box2DConvert.h"
#include "engine/physics/2d/Physics2DWorld.h"

namespace engine {

// world_ is already null if the component was disabled or the world died first.
Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->Remove(this);
}

void Rigidbody2D::EngineEnable() { Physics2DWorld::Current().Add(this); }

void Rigidbody2D::EngineDisable() {
    if (world_) world_->Remove(this);
}

// Sync does nothing while the world is locked, so body_ may still be null afterwards and callers
// test it again.
void Rigidbody2D::EnsureBody() {
    // A body added this frame is made in Box2D at the next sync; forces must not wait for it.
    if (!body_ && world_) world_->Sync();
}

void Rigidbody2D::SetBodyType(RigidbodyType2D type) {
    if (settings_.bodyType == type) return;
    settings_.bodyType = type;
    if (body_) {
        // Box2D recomputes mass from the fixtures on a type change, so the set mass has to be
        // applied again.
        body_->SetType(ToB2(type));
        world_->TreeChanged();
        massDirty_ = true;
        world_->ApplyMass(*this);
    }
}

void Rigidbody2D::SetSimulated(bool value) {
    settings_.simulated = value;
    if (body_) {
        body_->SetEnabled(value);
        world_->TreeChanged();
    }
}

void Rigidbody2D::SetGravityScale(float scale) {
    settings_.gravityScale = scale;
    // Box2D does not wake a body for this, so a sleeping one feels the new scale only once
    // something wakes it.
    if (body_) body_->SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float kilograms) {
    // Zero, negative and NaN values all fail the comparison and become 0.0001, which keeps the
    // mass positive.
    settings_.mass = kilograms > 1e-4f ? kilograms : 1e-4f;
    massDirty_ = true;
    if (world_) world_->ApplyMass(*this);
}

void Rigidbody2D::SetDrag(float value) {
    settings_.drag = value;
    if (body_) body_->SetLinearDamping(value);
}

void Rigidbody2D::SetAngularDrag(float value) {
    settings_.angularDrag = value;
    if (body_) body_->SetAngularDamping(value);
}

Vector2 Rigidbody2D::velocity() const { return body_ ? FromB2(body_->GetLinearVelocity()) : settings_.velocity; }

void Rigidbody2D::SetVelocity(Vector2 value) {
    settings_.velocity = value;
    if (body_) body_->SetLinearVelocity(ToB2(value));
}

float Rigidbody2D::angularVelocity() const {
    return body_ ? body_->GetAngularVelocity() * kDegreesPerRadian : settings_.angularVelocity;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    settings_.angularVelocity = degreesPerSecond;
    if (body_) body_->SetAngularVelocity(degreesPerSecond * kRadiansPerDegree);
}

void Rigidbody2D::SetConstraints(RigidbodyConstraints2D value) {
    settings_.constraints = value;
    if (body_) {
        // Frozen axes are held where the body is now; AfterStep returns it to this point.
        frozenPosition_ = FromB2(body_->GetPosition());
        ApplyFixedRotation();
    }
}

// Changes only the rotation flag, so frozen position axes stay frozen.
void Rigidbody2D::SetFreezeRotation(bool value) {
    const auto bits = static_cast<int32_t>(settings_.constraints);
    const auto flag = static_cast<int32_t>(RigidbodyConstraints2D::FreezeRotation);
    SetConstraints(static_cast<RigidbodyConstraints2D>(value ? bits | flag : bits & ~flag));
}

// Needs body_ to be set. When the flag changes, Box2D also stops the spin and recomputes the mass.
void Rigidbody2D::ApplyFixedRotation() {
    body_->SetFixedRotation(freezeRotation());
    // Box2D drops the inertia of a fixed body; ours must come back when the lock is lifted.
    massDirty_ = true;
    if (world_) world_->ApplyMass(*this);
}

Vector2 Rigidbody2D::centerOfMass() const {
    if (body_) return FromB2(body_->GetLocalCenter());
    return settings_.centerOfMass.value_or(Vector2::zero());
}

void Rigidbody2D::SetCenterOfMass(Vector2 local) {
    settings_.centerOfMass = local;
    massDirty_ = true;
    if (world_) world_->ApplyMass(*this);
}

Vector2 Rigidbody2D::worldCenterOfMass() const {
    if (body_) return FromB2(body_->GetWorldCenter());
    return transform()->TransformPoint(Vector3(centerOfMass().x, centerOfMass().y, 0));
}

// Box2D's value is about the body's origin; taking off the centre's share gives it about the
// centre of mass. Inertia 5 with mass 2 and centre (1, 0) gives 3.
float Rigidbody2D::inertia() const {
    if (!body_) return 0;
    const b2Vec2 c = body_->GetLocalCenter();
    return body_->GetInertia() - body_->GetMass() * b2Dot(c, c);
}

Vector2 Rigidbody2D::position() const {
    if (body_) return FromB2(body_->GetPosition());
    const Vector3 p = transform()->position();
    return {p.x, p.y};
}

// The body's angle is not wrapped and may read 450 after a turn and a quarter; the transform
// fallback stays within -180 to 180.
float Rigidbody2D::rotation() const {
    if (body_) return body_->GetAngle() * kDegreesPerRadian;
    const Vector3 right = transform()->right();
    return std::atan2(right.y, right.x) * kDegreesPerRadian;
}

void Rigidbody2D::SetPosition(Vector2 value) {
    if (!body_) {
        const Vector3 p = transform()->position();
        transform()->SetPosition({value.x, value.y, p.z});
        return;
    }
    body_->SetTransform(ToB2(value), body_->GetAngle());
    world_->TreeChanged();
    // Without this, AfterStep would pull a body with frozen axes back to its old place. The
    // transform itself follows in WriteBack.
    frozenPosition_ = value;
}

void Rigidbody2D::SetRotation(float degrees) {
    if (!body_) {
        transform()->SetRotation(Quaternion::Euler(0, 0, degrees));
        return;
    }
    body_->SetTransform(body_->GetPosition(), degrees * kRadiansPerDegree);
    world_->TreeChanged();
}

// Only records the target, so the last call before a step wins; BeforeStep uses it and AfterStep
// clears it.
void Rigidbody2D::MovePosition(Vector2 position) { movePosition_ = position; }

// The target is not wrapped: from 350 degrees, 370 turns 20 forward but 10 turns 340 back.
void Rigidbody2D::MoveRotation(float degrees) { moveRotation_ = degrees * kRadiansPerDegree; }

// A force acts over the next step, an impulse at once: on mass 2, a force of 10 for 0.02 seconds
// adds 0.1 to the speed, an impulse of 10 adds 5. If the body cannot be made yet, the call is
// dropped.
void Rigidbody2D::AddForce(Vector2 force, ForceMode2D mode) {
    EnsureBody();
    if (!body_) return;
    if (mode == ForceMode2D::Force) body_->ApplyForceToCenter(ToB2(force), true);
    else body_->ApplyLinearImpulseToCenter(ToB2(force), true);
}

// Away from the centre of mass this also changes the spin.
void Rigidbody2D::AddForceAtPosition(Vector2 force, Vector2 worldPoint, ForceMode2D mode) {
    EnsureBody();
    if (!body_) return;
    if (mode == ForceMode2D::Force) body_->ApplyForce(ToB2(force), ToB2(worldPoint), true);
    else body_->ApplyLinearImpulse(ToB2(force), ToB2(worldPoint), true);
}

void Rigidbody2D::AddTorque(float torque, ForceMode2D mode) {
    EnsureBody();
    if (!body_) return;
    if (mode == ForceMode2D::Force) body_->ApplyTorque(torque, true);
    else body_->ApplyAngularImpulse(torque, true);
}

// Adds the part due to spin at that point; without a body only the stored linear velocity is
// returned.
Vector2 Rigidbody2D::GetPointVelocity(Vector2 worldPoint) const {
    if (!body_) return settings_.velocity;
    return FromB2(body_->GetLinearVelocityFromWorldPoint(ToB2(worldPoint)));
}

void Rigidbody2D::Sleep() {
    EnsureBody();
    // Putting a body to sleep in Box2D also clears its velocities and pending forces.
    if (body_) body_->SetAwake(false);
}

void Rigidbody2D::WakeUp() {
    EnsureBody();
    if (body_) body_->SetAwake(true);
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }

}  // namespace engine
