/*
 * Drives Box2D for the components registered with it. Step is the main path: Sync takes component
 * changes into Box2D, BeforeStep turns requested moves into velocities, Box2D solves unless
 * nothing can move, and AfterStep writes poses back to the transforms before contacts are gathered
 * and messages sent. The Add and Remove overloads keep raw pointers, so a component has to leave
 * before it dies. Edits made to Box2D outside its step must raise editRevision_, or a world at
 * rest would skip the step that has to see them.
 */
#include "engine/physics/2d/Physics2DWorld.h"

#include <algorithm>

#include "engine/app/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/2d/Box2DConvert.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/2d/Joint2D.h"
#include "engine/physics/2d/Physics2D.h"
#include "engine/physics/2d/Physics2DCallbacks.h"
#include "engine/physics/2d/Rigidbody2D.h"

namespace engine {

Physics2DWorld::Physics2DWorld()
    : world_(std::make_unique<b2World>(b2Vec2(0, 0))), callbacks_(std::make_unique<Callbacks>()) {
    callbacks_->filter.world = this;
    callbacks_->destruction.world = this;
    world_->SetContactFilter(&callbacks_->filter);
    world_->SetDestructionListener(&callbacks_->destruction);
    // A default b2BodyDef is a static body at the origin, so whatever is joined to it has a fixed
    // end.
    b2BodyDef ground;
    ground_ = world_->CreateBody(&ground);
    // The hook captures this, so the destructor has to remove it before the world goes.
    hook_ = App::Current().AddHook(FramePhase::FixedStep, 0, [this] { Step(Time::fixedDeltaTime()); });
}

Physics2DWorld::~Physics2DWorld() {
    if (App* app = App::TryCurrent()) app->RemoveHook(hook_);
    // Components that outlive the world must not reach into it.
    for (Collider2D* c : colliders_) {
        c->watch_.Forget();
        c->watch_.SetQueue(nullptr, nullptr);
        c->world_ = nullptr;
        c->host_ = c->ownStatic_ = nullptr;
        c->body_ = nullptr;
        // Only the pointers are dropped here; the fixtures themselves are freed with world_.
        c->fixtures_.clear();
        c->built_ = false;
    }
    for (Rigidbody2D* b : bodies_) {
        b->watch_.Forget();
        b->world_ = nullptr;
        b->body_ = nullptr;
    }
    for (Joint2D* j : joints_) {
        j->world_ = nullptr;
        j->joint_ = nullptr;
    }
    // callbacks_ is declared after world_ and so is destroyed first; without this, world_ would
    // hold a pointer to a dead listener during its own teardown.
    world_->SetDestructionListener(nullptr);
}

Physics2DWorld& Physics2DWorld::Current() { return App::Current().Service<Physics2DWorld>(); }

Physics2DWorld* Physics2DWorld::Find() {
    App* app = App::TryCurrent();
    return app ? app->FindService<Physics2DWorld>() : nullptr;
}

// A call made from a contact message returns at once, because the world is locked then. Zero is
// refused as well as negative time, since BeforeStep divides by it.
void Physics2DWorld::Step(float seconds) {
    if (locked() || seconds <= 0) return;
    Sync();
    // Has to run before NothingCanMove is asked: a pending move wakes its body here, and an awake
    // body that is not static is what makes the solve run.
    BeforeStep(seconds);
    // Box2D's step walks every body even when none can move; a room at rest leaves it out.
    const bool solve = !NothingCanMove(seconds);
    if (solve) {
        stepping_ = true;
        // Box2D gets 8 velocity and 3 position iterations.
        world_->Step(seconds, 8, 3);
        stepping_ = false;
        ++box2DSteps_;
        // Recorded before AfterStep, so a correction made there leaves editRevision_ ahead and the
        // next fixed step solves again.
        editsStepped_ = editRevision_;
        secondsStepped_ = seconds;
    }
    AfterStep();
    // Only bodies of rigid bodies move in a step; static colliders keep their own static bodies.
    // Box2D's step itself brings its tree up to date, so this is no edit.
    if (solve && std::any_of(bodies_.begin(), bodies_.end(), [](const Rigidbody2D* rb) {
            return rb->body_ && rb->body_->GetType() != b2_staticBody;
        }))
        ++treeRevision_;
    GatherTouches();
    QueueContactEvents();
    dispatcher_.Dispatch();
    FlushGraveyard();
}

// Answers true only when Box2D's step would change nothing. The first step fails the test because
// editRevision_ starts at 1 and editsStepped_ at 0. The lengths are compared exactly: going from
// 0.02 to 0.01 seconds forces one solve, after which a resting world can be skipped again.
bool Physics2DWorld::NothingCanMove(float seconds) const {
    // Box2D makes contacts only where a dynamic body takes part, and solves only islands grown
    // from an awake body; edits (new proxies, moves, filtering) are taken up by its next step, and
    // carried impulses are scaled by the ratio of this step's length to the last one's.
    if (editRevision_ != editsStepped_ || seconds != secondsStepped_ || world_->GetContactCount() != 0) return false;
    return std::none_of(bodies_.begin(), bodies_.end(), [](const Rigidbody2D* rb) {
        return rb->body_ && rb->body_->GetType() != b2_staticBody && rb->body_->IsAwake();
    });
}

// A requested move becomes the velocity that covers the distance in this one step: from x 2 to x 3
// in 0.02 seconds is 50 units per second. Box2D can then meet obstacles on the way, which a
// teleport would jump over.
void Physics2DWorld::BeforeStep(float seconds) {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        if (!b) continue;
        rb->preStepVelocity_ = FromB2(b->GetLinearVelocity());
        if (rb->movePosition_ || rb->moveRotation_) {
            // Both velocities are saved when either move is pending; AfterStep restores only the
            // one whose move was set.
            rb->savedVelocity_ = rb->preStepVelocity_;
            rb->savedAngularVelocity_ = b->GetAngularVelocity();
            if (rb->movePosition_) b->SetLinearVelocity(ToB2((*rb->movePosition_ - FromB2(b->GetPosition())) / seconds));
            if (rb->moveRotation_) b->SetAngularVelocity((*rb->moveRotation_ - b->GetAngle()) / seconds);
            // A move to where the body already is gives a zero velocity, which does not wake a
            // body in Box2D.
            b->SetAwake(true);
        }
        // Setting a velocity wakes the body, so only frozen axes are touched.
        const RigidbodyConstraints2D frozen = rb->settings_.constraints;
        const bool frozenX = HasFlag(frozen, RigidbodyConstraints2D::FreezePositionX);
        const bool frozenY = HasFlag(frozen, RigidbodyConstraints2D::FreezePositionY);
        if (frozenX || frozenY) {
            b2Vec2 v = b->GetLinearVelocity();
            if (frozenX) v.x = 0;
            if (frozenY) v.y = 0;
            b->SetLinearVelocity(v);
        }
    }
}

