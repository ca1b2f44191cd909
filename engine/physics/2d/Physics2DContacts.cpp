// Gathering the touching pairs after a step and turning their changes into messages.

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/physics/2d/Box2DConvert.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/2d/Physics2D.h"
#include "engine/physics/2d/Physics2DCallbacks.h"
#include "engine/physics/2d/Physics2DWorld.h"
#include "engine/physics/2d/Rigidbody2D.h"

namespace engine {
namespace {

// Orders pairs by first serial, then second: (1, 9) comes before (2, 3), which comes before (2,
// 5). The sort in GatherTouches and the merge in QueueContactEvents must agree on this order.
bool KeyLess(uint64_t a1, uint64_t b1, uint64_t a2, uint64_t b2) { return a1 != a2 ? a1 < a2 : b1 < b2; }

}  // namespace

// Box2D's contact filter and the kinematic trigger search both ask here, so both kinds of touch
// obey one matrix. Box2D asks again about an existing contact only after a refilter, so a changed
// layer or matrix also needs the sync's refiltering.
bool Physics2DWorld::LayersCollide(const Collider2D& a, const Collider2D& b) const {
    return Physics2D::layerCollisionMatrix().Collides(a.gameObject()->layer, b.gameObject()->layer);
}

// Rebuilds the list from nothing, with one entry per touching fixture pair. Two colliders made of
// several fixtures can therefore have several entries, and the sort puts these side by side for
// QueueContactEvents to group.
void Physics2DWorld::GatherTouches() {
    touches_.clear();
    for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
        // A Box2D contact exists as soon as the enlarged bounding boxes overlap; the shapes
        // themselves may still be apart.
        if (!contact->IsTouching()) continue;
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        Collider2D* ca = ColliderOf(fa);
        Collider2D* cb = ColliderOf(fb);
        // A fixture released while the world is locked has its user data zeroed and lives on until
        // FlushGraveyard, so it can still turn up here without a collider.
        if (!ca || !cb) continue;
        // The lower serial goes first so that a pair keeps its key whichever way Box2D lists the
        // fixtures: serials 7 and 3 give key (3, 7) with flipped set. The bodies swap along, and
        // the flag later turns the normal round.
        const bool flipped = cb->serial_ < ca->serial_;
        if (flipped) std::swap(ca, cb);
        touches_.push_back({ca->serial_, cb->serial_, ca, cb, flipped ? fb->GetBody() : fa->GetBody(),
                            flipped ? fa->GetBody() : fb->GetBody(), contact, flipped, fa->IsSensor() || fb->IsSensor()});
    }
    GatherKinematicTriggers();
    // A stable sort would allocate its buffer at every step; the gathering order breaks ties.
    for (size_t i = 0; i < touches_.size(); ++i) touches_[i].order = static_cast<uint32_t>(i);
    std::sort(touches_.begin(), touches_.end(), [](const Touch& x, const Touch& y) {
        if (x.keyA != y.keyA || x.keyB != y.keyB) return KeyLess(x.keyA, x.keyB, y.keyA, y.keyB);
        return x.order < y.order;
    });
}

void Physics2DWorld::GatherKinematicTriggers() {
    // Box2D makes contacts only where a dynamic body takes part; a kinematic body's triggers (or
    // a kinematic body entering a static trigger) are found here instead.
    struct Query final : b2QueryCallback {
        Physics2DWorld* world;
        b2Fixture* fixture;
        int32 child;
        bool ReportFixture(b2Fixture* other) override {
            b2Body* mine = fixture->GetBody();
            b2Body* theirs = other->GetBody();
            // Box2D already makes the contact when the other body is dynamic, so adding it here
            // would list the touch twice.
            if (theirs == mine || theirs->GetType() == b2_dynamicBody) return true;
            if (!fixture->IsSensor() && !other->IsSensor()) return true;
            Collider2D* a = ColliderOf(fixture);
            Collider2D* b = ColliderOf(other);
            if (!a || !b) return true;
            // A pair of kinematic bodies is found from both sides; keep one.
            if (theirs->GetType() == b2_kinematicBody && b->serial_ < a->serial_) return true;
            if (!world->LayersCollide(*a, *b)) return true;
            bool overlap = false;
            // The tree query compares only enlarged boxes, so the real shapes are tested here,
            // child by child, stopping at the first overlap.
            for (int32 k = 0; k < other->GetShape()->GetChildCount() && !overlap; ++k)
                overlap = b2TestOverlap(fixture->GetShape(), child, other->GetShape(), k, mine->GetTransform(),
                                        theirs->GetTransform());
            if (!overlap) return true;
            const bool flipped = b->serial_ < a->serial_;
            if (flipped) std::swap(a, b);
            // The null contact marks a touch with no manifold to read; QueueEvent skips such
            // entries.
            world->touches_.push_back(
                {a->serial_, b->serial_, a, b, flipped ? theirs : mine, flipped ? mine : theirs, nullptr, flipped, true});
            return true;
        }
    };
    Query query;
    query.world = this;
    for (Rigidbody2D* rb : bodies_) {
        b2Body* body = rb->body_;
        if (!body || body->GetType() != b2_kinematicBody || !body->IsEnabled()) continue;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            if (!ColliderOf(f)) continue;
            query.fixture = f;
            for (int32 child = 0; child < f->GetShape()->GetChildCount(); ++child) {
                query.child = child;
                b2AABB box;
                f->GetShape()->ComputeAABB(&box, body->GetTransform(), child);
                world_->QueryAABB(&query, box);
            }
        }
    }
}

