// Bringing Box2D up to date with the components: bodies, fixtures, joints.

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/2d/Box2DConvert.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/2d/Joint2D.h"
#include "engine/physics/2d/Physics2D.h"
#include "engine/physics/2d/Physics2DCallbacks.h"
#include "engine/physics/2d/Physics2DWorld.h"
#include "engine/physics/2d/Rigidbody2D.h"

namespace engine {
namespace {

// Tolerance when comparing a rebuilt collider placement with the one its fixtures were made for;
// below it, float noise from writing body poses back does not rebuild shapes every step.
constexpr float kPlacementTolerance = 1e-4f;
// Box2D welds polygon points closer than half a linear slop and cannot take degenerate pieces.
constexpr float kWeldSquared = 0.25f * b2_linearSlop * b2_linearSlop;
constexpr float kMinArea = b2_linearSlop * b2_linearSlop;

float AngleOf(const Transform& t) {
    const Vector3 right = t.right();
    return std::atan2(right.y, right.x);
}

float WrapAngle(float radians) { return std::remainder(radians, 2.0f * b2_pi); }

// Refiltering alone leaves sleeping bodies lying on a contact that should no longer exist.
void RefilterAndWake(b2Fixture& fixture) {
    fixture.Refilter();
    b2Body* body = fixture.GetBody();
    if (body->GetType() != b2_staticBody) body->SetAwake(true);
    for (b2ContactEdge* edge = body->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}

bool MakePolygon(const ColliderShape2D& piece, b2PolygonShape& out) {
    b2Vec2 points[b2_maxPolygonVertices];
    int count = 0;
    for (int i = 0; i < piece.count && count < b2_maxPolygonVertices; ++i) {
        const b2Vec2 p = ToB2(piece.points[static_cast<size_t>(i)]);
        bool unique = true;
        for (int k = 0; k < count && unique; ++k) unique = b2DistanceSquared(p, points[k]) > kWeldSquared;
        if (unique) points[count++] = p;
    }
    if (count < 3) return false;
    float doubleArea = 0;
    for (int i = 0; i < count; ++i) doubleArea += b2Cross(points[i], points[(i + 1) % count]);
    if (std::fabs(doubleArea) * 0.5f < kMinArea) return false;
    out.Set(points, count);
    return true;
}

}  // namespace

void Physics2DWorld::Sync() {
    // No test ahead of the passes: each pass tests its own cause here and, in a still room of
    // static colliders (queried every frame by the pointer), none has work, so the sync is these
    // few comparisons and a pass added here cannot be passed over by a test that forgot it.
    if (locked() || syncing_) return;
    syncing_ = true;
    const Vector2 g = Physics2D::gravity;
    if (g.x != gravity_.x || g.y != gravity_.y) TakeGravity(g);
    if (Physics2D::layerCollisionMatrix().revision() != matrixRevision_) TakeLayerMatrix();
    if (!bodies_.empty()) SyncBodies();
    // A collider's sync reads its transform chain, its settings and its body. Watches report the
    // transforms; settings are Watched and bodies counted by the epoch, so while neither moved
    // only the colliders reported need a look.
    if (WatchedSettings::assignments != settingsSeen_ || bodyEpoch_ != epochSeen_) SyncAllColliders();
    else if (!changed_.empty()) SyncChangedColliders();
    if (!bodies_.empty()) ApplyMasses();
    if (!joints_.empty()) SyncJoints();
    syncing_ = false;
}

void Physics2DWorld::TakeGravity(Vector2 gravity) {
    world_->SetGravity(ToB2(gravity));
    gravity_ = gravity;
    Edited();
}

void Physics2DWorld::TakeLayerMatrix() {
    for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
        for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) RefilterAndWake(*f);
    matrixRevision_ = Physics2D::layerCollisionMatrix().revision();
    Edited();
}

void Physics2DWorld::SyncBodies() {
    for (Rigidbody2D* rb : bodies_) SyncBody(*rb);
}

void Physics2DWorld::ApplyMasses() {
    for (Rigidbody2D* rb : bodies_)
        if (rb->massDirty_) ApplyMass(*rb);
}

void Physics2DWorld::SyncJoints() {
    for (Joint2D* j : joints_) SyncJoint(*j);
}

void Physics2DWorld::SyncAllColliders() {
    settingsSeen_ = WatchedSettings::assignments;
    epochSeen_ = bodyEpoch_;
    changed_.clear();
    for (Collider2D* c : colliders_) SyncCollider(*c);
}

void Physics2DWorld::SyncChangedColliders() {
    toSync_.clear();
    for (Component* c : changed_) toSync_.push_back(static_cast<Collider2D*>(c));
    changed_.clear();
    // In registration order, as a full pass takes them, so Box2D makes bodies and fixtures in
    // the same order either way.
    std::sort(toSync_.begin(), toSync_.end(), [](const Collider2D* a, const Collider2D* b) { return a->serial_ < b->serial_; });
    toSync_.erase(std::unique(toSync_.begin(), toSync_.end()), toSync_.end());
    for (Collider2D* c : toSync_) SyncCollider(*c);
}

void Physics2DWorld::SyncBody(Rigidbody2D& rb) {
    Transform* t = rb.transform();
    if (!rb.body_) {
        const Vector3 p = t->position();
        const Rigidbody2D::Settings& s = rb.settings_;
        b2BodyDef def;
        def.type = ToB2(s.bodyType);
        def.position.Set(p.x, p.y);
        def.angle = AngleOf(*t);
        def.linearVelocity = ToB2(s.velocity);
        def.angularVelocity = s.angularVelocity * kRadiansPerDegree;
        def.linearDamping = s.drag;
        def.angularDamping = s.angularDrag;
        def.gravityScale = s.gravityScale;
        def.fixedRotation = rb.freezeRotation();
        def.enabled = s.simulated;
        def.userData.pointer = reinterpret_cast<uintptr_t>(&rb);
        rb.body_ = world_->CreateBody(&def);
        TreeChanged();
        rb.writtenPosition_ = rb.frozenPosition_ = {p.x, p.y};
        rb.writtenAngle_ = def.angle;
        rb.massDirty_ = true;
        rb.watch_.Capture(t);
        ++bodyEpoch_;
        return;
    }
    if (!rb.watch_.Changed(t)) return;
    // Moved by other code: teleport, keeping the body's angle continuous.
    const Vector3 p = t->position();
    b2Body* b = rb.body_;
    const float angle = b->GetAngle() + WrapAngle(AngleOf(*t) - b->GetAngle());
    if (p.x != b->GetPosition().x || p.y != b->GetPosition().y || angle != b->GetAngle()) {
        b->SetTransform({p.x, p.y}, angle);
        b->SetAwake(true);
        TreeChanged();
    }
    rb.writtenPosition_ = rb.frozenPosition_ = {p.x, p.y};
    rb.writtenAngle_ = angle;
    rb.watch_.Capture(t);
}

void Physics2DWorld::SyncCollider(Collider2D& c) {
    Transform* t = c.transform();
    const bool moved = c.watch_.Changed(t);
    if (moved || c.bodyEpoch_ != bodyEpoch_) {
        Rigidbody2D* rb = c.attachedRigidbody();
        if (rb && !rb->body_) rb = nullptr;
        c.bodyEpoch_ = bodyEpoch_;
        if (rb != c.body_) {
            ReleaseFixtures(c);
            c.body_ = rb;
            c.built_ = false;
        }
    }
    bool changed = c.TakeShapeChanges();
    changed |= c.shapeChanged_ || c.isTrigger != c.builtTrigger_ || !(c.offset.value() == c.builtOffset_) ||
               c.sharedMaterial->friction != c.builtMaterial_.friction ||
               c.sharedMaterial->bounciness != c.builtMaterial_.bounciness;
    if (c.built_ && c.gameObject()->layer != c.builtLayer_) {
        for (b2Fixture* f : c.fixtures_) RefilterAndWake(*f);
        c.builtLayer_ = c.gameObject()->layer;
        TreeChanged();  // the point queries keep the layer with each fixture
    }
    if (c.built_ && !moved && !changed) return;
    TreeChanged();  // the collider's body or fixtures may be made, moved or rebuilt below

    const Affine2 world = Affine2::FromMatrix(t->localToWorldMatrix());
    c.depth_ = t->position().z;
    Affine2 toHost;
    b2Body* host = nullptr;
    if (c.body_) {
        host = c.body_->body_;
        ReleaseOwnStatic(c);
        toHost = Affine2::RotationTranslation(host->GetAngle(), FromB2(host->GetPosition())).InverseRigid() * world;
    } else {
        // A static collider gets a Box2D body of its own, so that moving it keeps its contacts.
        const float angle = std::atan2(world.ex.y, world.ex.x);
        toHost = Affine2::RotationTranslation(angle, world.t).InverseRigid() * world;
        if (!c.ownStatic_) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = ToB2(world.t);
            def.angle = angle;
            c.ownStatic_ = world_->CreateBody(&def);
        } else if (!(c.ownStatic_->GetPosition() == ToB2(world.t)) || c.ownStatic_->GetAngle() != angle) {
            c.ownStatic_->SetTransform(ToB2(world.t), angle);
        }
        host = c.ownStatic_;
    }
    if (!c.built_ || changed || c.host_ != host || !toHost.Near(c.builtToHost_, kPlacementTolerance))
        RebuildFixtures(c, *host, toHost);
    c.watch_.Capture(t);
}