// Finishes the moves begun in BeforeStep, puts frozen axes back and hands the pose to the
// transform. It also runs when the solve was left out.
void Physics2DWorld::AfterStep() {
    for (Rigidbody2D* rb : bodies_) {
        b2Body* b = rb->body_;
        if (!b) continue;
        const bool kinematic = b->GetType() == b2_kinematicBody;
        if (rb->movePosition_) {
            // Contacts do not push a kinematic body, so it is set exactly on its target, free of
            // rounding. A dynamic body stays where the solver left it.
            if (kinematic) {
                b->SetTransform(ToB2(*rb->movePosition_), b->GetAngle());
                Edited();
            }
            // The move's velocity was only a means to get there; left in place, it would carry the
            // body on past the target in later steps.
            b->SetLinearVelocity(ToB2(rb->savedVelocity_));
            // The target becomes the held position, so MovePosition works along a frozen axis too:
            // BeforeStep zeroed the velocity there, and the correction below places the body on
            // the target.
            rb->frozenPosition_ = *rb->movePosition_;
            rb->movePosition_.reset();
        }
        if (rb->moveRotation_) {
            if (kinematic) {
                // GetPosition already returns the target set above when both moves are pending, so
                // this keeps it.
                b->SetTransform(b->GetPosition(), *rb->moveRotation_);
                Edited();
            }
            b->SetAngularVelocity(rb->savedAngularVelocity_);
            rb->moveRotation_.reset();
        }
        const RigidbodyConstraints2D frozen = rb->settings_.constraints;
        const bool frozenX = HasFlag(frozen, RigidbodyConstraints2D::FreezePositionX);
        const bool frozenY = HasFlag(frozen, RigidbodyConstraints2D::FreezePositionY);
        b2Vec2 p = b->GetPosition();
        if (frozenX || frozenY) {
            // Box2D has no axis lock; contacts may have pushed the body along a frozen axis.
            const b2Vec2 held(frozenX ? rb->frozenPosition_.x : p.x, frozenY ? rb->frozenPosition_.y : p.y);
            // With X frozen at 2 and the body left at (2.1, 5), held is (2, 5). A body that did
            // not stray skips the edit; otherwise it would force a solve in every fixed step.
            if (!(held == p)) {
                b->SetTransform(held, b->GetAngle());
                Edited();
            }
            p = held;
        }
        rb->frozenPosition_ = FromB2(p);
        WriteBack(*rb);
    }
}