// Walks the sorted touches and last step's sorted pairs side by side. With (1, 2) and (1, 4)
// before and (1, 2) and (3, 5) now, it queues Stay for (1, 2) if a body is awake, Exit for (1, 4)
// and Enter for (3, 5).
void Physics2DWorld::QueueContactEvents() {
    nextPairs_.clear();
    size_t previous = 0;
    for (size_t i = 0; i < touches_.size();) {
        size_t end = i + 1;
        bool trigger = touches_[i].trigger;
        // One sensor among the fixtures that touch makes the whole pair a trigger.
        while (end < touches_.size() && touches_[end].keyA == touches_[i].keyA && touches_[end].keyB == touches_[i].keyB)
            trigger |= touches_[end++].trigger;
        const Touch& t = touches_[i];
        Pair pair{t.keyA, t.keyB, t.a, t.b, trigger};
        // Old pairs sorting before the current key have no touch left, since the touches come in
        // the same order.
        while (previous < pairs_.size() && KeyLess(pairs_[previous].keyA, pairs_[previous].keyB, t.keyA, t.keyB))
            QueueEvent(ContactPhase::Exit, pairs_[previous++], nullptr, 0);
        const bool known = previous < pairs_.size() && pairs_[previous].keyA == t.keyA && pairs_[previous].keyB == t.keyB;
        if (known && pairs_[previous].trigger == trigger) {
            // Sleeping bodies do not report staying in touch.
            bool awake = false;
            for (size_t k = i; k < end && !awake; ++k) awake = touches_[k].bodyA->IsAwake() || touches_[k].bodyB->IsAwake();
            if (awake) QueueEvent(ContactPhase::Stay, pair, &touches_[i], end - i);
        } else {
            // A pair that switched between trigger and collision ends as its old kind before it
            // begins as the new one.
            if (known) QueueEvent(ContactPhase::Exit, pairs_[previous], nullptr, 0);
            QueueEvent(ContactPhase::Enter, pair, &touches_[i], end - i);
        }
        if (known) ++previous;
        nextPairs_.push_back(std::move(pair));
        i = end;
    }
    while (previous < pairs_.size()) QueueEvent(ContactPhase::Exit, pairs_[previous++], nullptr, 0);
    // Swapping hands the old buffer to the next step for reuse. The new list is already in key
    // order because the touches were.
    std::swap(pairs_, nextPairs_);
}

// An Exit passes no touches, so its contact lists gain no points; a trigger event returns before
// any speeds or contacts are worked out.
void Physics2DWorld::QueueEvent(ContactPhase phase, const Pair& pair, const Touch* first, size_t count) {
    Collider2D* a = pair.a.get();
    Collider2D* b = pair.b.get();
    auto& e = dispatcher_.Append();
    e.phase = phase;
    e.trigger = pair.trigger;
    e.a = a;
    e.b = b;
    if (pair.trigger) return;
    // An impact is told with the speeds from before the step resolved it.
    const bool beforeStep = phase == ContactPhase::Enter;
    auto velocityOf = [beforeStep](const Collider2D* c) {
        const Rigidbody2D* rb = c ? c->body_ : nullptr;
        // A collider without a rigidbody counts as standing still.
        if (!rb) return Vector2{};
        return beforeStep ? rb->preStepVelocity_ : rb->velocity();
    };
    const Vector2 va = velocityOf(a);
    const Vector2 vb = velocityOf(b);
    // Each side is told the other's velocity relative to its own: if a moves at (3, 0) into a
    // resting b, a gets (-3, 0) and b gets (3, 0).
    e.toA.relativeVelocity = vb - va;
    e.toB.relativeVelocity = va - vb;
    for (size_t k = 0; k < count; ++k) {
        const Touch& t = first[k];
        if (!t.contact) continue;
        b2WorldManifold manifold;
        t.contact->GetWorldManifold(&manifold);
        const Vector2 normal = t.flipped ? -FromB2(manifold.normal) : FromB2(manifold.normal);  // from a to b
        // Only the first pointCount entries of the world manifold are filled in.
        for (int32 p = 0; p < t.contact->GetManifold()->pointCount; ++p) {
            const Vector2 point = FromB2(manifold.points[p]);
            // Each side receives the normal that points towards itself, hence the opposite signs.
            e.toA.contacts.push_back({point, -normal, manifold.separations[p]});
            e.toB.contacts.push_back({point, normal, manifold.separations[p]});
        }
    }
}

// Erasing keeps the remaining pairs in key order, which the next merge depends on. The Exit is
// queued before the pair goes, as the event is built from it; without notify the pair ends with no
// message.
void Physics2DWorld::EndPairsOf(const Collider2D& collider, bool notify) {
    std::erase_if(pairs_, [&](const Pair& pair) {
        if (pair.a.get() != &collider && pair.b.get() != &collider) return false;
        if (notify) QueueEvent(ContactPhase::Exit, pair, nullptr, 0);
        return true;
    });
}

}  // namespace engine
