// Bringing Bullet up to date with the components: bodies, colliders, joints.

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/3d/BulletConvert.h"
#include "engine/physics/3d/Collider.h"
#include "engine/physics/3d/ConfigurableJoint.h"
#include "engine/physics/3d/Physics.h"
#include "engine/physics/3d/Physics3DCallbacks.h"
#include "engine/physics/3d/Physics3DWorld.h"
#include "engine/physics/3d/Rigidbody.h"

namespace engine {
namespace {

// Below this a collider's placement in its body counts as unchanged, so float noise from writing
// body poses back does not rebuild the compound every step.
constexpr float kPlacementTolerance = 1e-4f;
// Pi divided by 180.
constexpr float kRadiansPerDegree = 0.017453292519943295f;

// Exact comparison, for settings where the smallest edit must count.
bool Same(Vector3 a, Vector3 b) { return a.x == b.x && a.y == b.y && a.z == b.z; }
// Compares squared lengths, which saves a square root; two points up to 0.0001 apart are near.
bool Near(Vector3 a, Vector3 b) { return (a - b).sqrMagnitude() <= kPlacementTolerance * kPlacementTolerance; }
// A quaternion and its negation are the same rotation, hence the absolute value of the dot
// product.
bool Near(Quaternion a, Quaternion b) { return std::fabs(Quaternion::Dot(a, b)) >= 1 - kPlacementTolerance * kPlacementTolerance; }

// Axes 0 to 2 are the linear ones and 3 to 5 the angular ones, in radians. The range given matters
// only for Limited.
void ApplyLimit(btGeneric6DofSpring2Constraint& c, int axis, ConfigurableJointMotion motion, float low, float high) {
    switch (motion) {
    case ConfigurableJointMotion::Locked:
        c.setLimit(axis, 0, 0);
        break;
    case ConfigurableJointMotion::Limited:
        c.setLimit(axis, low, high);
        break;
    case ConfigurableJointMotion::Free:
        c.setLimit(axis, 1, -1);  // a lower limit above the upper one frees the axis
        break;
    }
}

// Spring and motor are switched on or off at each call, so a drive set back to zero lets go of its
// axis.
void ApplyDrive(btGeneric6DofSpring2Constraint& c, int axis, const JointDrive& drive, float target, float speed) {
    const bool spring = drive.positionSpring > 0 || drive.positionDamper > 0;
    c.enableSpring(axis, spring);
    if (spring) {
        c.setStiffness(axis, drive.positionSpring);
        c.setDamping(axis, drive.positionDamper);
        c.setEquilibriumPoint(axis, target);
    }
    const bool motor = speed != 0;
    c.enableMotor(axis, motor);
    if (motor) {
        c.setTargetVelocity(axis, speed);
        // An unlimited force becomes a very large finite one, which keeps infinity out of the
        // solver's arithmetic.
        c.setMaxMotorForce(axis, std::isfinite(drive.maximumForce) ? drive.maximumForce : 1e9f);
    }
}

}  // namespace

// Brings Bullet in line with the components, in an order in which each stage needs the one before:
// colliders look for finished bodies, compounds need the colliders' shapes and placements, and
// joints need bodies to connect. Queries call it too, so it has to be cheap when nothing changed.
void Physics3DWorld::Sync() {
    // Bullet's objects must not be rebuilt while the world is locked, and a call from within a
    // running sync would walk lists that are in use.
    if (locked() || syncing_) return;
    syncing_ = true;
    const Vector3 g = Physics::gravity;
    if (!Same(g, gravity_)) {
        world_->setGravity(ToBt(g));
        gravity_ = g;
        // Bullet writes the new world gravity into active bodies, so the settings of each body are
        // applied over it again.
        for (Rigidbody* rb : bodies_) ApplyBodySettings(*rb);
    }
    // The matrix counts its changes, so one comparison tells whether the pairs must be filtered
    // again.
    const uint32_t revision = Physics::layerCollisionMatrix().revision();
    const bool refilter = revision != matrixRevision_;
    matrixRevision_ = revision;
    for (Rigidbody* rb : bodies_) SyncBody(*rb);
    for (Collider* c : colliders_) SyncCollider(*c);
    for (Rigidbody* rb : bodies_)
        if (rb->compoundDirty_ && rb->body_) RebuildCompound(*rb);
    if (refilter) {
        btCollisionObjectArray& objects = world_->getCollisionObjectArray();
        // Renewing the proxy drops the object's cached pairs and makes Bullet ask the pair filter
        // again.
        for (int i = 0; i < objects.size(); ++i) world_->refreshBroadphaseProxy(objects[i]);
    }
    for (ConfigurableJoint* j : joints_) SyncJoint(*j);
    syncing_ = false;
}

// Creates the Bullet body on the first visit, and later carries over changes of layer and
// transform made by other code.
void Physics3DWorld::SyncBody(Rigidbody& rb) {
    Transform* t = rb.transform();
    if (!rb.body_) {
        const btTransform xf = ToBt(t->position(), t->rotation());
        rb.motion_ = std::make_unique<btDefaultMotionState>(xf);
        // The body starts with an empty shape and outside the world. RebuildCompound adds it later
        // in the same sync.
        rb.empty_ = std::make_unique<btEmptyShape>();
        btRigidBody::btRigidBodyConstructionInfo info(rb.settings_.mass, rb.motion_.get(), rb.empty_.get());
        rb.body_ = std::make_unique<btRigidBody>(info);
        rb.body_->setUserIndex(kBodyTag);
        rb.body_->setUserPointer(&rb);
        rb.body_->setLinearVelocity(ToBt(rb.settings_.velocity));
        rb.body_->setAngularVelocity(ToBt(rb.settings_.angularVelocity));
        rb.writtenPosition_ = t->position();
        rb.writtenRotation_ = t->rotation();
        rb.builtLayer_ = rb.gameObject()->layer;
        // Marked dirty even without colliders, since the rebuild is what puts the body into the
        // world.
        rb.compoundDirty_ = true;
        rb.watch_.Capture(t);
        // A new body may be the owner of colliders that have not moved. Raising the epoch, say
        // from 4 to 5, makes each collider that still holds 4 look up its body again.
        ++bodyEpoch_;
        return;
    }
    if (rb.gameObject()->layer != rb.builtLayer_) {
        rb.builtLayer_ = rb.gameObject()->layer;
        world_->refreshBroadphaseProxy(rb.body_.get());
    }
    // The pose captured at the last write is the reference.
    if (!rb.watch_.Changed(t)) return;
    // Moved by other code: a kinematic body sweeps there during the next step, others teleport.
    const btTransform xf = ToBt(t->position(), t->rotation());
    rb.motion_->setWorldTransform(xf);
    rb.body_->setWorldTransform(xf);
    // Bullet works out a kinematic body's velocity from the gap between the interpolation pose and
    // the new pose. Setting both would close the gap, and the body would jump without pushing
    // anything.
    if (!rb.settings_.isKinematic) rb.body_->setInterpolationWorldTransform(xf);
    // A sleeping body would otherwise not react to its new surroundings.
    rb.body_->activate(true);
    // Ray casts made before the next step find the body at its new place only if its box is
    // updated now.
    world_->updateSingleAabb(rb.body_.get());
    rb.writtenPosition_ = t->position();
    rb.writtenRotation_ = t->rotation();
    rb.watch_.Capture(t);
}

// Finds the collider's owner, rebuilds its shape if needed, then places it either as a child of
// its body's compound or as a static object of its own.
void Physics3DWorld::SyncCollider(Collider& c) {
    Transform* t = c.transform();
    const bool moved = c.watch_.Changed(t);
    if (moved || c.bodyEpoch_ != bodyEpoch_) {
        Rigidbody* rb = c.attachedRigidbody();
        // A Rigidbody that has no Bullet body does not count yet; the collider stands on its own
        // until the epoch changes.
        if (rb && !rb->body_) rb = nullptr;
        c.bodyEpoch_ = bodyEpoch_;
        if (rb != c.body_) {
            // The old home is left first: the former body's compound is made again without this
            // collider, and a static object is given up. Clearing built_ then forces the full pass
            // below.
            DetachFromBody(c);
            ReleaseOwnObject(c);
            c.body_ = rb;
            c.built_ = false;
        }
    }
    bool changed = c.TakeShapeChanges();
    changed |= c.shapeChanged_ || c.isTrigger != c.builtTrigger_;
    // The usual way out. A layer change alone needs no new shape, just a fresh filtering of the
    // collider's own object.
    if (c.built_ && !moved && !changed) {
        if (c.object_ && c.gameObject()->layer != c.builtLayer_) world_->refreshBroadphaseProxy(c.object_.get());
        c.builtLayer_ = c.gameObject()->layer;
        return;
    }

    const Vector3 scale = t->lossyScale();
    bool reshaped = false;
    if (!c.built_ || changed || !Same(scale, c.builtScale_)) {
        // The object points at the shape that the next line replaces, so it leaves the world
        // first.
        if (c.object_) world_->removeCollisionObject(c.object_.get());
        c.shape_ = c.BuildShape(scale, c.center_);
        c.builtScale_ = scale;
        reshaped = true;
        if (c.object_) {
            if (c.shape_) {
                c.object_->setCollisionShape(c.shape_.get());
                // Every object joins with group 1 and all mask bits, so Bullet's own groups turn
                // nothing away and the decision stays with the pair filter.
                world_->addCollisionObject(c.object_.get(), 1, -1);
            } else {
                // Without a shape there is nothing to hit; the object has already left the world
                // and can go.
                c.object_.reset();
            }
        }
    }
    const Quaternion rotation = t->rotation();
    // The centre turns with the collider: at (5, 0, 0), rotated 90 degrees about z, a centre of
    // (1, 0, 0) ends up at (5, 1, 0).
    const Vector3 position = t->position() + rotation * c.center_;
    if (c.body_) {
        const btTransform& bodyXf = c.body_->body_->getWorldTransform();
        const Quaternion inverse = Quaternion::Inverse(FromBt(bodyXf.getRotation()));
        // The placement is taken relative to the pose Bullet holds for the body. With an unrotated
        // body at (10, 0, 0), a collider at (12, 1, 0) is stored as (2, 1, 0).
        const Vector3 local = inverse * (position - FromBt(bodyXf.getOrigin()));
        const Quaternion localRotation = inverse * rotation;
        // When the whole body moves, the local placement stays the same and no rebuild follows. A
        // new shape or a changed trigger flag needs one even at the same place, because the
        // compound holds the shape and the body its trigger flags.
        if (reshaped || !c.built_ || c.isTrigger != c.builtTrigger_ || !Near(local, c.localPosition_) ||
            !Near(localRotation, c.localRotation_)) {
            c.localPosition_ = local;
            c.localRotation_ = localRotation;
            c.body_->compoundDirty_ = true;
        }
    } else if (c.shape_) {
        if (!c.object_) {
            c.object_ = std::make_unique<btCollisionObject>();
            c.object_->setCollisionShape(c.shape_.get());
            c.object_->setUserIndex(kStaticColliderTag);
            c.object_->setUserPointer(&c);
            c.object_->setWorldTransform(ToBt(position, rotation));
            world_->addCollisionObject(c.object_.get(), 1, -1);
        }
        int flags = c.object_->getCollisionFlags() | btCollisionObject::CF_STATIC_OBJECT;
        // A trigger still produces contacts, which the messages need, but pushes nothing.
        flags = c.isTrigger ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE : flags & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
        c.object_->setCollisionFlags(flags);
        c.object_->setWorldTransform(ToBt(position, rotation));
        world_->updateSingleAabb(c.object_.get());
        // An object added for the first time has just been filtered, so only one built earlier
        // needs this.
        if (c.gameObject()->layer != c.builtLayer_ && c.built_) world_->refreshBroadphaseProxy(c.object_.get());
    }
    // From here on the built values are what the next sync compares against.
    c.builtTrigger_ = c.isTrigger;
    c.builtLayer_ = c.gameObject()->layer;
    c.shapeChanged_ = false;
    c.built_ = true;
    c.watch_.Capture(t);
}

// Makes the body's compound from its current colliders and puts the body into the world again. The
// compound's child order equals children_, and ColliderOf depends on that to turn a child index
// into a collider.
void Physics3DWorld::RebuildCompound(Rigidbody& rb) {
    btRigidBody* b = rb.body_.get();
    rb.children_.clear();
    for (Collider* c : colliders_)
        if (c->body_ == &rb && c->shape_) rb.children_.push_back(c);
    // A fresh compound each time: Bullet's child removal shuffles indices, and ours map to colliders.
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(rb.children_.size()));
    rb.anyTrigger_ = false;
    // Starts out true only if there is a child, so a body without colliders is not taken for a
    // trigger. One trigger and one solid collider give anyTrigger_ true and onlyTriggers_ false.
    rb.onlyTriggers_ = !rb.children_.empty();
    for (Collider* c : rb.children_) {
        compound->addChildShape(ToBt(c->localPosition_, c->localRotation_), c->shape_.get());
        rb.anyTrigger_ |= c->isTrigger;
        rb.onlyTriggers_ &= c->isTrigger;
    }
    // Leaving and joining again drops the contacts and cached pairs that belong to the old shape.
    if (b->isInWorld()) world_->removeRigidBody(b);
    // The body is pointed at the new shape before the next line destroys the old compound. Moving
    // the unique_ptr does not change the address.
    b->setCollisionShape(rb.children_.empty() ? rb.empty_.get() : static_cast<btCollisionShape*>(compound.get()));
    rb.compound_ = std::move(compound);
    rb.compoundDirty_ = false;
    // Applied before joining as well, because Bullet looks at the body's flags when it is added.
    ApplyBodySettings(rb);
    world_->addRigidBody(b, 1, -1);
    ApplyBodySettings(rb);  // joining the world resets the gravity of a body that ignores it
}

