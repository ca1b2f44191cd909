// Reading the touching pairs from Bullet's manifolds after a step and turning their changes into
// messages.

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/physics/3d/BulletConvert.h"
#include "engine/physics/3d/Collider.h"
#include "engine/physics/3d/Physics3DCallbacks.h"
#include "engine/physics/3d/Physics3DWorld.h"
#include "engine/physics/3d/Rigidbody.h"

namespace engine {
namespace {
// Orders pairs by the first key, then by the second: (2, 9) comes before (3, 1), and (2, 4) before
// (2, 9). Sorting and merging must use the same order.
bool KeyLess(uint64_t a1, uint64_t b1, uint64_t a2, uint64_t b2) { return a1 != a2 ? a1 < a2 : b1 < b2; }
}  // namespace

// Maps a Bullet object back to a collider. The user index tells what the user pointer is: the
// collider itself for a static object, or a Rigidbody whose children_ match the compound's child
// indices. A cleared user pointer gives null.
Collider* Physics3DWorld::ColliderOf(const btCollisionObject* object, int childIndex) {
    if (!object || !object->getUserPointer()) return nullptr;
    if (object->getUserIndex() == kStaticColliderTag) return static_cast<Collider*>(object->getUserPointer());
    const auto* rb = static_cast<const Rigidbody*>(object->getUserPointer());
    // With a single child the index is not needed, so even -1 finds it.
    if (rb->children_.size() == 1) return rb->children_.front();
    // With several children an index outside the list cannot be resolved; the callers skip such a
    // contact or hit.
    if (childIndex < 0 || static_cast<size_t>(childIndex) >= rb->children_.size()) return nullptr;
    return rb->children_[static_cast<size_t>(childIndex)];
}

// Collects one Touch per contact point, so a pair that touches at four points gives four entries.
// The sort at the end brings them together for QueueContactEvents.
void Physics3DWorld::GatherTouches() {
    touches_.clear();
    btDispatcher* dispatcher = world_->getDispatcher();
    for (int m = 0; m < dispatcher->getNumManifolds(); ++m) {
        const btPersistentManifold* manifold = dispatcher->getManifoldByIndexInternal(m);
        const btCollisionObject* o0 = manifold->getBody0();
        const btCollisionObject* o1 = manifold->getBody1();
        for (int p = 0; p < manifold->getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold->getContactPoint(p);
            Collider* c0 = ColliderOf(o0, point.m_index0);
            Collider* c1 = ColliderOf(o1, point.m_index1);
            if (!c0 || !c1 || c0 == c1) continue;
            // Bullet's normal lies on body 1 and points towards body 0.
            Vector3 normal = -FromBt(point.m_normalWorldOnB);
            const Vector3 at = (FromBt(point.getPositionWorldOnA()) + FromBt(point.getPositionWorldOnB())) * 0.5f;
            // Bullet may report a pair either way round. Putting the lower serial first gives the
            // pair one key: serials 7 and 3 become (3, 7). Colliders, objects and normal are
            // turned together, so the normal still points from a to b.
            const bool flipped = c1->serial_ < c0->serial_;
            if (flipped) {
                std::swap(c0, c1);
                normal = -normal;
            }
            touches_.push_back({c0->serial_, c1->serial_, c0, c1, flipped ? o1 : o0, flipped ? o0 : o1, at, normal,
                                point.getDistance(), c0->isTrigger || c1->isTrigger});
        }
    }
    // A stable sort would allocate its buffer at every step; the gathering order breaks ties.
    for (size_t i = 0; i < touches_.size(); ++i) touches_[i].order = static_cast<uint32_t>(i);
    // Gathering order as the last criterion keeps the points of a pair in a repeatable sequence
    // although std::sort is not stable.
    std::sort(touches_.begin(), touches_.end(), [](const Touch& x, const Touch& y) {
        if (x.keyA != y.keyA || x.keyB != y.keyB) return KeyLess(x.keyA, x.keyB, y.keyA, y.keyB);
        return x.order < y.order;
    });
}

// Walks the sorted touches and the sorted pairs of the last step side by side. With old pairs
// (1,2) and (1,5) and touches (1,2), (1,2), (3,4), it queues Stay for (1,2) with two contacts if a
// body is awake, Exit for (1,5) and Enter for (3,4). Both lists must be in KeyLess order, or pairs
// would be missed.
void Physics3DWorld::QueueContactEvents() {
    nextPairs_.clear();
    size_t previous = 0;
    for (size_t i = 0; i < touches_.size();) {
        size_t end = i + 1;
        bool trigger = touches_[i].trigger;
        while (end < touches_.size() && touches_[end].keyA == touches_[i].keyA && touches_[end].keyB == touches_[i].keyB)
            trigger |= touches_[end++].trigger;
        const Touch& t = touches_[i];
        Pair pair{t.keyA, t.keyB, t.a, t.b, trigger};
        // Old pairs that sort before the current one have no touch left, so they end here.
        while (previous < pairs_.size() && KeyLess(pairs_[previous].keyA, pairs_[previous].keyB, t.keyA, t.keyB))
            QueueEvent(ContactPhase::Exit, pairs_[previous++], nullptr, 0);
        const bool known = previous < pairs_.size() && pairs_[previous].keyA == t.keyA && pairs_[previous].keyB == t.keyB;
        // A pair that turned from solid to trigger or back does not stay: it exits as its old kind
        // and enters as its new one.
        if (known && pairs_[previous].trigger == trigger) {
            // Sleeping bodies do not report staying in touch.
            bool awake = false;
            for (size_t k = i; k < end && !awake; ++k) {
                // Static objects are left out, so a sleeping body resting on one counts as asleep.
                const auto active = [](const btCollisionObject* o) { return !o->isStaticObject() && o->isActive(); };
                awake = active(touches_[k].objectA) || active(touches_[k].objectB);
            }
            if (awake) QueueEvent(ContactPhase::Stay, pair, &touches_[i], end - i);
        } else {
            if (known) QueueEvent(ContactPhase::Exit, pairs_[previous], nullptr, 0);
            QueueEvent(ContactPhase::Enter, pair, &touches_[i], end - i);
        }
        if (known) ++previous;
        // The pair is kept even when no Stay was queued; otherwise a sleeping pair would enter
        // again on waking. Appending in touch order keeps the next list sorted.
        nextPairs_.push_back(std::move(pair));
        i = end;
    }
    while (previous < pairs_.size()) QueueEvent(ContactPhase::Exit, pairs_[previous++], nullptr, 0);
    // Swapping keeps the storage of both lists for the next step.
    std::swap(pairs_, nextPairs_);
}

// Appends one message for both sides of a pair. Exits pass no touches, so their contact lists get
// nothing here, and trigger messages stop before velocities and contacts.
void Physics3DWorld::QueueEvent(ContactPhase phase, const Pair& pair, const Touch* first, size_t count) {
    Collider* a = pair.a.get();
    Collider* b = pair.b.get();
    auto& e = dispatcher_.Append();
    e.phase = phase;
    e.trigger = pair.trigger;
    e.a = a;
    e.b = b;
    if (pair.trigger) return;
    // An impact is told with the speeds from before the step resolved it.
    const bool beforeStep = phase == ContactPhase::Enter;
    // A missing collider, or one without a body, counts as standing still.
    auto velocityOf = [beforeStep](const Collider* c) {
        const Rigidbody* rb = c ? c->body_ : nullptr;
        if (!rb) return Vector3{};
        return beforeStep ? rb->preStepVelocity_ : rb->velocity();
    };
    const Vector3 va = velocityOf(a);
    const Vector3 vb = velocityOf(b);
    // Each side sees the other's motion relative to itself: with a at (3, 0, 0) and b at rest, a
    // gets (-3, 0, 0) and b gets (3, 0, 0).
    e.toA.relativeVelocity = vb - va;
    e.toB.relativeVelocity = va - vb;
    for (size_t k = 0; k < count; ++k) {
        const Touch& t = first[k];
        // The stored normal points from a to b, so it is negated for a; each side receives a
        // normal that points towards itself.
        e.toA.contacts.push_back({t.point, -t.normal, t.separation});
        e.toB.contacts.push_back({t.point, t.normal, t.separation});
    }
}

// Drops each remembered pair that includes the collider, with an Exit if notify is set and
// silently otherwise. Erasing keeps the order of the rest, which the merge relies on.
void Physics3DWorld::EndPairsOf(const Collider& collider, bool notify) {
    std::erase_if(pairs_, [&](const Pair& pair) {
        if (pair.a.get() != &collider && pair.b.get() != &collider) return false;
        if (notify) QueueEvent(ContactPhase::Exit, pair, nullptr, 0);
        return true;
    });
}

}  // namespace engine