// Compares the body with the pose last written, not with the transform, so a resting body leaves
// its transform alone. Callers make sure body_ is set.
void Physics2DWorld::WriteBack(Rigidbody2D& rb) {
    b2Body* b = rb.body_;
    if (b->GetType() == b2_staticBody) return;
    const Vector2 p = FromB2(b->GetPosition());
    const float angle = b->GetAngle();
    const bool moved = p.x != rb.writtenPosition_.x || p.y != rb.writtenPosition_.y;
    const bool turned = angle != rb.writtenAngle_;
    if (!moved && !turned) return;
    Transform* t = rb.transform();
    if (moved) t->SetPosition({p.x, p.y, t->position().z});
    // The rotation is replaced as a whole: any tilt about x or y becomes 0.
    if (turned) t->SetRotation(Quaternion::Euler(0, 0, angle * kDegreesPerRadian));
    rb.writtenPosition_ = p;
    rb.writtenAngle_ = angle;
    // Has to follow the setters, or the watch would hold the pose from before this write.
    rb.watch_.Capture(t);
}

// Only registers the collider; its fixtures are made by a later sync, which makes this callable
// while the world is locked.
void Physics2DWorld::Add(Collider2D* collider) {
    collider->world_ = this;
    collider->serial_ = nextSerial_++;
    collider->built_ = false;
    // The world's epoch starts at 1, so 0 does not match it.
    collider->bodyEpoch_ = 0;
    colliders_.push_back(collider);
    collider->watch_.SetQueue(&changed_, collider);
    // Queued by hand, because a new collider's transform need not change before the next sync.
    changed_.push_back(collider);
}

// A collider may be queued more than once; Remove erases every entry.
void Physics2DWorld::Resync(Collider2D& collider) {
    if (collider.world_ == this) changed_.push_back(&collider);
}

// Does nothing on a second call, as when a disabled component is later deleted. Pairs are ended
// first, while the collider still has its world and body.
void Physics2DWorld::Remove(Collider2D* collider, bool notify) {
    if (collider->world_ != this) return;
    std::erase(colliders_, collider);
    std::erase(changed_, static_cast<Component*>(collider));
    EndPairsOf(*collider, notify);
    ReleaseFixtures(*collider);
    ReleaseOwnStatic(*collider);
    collider->world_ = nullptr;
    collider->body_ = nullptr;
    collider->watch_.Forget();
    collider->watch_.SetQueue(nullptr, nullptr);
    collider->shapeChanged_ = true;
    dispatcher_.Dispatch();
    // During a step or its messages the dead parts wait for the flush at the end of Step.
    if (!locked()) FlushGraveyard();
}

void Physics2DWorld::Add(Rigidbody2D* body) {
    body->world_ = this;
    body->massDirty_ = true;
    bodies_.push_back(body);
}