void Physics2DWorld::RebuildFixtures(Collider2D& c, b2Body& host, const Affine2& toHost) {
    ReleaseFixtures(c);
    shapes_.clear();
    c.BuildShapes(toHost, shapes_);
    b2FixtureDef def;
    def.density = 1;
    def.friction = c.sharedMaterial->friction;
    def.restitution = c.sharedMaterial->bounciness;
    def.isSensor = c.isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&c);
    b2CircleShape circle;
    b2PolygonShape polygon;
    b2EdgeShape edge;
    for (const ColliderShape2D& piece : shapes_) {
        switch (piece.kind) {
        case ColliderShape2D::Kind::Circle:
            if (!(piece.radius > 0)) continue;
            circle.m_p = ToB2(piece.points[0]);
            circle.m_radius = piece.radius;
            def.shape = &circle;
            break;
        case ColliderShape2D::Kind::Polygon:
            if (!MakePolygon(piece, polygon)) continue;
            def.shape = &polygon;
            break;
        case ColliderShape2D::Kind::Edge:
            if ((piece.points[1] - piece.points[0]).sqrMagnitude() <= kWeldSquared) continue;
            edge.SetTwoSided(ToB2(piece.points[0]), ToB2(piece.points[1]));
            def.shape = &edge;
            break;
        }
        c.fixtures_.push_back(host.CreateFixture(&def));
    }
    c.host_ = &host;
    c.builtToHost_ = toHost;
    c.built_ = true;
    c.shapeChanged_ = false;
    c.builtTrigger_ = c.isTrigger;
    c.builtOffset_ = c.offset;
    c.builtMaterial_ = c.sharedMaterial;
    c.builtLayer_ = c.gameObject()->layer;
    if (c.body_) c.body_->massDirty_ = true;
}

