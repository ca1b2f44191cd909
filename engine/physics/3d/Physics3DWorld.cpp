/*
 * Owns the Bullet world and advances it once per fixed step. Components register as raw pointers,
 * and adding one only records it; Sync() later brings Bullet in line, while removal takes the
 * Bullet parts down. Step() syncs, applies requested moves, simulates, writes poses to the
 * transforms and only then delivers contact messages, so handlers see the new poses. Handlers may
 * remove components during delivery, so locked() makes such removals park Bullet bodies in
 * graveyard_ until the queue is empty.
 */
#include "engine/physics/3d/Physics3DWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/3d/BulletConvert.h"
#include "engine/physics/3d/Collider.h"
#include "engine/physics/3d/ConfigurableJoint.h"
#include "engine/physics/3d/Physics.h"
#include "engine/physics/3d/Physics3DCallbacks.h"
#include "engine/physics/3d/Rigidbody.h"

namespace engine {
namespace {

// What the pair filter needs to know about one side. A null owner rules the pair out; dynamic
// stays false for static colliders and kinematic bodies.
struct ObjectInfo {
    const GameObject* owner = nullptr;
    bool body = false;
    bool dynamic = false;
    bool trigger = false;
};

}  // namespace

Physics3DWorld::Physics3DWorld() : callbacks_(std::make_unique<Callbacks>()) {
    // Bullet keeps these raw pointers, so callbacks_ must outlive world_; declaring it first in
    // the class ensures that.
    world_ = std::make_unique<btDiscreteDynamicsWorld>(&callbacks_->dispatcher, &callbacks_->broadphase,
                                                       &callbacks_->solver, &callbacks_->configuration);
    world_->getPairCache()->setOverlapFilterCallback(&callbacks_->filter);
    gravity_ = Physics::gravity;
    world_->setGravity(ToBt(gravity_));
    hook_ = App::Current().AddHook(FramePhase::FixedStep, 10, [this] { Step(Time::fixedDeltaTime()); });
}

Physics3DWorld::~Physics3DWorld() {
    // The hook's lambda holds this, so it has to go before anything is torn down.
    if (App* app = App::TryCurrent()) app->RemoveHook(hook_);
    // Constraints refer to bodies, so joints are released before any body is destroyed. Clearing
    // each world_ makes a component's later Remove a no-op.
    for (ConfigurableJoint* j : joints_) ReleaseJoint(*j);
    for (ConfigurableJoint* j : joints_) j->world_ = nullptr;
    // Components that outlive the world must not reach into it.
    for (Collider* c : colliders_) {
        if (c->object_) world_->removeCollisionObject(c->object_.get());
        c->object_.reset();
        c->world_ = nullptr;
        c->body_ = nullptr;
        c->built_ = false;
    }
    for (Rigidbody* rb : bodies_) {
        if (rb->body_) world_->removeRigidBody(rb->body_.get());
        rb->body_.reset();
        rb->world_ = nullptr;
    }
    FlushGraveyard();
}

Physics3DWorld& Physics3DWorld::Current() { return App::Current().Service<Physics3DWorld>(); }

Physics3DWorld* Physics3DWorld::Find() {
    App* app = App::TryCurrent();
    return app ? app->FindService<Physics3DWorld>() : nullptr;
}

// Delivery counts as well as the simulation, including a delivery started by Remove(Collider*)
// outside a step.
bool Physics3DWorld::locked() const { return stepping_ || dispatcher_.dispatching(); }

void Physics3DWorld::Step(float seconds) {
    if (locked() || seconds <= 0) return;
    Sync();
    BeforeStep();
    stepping_ = true;
    // With zero substeps allowed, Bullet advances once by exactly `seconds` instead of splitting
    // the time into its own fixed steps and interpolating.
    world_->stepSimulation(seconds, 0);
    stepping_ = false;
    AfterStep();
    GatherTouches();
    QueueContactEvents();
    dispatcher_.Dispatch();
    // Has to follow Dispatch(): bodies removed by handlers were parked during delivery.
    FlushGraveyard();
}

void Physics3DWorld::BeforeStep() {
    for (Rigidbody* rb : bodies_) {
        btRigidBody* b = rb->body_.get();
        if (!b) continue;
        rb->preStepVelocity_ = FromBt(b->getLinearVelocity());
        if (!rb->movePosition_ && !rb->moveRotation_) continue;
        // Starting from the current pose lets a request for position alone keep the rotation, and
        // the reverse. Clearing both requests makes each act for one step only.
        btTransform xf = b->getWorldTransform();
        if (rb->movePosition_) xf.setOrigin(ToBt(*rb->movePosition_));
        if (rb->moveRotation_) xf.setRotation(ToBt(*rb->moveRotation_));
        rb->movePosition_.reset();
        rb->moveRotation_.reset();
        // A kinematic body sweeps there during the step (Bullet reads its motion state); a
        // dynamic one is placed there and keeps its velocity.
        rb->motion_->setWorldTransform(xf);
        // A kinematic body's own transform stays at the old pose, since Bullet derives its
        // velocity from the difference: 0.1 units in a 0.02 s step gives 5 units per second.
        if (!rb->settings_.isKinematic) {
            b->setWorldTransform(xf);
            b->setInterpolationWorldTransform(xf);
        }
        b->activate(true);
    }
}

void Physics3DWorld::AfterStep() {
    for (Rigidbody* rb : bodies_) {
        btRigidBody* b = rb->body_.get();
        if (!b) continue;
        const btTransform& xf = b->getWorldTransform();
        const Vector3 p = FromBt(xf.getOrigin());
        const Quaternion q = FromBt(xf.getRotation());
        const Vector3& wp = rb->writtenPosition_;
        const Quaternion& wq = rb->writtenRotation_;
        // Exact comparison is intended: a resting body returns the same bits, and skipping it
        // leaves its transform untouched. The watch is captured after a write so that this pose
        // isn't mistaken for a move by other code.
        if (p.x == wp.x && p.y == wp.y && p.z == wp.z && q.x == wq.x && q.y == wq.y && q.z == wq.z && q.w == wq.w) continue;
        Transform* t = rb->transform();
        t->SetPositionAndRotation(p, q);
        rb->writtenPosition_ = p;
        rb->writtenRotation_ = q;
        rb->watch_.Capture(t);
    }
}

void Physics3DWorld::Add(Collider* collider) {
    collider->world_ = this;
    // Serials only grow, so a collider enabled again gets a new one.
    collider->serial_ = nextSerial_++;
    collider->built_ = false;
    collider->bodyEpoch_ = 0;
    colliders_.push_back(collider);
}

void Physics3DWorld::Remove(Collider* collider, bool notify) {
    if (collider->world_ != this) return;
    std::erase(colliders_, collider);
    // Exit events are queued first but delivered at the end, once the collider has fully left. If
    // a delivery is already running, Dispatch() returns at once and that pass sends them; the
    // graveyard is then left to whoever started it.
    EndPairsOf(*collider, notify);
    DetachFromBody(*collider);
    ReleaseOwnObject(*collider);
    collider->shape_.reset();
    collider->world_ = nullptr;
    collider->watch_.Forget();
    collider->shapeChanged_ = true;
    dispatcher_.Dispatch();
    if (!locked()) FlushGraveyard();
}

void Physics3DWorld::Add(Rigidbody* body) {
    body->world_ = this;
    body->compoundDirty_ = true;
    bodies_.push_back(body);
}

void Physics3DWorld::Remove(Rigidbody* rb) {
    if (rb->world_ != this) return;
    std::erase(bodies_, rb);
    rb->world_ = nullptr;
    rb->watch_.Forget();
    if (!rb->body_) return;
    // Saved so that velocity() and angularVelocity() still answer without a Bullet body.
    rb->settings_.velocity = FromBt(rb->body_->getLinearVelocity());
    rb->settings_.angularVelocity = FromBt(rb->body_->getAngularVelocity());
    // A constraint must not outlive either of its bodies; the joint itself stays registered.
    for (ConfigurableJoint* j : joints_)
        if (j->builtOwn_ == rb->body_.get() || j->builtOther_ == rb->body_.get()) ReleaseJoint(*j);
    // Its colliders become static at the next sync.
    for (Collider* c : colliders_)
        if (c->body_ == rb) {
            c->body_ = nullptr;
            c->built_ = false;
        }
    rb->children_.clear();
    ++bodyEpoch_;
    // The object may stay in Bullet's world for a while, and a null pointer makes the pair filter
    // reject it.
    rb->body_->setUserPointer(nullptr);
    // Shapes and motion state move along with the body, because Bullet holds raw pointers to them
    // for as long as it is in the world.
    Retired retired{std::move(rb->body_), std::move(rb->compound_), std::move(rb->empty_), std::move(rb->motion_)};
    if (locked()) {
        graveyard_.push_back(std::move(retired));
    } else {
        world_->removeRigidBody(static_cast<btRigidBody*>(retired.object.get()));
    }
}

void Physics3DWorld::Add(ConfigurableJoint* joint) {
    joint->world_ = this;
    joints_.push_back(joint);
}

void Physics3DWorld::Remove(ConfigurableJoint* joint) {
    if (joint->world_ != this) return;
    std::erase(joints_, joint);
    ReleaseJoint(*joint);
    joint->world_ = nullptr;
}

void Physics3DWorld::ApplyBodySettings(Rigidbody& rb) {
    btRigidBody* b = rb.body_.get();
    // Only the simulation itself blocks this, so message handlers can still change settings.
    if (!b || stepping_) return;
    const Rigidbody::Settings& s = rb.settings_;
    int flags = b->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
    if (s.isKinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    if (rb.onlyTriggers_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    b->setCollisionFlags(flags);
    if (s.isKinematic) {
        b->setMassProps(0, btVector3(0, 0, 0));
        // Bullet doesn't read the motion state of a sleeping kinematic body, so it must never fall
        // asleep.
        b->setActivationState(DISABLE_DEACTIVATION);
    } else {
        // Fallback for a body without child shapes: a mass of 2 gives an inertia of 2 about each
        // axis, so it can still turn.
        btVector3 inertia(s.mass, s.mass, s.mass);
        if (rb.compound_ && rb.compound_->getNumChildShapes() > 0) rb.compound_->calculateLocalInertia(s.mass, inertia);
        b->setMassProps(s.mass, inertia);
        // Bullet ignores an ordinary state change while deactivation is disabled; without forcing
        // it, a formerly kinematic body would never sleep.
        if (b->getActivationState() == DISABLE_DEACTIVATION) b->forceActivationState(ACTIVE_TAG);
    }
    b->updateInertiaTensor();
    // Bullet keeps (1 - damping) of the speed per second; a drag of d keeps about e^-d of it.
    b->setDamping(1 - std::exp(-std::max(s.drag, 0.0f)), 1 - std::exp(-std::max(s.angularDrag, 0.0f)));
    // Both lines are needed: without the flag, Bullet would overwrite the body's zero gravity when
    // it joins the world or the world's gravity is set.
    b->setFlags(s.useGravity ? b->getFlags() & ~BT_DISABLE_WORLD_GRAVITY : b->getFlags() | BT_DISABLE_WORLD_GRAVITY);
    b->setGravity(s.useGravity ? world_->getGravity() : btVector3(0, 0, 0));
    // Factors scale motion per world axis: FreezePositionY alone gives (1, 0, 1).
    auto keep = [&](RigidbodyConstraints flag) { return HasFlag(s.constraints, flag) ? 0.0f : 1.0f; };
    b->setLinearFactor({keep(RigidbodyConstraints::FreezePositionX), keep(RigidbodyConstraints::FreezePositionY),
                        keep(RigidbodyConstraints::FreezePositionZ)});
    b->setAngularFactor({keep(RigidbodyConstraints::FreezeRotationX), keep(RigidbodyConstraints::FreezeRotationY),
                         keep(RigidbodyConstraints::FreezeRotationZ)});
}

// Bullet asks this when two bounding boxes begin to overlap, and a rejected pair never reaches
// collision detection. A body is judged by its own object's layer, even for colliders on child
// objects.
bool Physics3DWorld::Callbacks::PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    auto info = [](btBroadphaseProxy* proxy) {
        ObjectInfo i;
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (!object || !object->getUserPointer()) return i;
        // The index tells which type the user pointer holds, so it must be checked before the
        // cast.
        if (object->getUserIndex() == kStaticColliderTag) {
            const auto* c = static_cast<const Collider*>(object->getUserPointer());
            i.owner = c->gameObject();
            i.trigger = c->isTrigger;
        } else {
            const auto* rb = static_cast<const Rigidbody*>(object->getUserPointer());
            i.owner = rb->gameObject();
            i.body = true;
            i.dynamic = !rb->isKinematic();
            i.trigger = rb->anyTrigger_;
        }
        return i;
    };
    const ObjectInfo a = info(proxy0);
    const ObjectInfo b = info(proxy1);
    if (!a.owner || !b.owner || !Physics::layerCollisionMatrix().Collides(a.owner->layer, b.owner->layer)) return false;
    if (a.dynamic || b.dynamic) return true;
    // Neither side is dynamic here. A kinematic body with a trigger still pairs with a static
    // wall, two solid kinematic bodies don't, and two static colliders never do.
    return (a.body || b.body) && (a.trigger || b.trigger);
}

void Contact3DMessages::Send(Behaviour& receiver, ContactPhase phase, bool trigger, Collider* other,
                             const Collision& collision) {
    switch (phase) {
    case ContactPhase::Enter:
        if (trigger) receiver.OnTriggerEnter(other);
        else receiver.OnCollisionEnter(collision);
        break;
    case ContactPhase::Stay:
        if (trigger) receiver.OnTriggerStay(other);
        else receiver.OnCollisionStay(collision);
        break;
    case ContactPhase::Exit:
        if (trigger) receiver.OnTriggerExit(other);
        else receiver.OnCollisionExit(collision);
        break;
    }
}

GameObject* Contact3DMessages::BodyObject(const Collider& collider) {
    Rigidbody* body = collider.attachedRigidbody();
    return body ? body->gameObject() : nullptr;
}

// `other` is null once that collider has been destroyed, so exit handlers must expect null
// pointers.
void Contact3DMessages::Refresh(Collision& collision, Collider* /*self*/, Collider* other) {
    collision.collider = other;
    collision.rigidbody = other ? other->attachedRigidbody() : nullptr;
}

void Contact3DMessages::Clear(Collision& collision) {
    collision.collider = nullptr;
    collision.rigidbody = nullptr;
    collision.contacts.clear();
    collision.relativeVelocity = {};
}

}  // namespace engine