void Physics3DWorld::DetachFromBody(Collider& c) {
    Rigidbody* rb = c.body_;
    if (!rb) return;
    // Cleared before the rebuild, which gathers children by this pointer and would otherwise take
    // the collider in again.
    c.body_ = nullptr;
    // The compound holds the collider's shape, so it is made again without it before the shape
    // goes (Bullet allows this outside its step, messages included).
    if (rb->body_ && std::find(rb->children_.begin(), rb->children_.end(), &c) != rb->children_.end()) RebuildCompound(*rb);
    // The next sync then has to build and place the collider from the start.
    c.built_ = false;
}

void Physics3DWorld::ReleaseOwnObject(Collider& c) {
    if (!c.object_) return;
    // From now on ColliderOf returns null for this object and rays skip it, even if it stays in
    // the world for a while.
    c.object_->setUserPointer(nullptr);
    if (locked()) {
        // Bullet may still be using the object while the world is locked. It is kept alive
        // together with the shape it points to until FlushGraveyard removes it.
        graveyard_.push_back({std::move(c.object_), std::move(c.shape_), nullptr, nullptr});
    } else {
        world_->removeCollisionObject(c.object_.get());
        c.object_.reset();
    }
}

// Keeps one constraint per joint. It is made again when the bodies or the frames change, while
// limits and drives are written at each sync and can be changed without a rebuild.
void Physics3DWorld::SyncJoint(ConfigurableJoint& j) {
    Rigidbody* own = j.gameObject()->GetComponent<Rigidbody>();
    btRigidBody* ownBody = own ? own->body_.get() : nullptr;
    Rigidbody* connected = j.connectedBody();
    // A joint without a connected body is tied to Bullet's fixed body, and so to the world. A
    // connected body that has no Bullet body yet gives null here; the joint is then released and
    // tried again at the next sync.
    btRigidBody* otherBody = connected ? connected->body_.get() : &btTypedConstraint::getFixedBody();
    if (!ownBody || !otherBody || ownBody == otherBody) {
        ReleaseJoint(j);
        return;
    }
    // These values go into the constraint when it is made, so a change to one of them calls for a
    // new constraint.
    if (j.constraint_ && (j.builtOwn_ != ownBody || j.builtOther_ != otherBody || j.builtCollision_ != j.enableCollision ||
                          !Same(j.anchor, j.builtAnchor_) || !Same(j.connectedAnchor, j.builtConnectedAnchor_) ||
                          !Same(j.axis, j.builtAxis_) || !Same(j.secondaryAxis, j.builtSecondaryAxis_) ||
                          j.configuredInWorldSpace != j.builtInWorldSpace_))
        ReleaseJoint(j);
    if (!j.constraint_) {
        // The joint's axes in world space, then as frames of both bodies.
        Transform* t = j.transform();
        Vector3 x = j.axis.normalized();
        Vector3 y = j.secondaryAxis.normalized();
        if (!j.configuredInWorldSpace) {
            x = t->TransformDirection(x);
            y = t->TransformDirection(y);
        }
        // A zero axis cannot give a direction, so the right vector stands in.
        if (x.sqrMagnitude() == 0) x = Vector3::right();
        // The secondary axis need not be perpendicular. With x (1, 0, 0) and y (1, 1, 0), z
        // becomes (0, 0, 1), and the second cross product turns y into (0, 1, 0).
        Vector3 z = Vector3::Cross(x, y).normalized();
        // Reached when both axes are parallel or the secondary one is zero: up takes its place,
        // and if x itself is vertical, z becomes forward.
        if (z.sqrMagnitude() == 0) z = Vector3::Cross(x, Vector3::up()).sqrMagnitude() > 0 ? Vector3::Cross(x, Vector3::up()).normalized() : Vector3::forward();
        y = Vector3::Cross(z, x);
        // The constructor takes rows, so the three axes end up as columns.
        const btMatrix3x3 basis(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
        const btTransform jointWorld(basis, ToBt(j.WorldAnchor()));
        btTransform otherWorld = jointWorld;
        // The connected anchor is local to the connected body, or a world position when there is
        // none.
        otherWorld.setOrigin(ToBt(connected ? connected->transform()->TransformPoint(j.connectedAnchor) : j.connectedAnchor));
        // Each frame is the joint's pose as seen from its body, so it holds however the bodies
        // move later.
        const btTransform frameInA = ownBody->getWorldTransform().inverse() * jointWorld;
        const btTransform frameInB = otherBody->getWorldTransform().inverse() * otherWorld;
        j.constraint_ = std::make_unique<btGeneric6DofSpring2Constraint>(*ownBody, *otherBody, frameInA, frameInB);
        // Bullet's flag turns collisions between the two bodies off, hence the negation.
        world_->addConstraint(j.constraint_.get(), !j.enableCollision);
        j.builtOwn_ = ownBody;
        j.builtOther_ = otherBody;
        j.builtCollision_ = j.enableCollision;
        j.builtAnchor_ = j.anchor;
        j.builtConnectedAnchor_ = j.connectedAnchor;
        j.builtAxis_ = j.axis;
        j.builtSecondaryAxis_ = j.secondaryAxis;
        j.builtInWorldSpace_ = j.configuredInWorldSpace;
    }
    btGeneric6DofSpring2Constraint& c = *j.constraint_;
    const float reach = j.linearLimit.limit;
    // The linear limit reaches equally far both ways: 0.5 allows -0.5 to 0.5.
    ApplyLimit(c, 0, j.xMotion, -reach, reach);
    ApplyLimit(c, 1, j.yMotion, -reach, reach);
    ApplyLimit(c, 2, j.zMotion, -reach, reach);
    // Only this axis has separate low and high limits; -90 degrees becomes about -1.571 radians.
    ApplyLimit(c, 3, j.angularXMotion, j.lowAngularXLimit.limit * kRadiansPerDegree, j.highAngularXLimit.limit * kRadiansPerDegree);
    ApplyLimit(c, 4, j.angularYMotion, -j.angularYLimit.limit * kRadiansPerDegree, j.angularYLimit.limit * kRadiansPerDegree);
    ApplyLimit(c, 5, j.angularZMotion, -j.angularZLimit.limit * kRadiansPerDegree, j.angularZLimit.limit * kRadiansPerDegree);
    // Bullet measures the connected frame from ours; our target places our anchor from theirs.
    ApplyDrive(c, 0, j.xDrive, -j.targetPosition.x, -j.targetVelocity.x);
    ApplyDrive(c, 1, j.yDrive, -j.targetPosition.y, -j.targetVelocity.y);
    ApplyDrive(c, 2, j.zDrive, -j.targetPosition.z, -j.targetVelocity.z);
    const bool slerp = j.rotationDriveMode == RotationDriveMode::Slerp;
    // Slerp mode uses one drive for all three angular axes. The angular targets are zero, so the
    // springs pull towards the orientation in which the frames line up.
    ApplyDrive(c, 3, slerp ? j.slerpDrive : j.angularXDrive, 0, 0);
    ApplyDrive(c, 4, slerp ? j.slerpDrive : j.angularYZDrive, 0, 0);
    ApplyDrive(c, 5, slerp ? j.slerpDrive : j.angularYZDrive, 0, 0);
}

void Physics3DWorld::ReleaseJoint(ConfigurableJoint& j) {
    if (!j.constraint_) return;
    // The world holds a plain pointer to the constraint, so it is taken out before it is
    // destroyed.
    world_->removeConstraint(j.constraint_.get());
    j.constraint_.reset();
    j.builtOwn_ = j.builtOther_ = nullptr;
}

// Carries out the removals that were put off while the world was locked. Rigid bodies need their
// own call because the dynamics world lists them separately. Each object leaves the world before
// clear destroys it and its shape.
void Physics3DWorld::FlushGraveyard() {
    for (Retired& r : graveyard_) {
        if (auto* body = btRigidBody::upcast(r.object.get())) world_->removeRigidBody(body);
        else world_->removeCollisionObject(r.object.get());
    }
    graveyard_.clear();
}

}  // namespace engine