void Physics2DWorld::ReleaseFixtures(Collider2D& c) {
    if (!c.fixtures_.empty()) TreeChanged();
    for (b2Fixture* f : c.fixtures_) {
        if (locked()) {
            f->GetUserData().pointer = 0;
            deadFixtures_.push_back(f);
        } else {
            c.host_->DestroyFixture(f);
        }
    }
    if (!c.fixtures_.empty() && c.body_) c.body_->massDirty_ = true;
    c.fixtures_.clear();
    c.host_ = nullptr;
    c.built_ = false;
}

void Physics2DWorld::ReleaseOwnStatic(Collider2D& c) {
    if (!c.ownStatic_) return;
    TreeChanged();
    if (c.host_ == c.ownStatic_) ReleaseFixtures(c);
    if (locked()) deadBodies_.push_back(c.ownStatic_);
    else world_->DestroyBody(c.ownStatic_);
    c.ownStatic_ = nullptr;
}

void Physics2DWorld::SyncJoint(Joint2D& j) {
    Rigidbody2D* own = j.attachedRigidbody();
    b2Body* ownBody = own ? own->body_ : nullptr;
    Rigidbody2D* connected = j.connectedBody();
    b2Body* otherBody = connected ? connected->body_ : ground_;
    if (!ownBody || !otherBody || ownBody == otherBody) {
        ReleaseJoint(j);
        return;
    }
    if (j.joint_ && (j.builtOwn_ != ownBody || j.builtOther_ != otherBody || j.builtCollision_ != j.enableCollision ||
                     j.TakeRebuildChanges()))
        ReleaseJoint(j);
    if (j.joint_) {
        j.UpdateJoint(*j.joint_);
        return;
    }
    j.joint_ = j.CreateJoint(*world_, *ownBody, *otherBody);
    Edited();
    j.joint_->GetUserData().pointer = reinterpret_cast<uintptr_t>(&j);
    j.builtOwn_ = ownBody;
    j.builtOther_ = otherBody;
    j.builtCollision_ = j.enableCollision;
}

void Physics2DWorld::ReleaseJoint(Joint2D& j) {
    if (!j.joint_) return;
    world_->DestroyJoint(j.joint_);
    j.joint_ = nullptr;
    Edited();
}

void Physics2DWorld::ForgetJoint(b2Joint* joint) {
    if (auto* j = reinterpret_cast<Joint2D*>(joint->GetUserData().pointer)) j->joint_ = nullptr;
}

void Physics2DWorld::ForgetFixture(b2Fixture* fixture) {
    if (Collider2D* c = ColliderOf(fixture)) {
        std::erase(c->fixtures_, fixture);
        c->built_ = false;
        Resync(*c);
    }
}

void Physics2DWorld::FlushGraveyard() {
    if (!deadFixtures_.empty() || !deadBodies_.empty()) TreeChanged();
    for (b2Fixture* f : deadFixtures_) f->GetBody()->DestroyFixture(f);
    deadFixtures_.clear();
    for (b2Body* b : deadBodies_) world_->DestroyBody(b);
    deadBodies_.clear();
}

}  // namespace engine