void Physics2DWorld::Remove(Rigidbody2D* rb) {
    if (rb->world_ != this) return;
    std::erase(bodies_, rb);
    rb->world_ = nullptr;
    rb->watch_.Forget();
    b2Body* b = rb->body_;
    if (!b) return;
    // Kept in settings_, in degrees for the spin, so the getters still answer once the body is
    // gone.
    rb->settings_.velocity = FromB2(b->GetLinearVelocity());
    rb->settings_.angularVelocity = b->GetAngularVelocity() * kDegreesPerRadian;
    // The colliders on this body fall back to static at the next sync; their fixtures go with it.
    for (Collider2D* c : colliders_) {
        if (c->host_ != b) continue;
        // A locked world keeps the body until the flush, so its fixtures must no longer lead to
        // the collider.
        for (b2Fixture* f : c->fixtures_) f->GetUserData().pointer = 0;
        c->fixtures_.clear();
        c->host_ = nullptr;
        c->body_ = nullptr;
        c->built_ = false;
    }
    // Destroying a body also destroys its Box2D joints, so the components let go of theirs first.
    for (Joint2D* j : joints_)
        if (j->joint_ && (j->builtOwn_ == b || j->builtOther_ == b)) ReleaseJoint(*j);
    ++bodyEpoch_;
    b->GetUserData().pointer = 0;
    // Box2D does not allow a body to be destroyed inside its step.
    if (locked()) deadBodies_.push_back(b);
    else world_->DestroyBody(b);
    TreeChanged();
    rb->body_ = nullptr;
}

void Physics2DWorld::Add(Joint2D* joint) {
    joint->world_ = this;
    joints_.push_back(joint);
}

void Physics2DWorld::Remove(Joint2D* joint) {
    if (joint->world_ != this) return;
    std::erase(joints_, joint);
    ReleaseJoint(*joint);
    joint->world_ = nullptr;
}

// While stepping, massDirty_ stays set so that a later call does the work. For a body that is not
// dynamic the flag is cleared, and SetBodyType sets it again on a switch.
void Physics2DWorld::ApplyMass(Rigidbody2D& rb) {
    b2Body* b = rb.body_;
    if (!b || stepping_) return;
    rb.massDirty_ = false;
    if (b->GetType() != b2_dynamicBody) return;
    Edited();
    // Box2D's own mass data (density 1) gives the shape of the inertia; ours sets its size.
    b->ResetMassData();
    b2MassData own;
    b->GetMassData(&own);
    // Box2D gives inertia about the body's origin, so the centre's share is taken off, the rest
    // scaled by mass, and the new centre's share added. With own mass 4, inertia 10 and centre (1,
    // 0), the central part is 6; a set mass of 2 makes it 3, and 2 more for the centre gives 5.
    const float centralInertia = own.I - own.mass * b2Dot(own.center, own.center);
    b2MassData data;
    data.mass = rb.settings_.mass;
    data.center = rb.settings_.centerOfMass ? ToB2(*rb.settings_.centerOfMass) : own.center;
    data.I = (own.mass > 0 ? centralInertia * data.mass / own.mass : 0) + data.mass * b2Dot(data.center, data.center);
    b->SetMassData(&data);
}

void Contact2DMessages::Send(Behaviour& receiver, ContactPhase phase, bool trigger, Collider2D* other,
                             const Collision2D& collision) {
    switch (phase) {
    case ContactPhase::Enter:
        if (trigger) receiver.OnTriggerEnter2D(other);
        else receiver.OnCollisionEnter2D(collision);
        break;
    case ContactPhase::Stay:
        if (trigger) receiver.OnTriggerStay2D(other);
        else receiver.OnCollisionStay2D(collision);
        break;
    case ContactPhase::Exit:
        if (trigger) receiver.OnTriggerExit2D(other);
        else receiver.OnCollisionExit2D(collision);
        break;
    }
}

GameObject* Contact2DMessages::BodyObject(const Collider2D& collider) {
    Rigidbody2D* body = collider.attachedRigidbody();
    return body ? body->gameObject() : nullptr;
}

// The roles are seen from the receiver: `collider` is the other party and `otherCollider` the
// receiver's own. Either may be null.
void Contact2DMessages::Refresh(Collision2D& collision, Collider2D* self, Collider2D* other) {
    collision.collider = other;
    collision.otherCollider = self;
    collision.rigidbody = other ? other->attachedRigidbody() : nullptr;
    collision.otherRigidbody = self ? self->attachedRigidbody() : nullptr;
}

// Leaves no component pointers behind in a collision that is kept.
void Contact2DMessages::Clear(Collision2D& collision) {
    collision.collider = collision.otherCollider = nullptr;
    collision.rigidbody = collision.otherRigidbody = nullptr;
    collision.contacts.clear();
    collision.relativeVelocity = {};
}

GameObject* Collision2D::gameObject() const { return collider ? collider->gameObject() : nullptr; }
Transform* Collision2D::transform() const { return collider ? collider->transform() : nullptr; }

}  // namespace engine
