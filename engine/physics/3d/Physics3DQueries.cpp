// Ray casts over the 3D world, and collider bounds.

#include <algorithm>
#include <cmath>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/3d/BulletConvert.h"
#include "engine/physics/3d/Collider.h"
#include "engine/physics/3d/Physics.h"
#include "engine/physics/3d/Physics3DCallbacks.h"
#include "engine/physics/3d/Physics3DWorld.h"
#include "engine/physics/3d/Rigidbody.h"

namespace engine {
namespace {

// Keeps the nearest hit per collider, nearest first: in a fixed buffer (dropping the farthest
// when full) or, when given, in a growing list.
struct Hits final : btCollisionWorld::RayResultCallback {
    const Physics3DWorld* world = nullptr;
    int32_t mask = 0;
    QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal;
    btVector3 from, to;
    // World length of the segment; multiplied by Bullet's hit fraction it gives the distance.
    float length = 0;
    std::span<RaycastHit> buffer;
    // When set, hits go here and the buffer is ignored.
    std::vector<RaycastHit>* list = nullptr;
    size_t count = 0;

    [[nodiscard]] RaycastHit* data() { return list ? list->data() : buffer.data(); }
    // A list is never full, so neither the rejection of far hits nor the shortening of the ray
    // applies to it.
    [[nodiscard]] size_t capacity() const { return list ? SIZE_MAX : buffer.size(); }

    // Replaces Bullet's group and mask test. Layers and triggers are judged per collider in
    // addSingleResult, because one body can hold colliders that differ in both.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        const auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object && object->getUserPointer();
    }

    // Takes one hit from Bullet, in no particular order of distance. The returned fraction tells
    // Bullet how far along the ray to go on looking; a rejected hit returns it unchanged, so what
    // lies behind that collider can still be found.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normalInWorldSpace) override {
        // For a compound this index names the child that was hit. A static mesh puts a triangle
        // index here, which ColliderOf ignores for static objects.
        const int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
        Collider* c = Physics3DWorld::ColliderOf(r.m_collisionObject, child);
        if (!c || !world->Accepts(*c, mask, triggers)) return m_closestHitFraction;
        // A fraction of 0.25 on a segment of length 40 is a distance of 10.
        const float distance = r.m_hitFraction * length;
        // One hit per collider: a mesh reports each face it crosses.
        for (size_t i = 0; i < count; ++i) {
            if (data()[i].collider != c) continue;
            // The earlier hit on this collider is as near or nearer and stays. A farther one is
            // erased, and the new hit goes in at its sorted place.
            if (data()[i].distance <= distance) return m_closestHitFraction;
            Erase(i);
            break;
        }
        // In a full buffer a tie goes to the hit that is already there. Reading count - 1 needs a
        // capacity of at least one, which Raycast ensures by returning early for an empty span.
        if (count == capacity() && data()[count - 1].distance <= distance) return m_closestHitFraction;
        RaycastHit hit;
        hit.collider = c;
        hit.rigidbody = c->attachedRigidbody();
        hit.transform = c->transform();
        hit.distance = distance;
        hit.point = FromBt(from.lerp(to, r.m_hitFraction));
        // A normal in the object's local space is rotated into world space; one that is already in
        // world space is used as it is.
        const btVector3 n = normalInWorldSpace ? r.m_hitNormalLocal
                                               : r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal;
        hit.normal = FromBt(n).normalized();
        Insert(hit);
        m_collisionObject = r.m_collisionObject;
        // Once the buffer is full nothing beyond its farthest hit can get in.
        if (count == capacity()) m_closestHitFraction = data()[count - 1].distance / length;
        return m_closestHitFraction;
    }

    void Erase(size_t i) {
        if (list) {
            list->erase(list->begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            std::move(buffer.begin() + static_cast<std::ptrdiff_t>(i) + 1, buffer.begin() + static_cast<std::ptrdiff_t>(count),
                      buffer.begin() + static_cast<std::ptrdiff_t>(i));
        }
        --count;
    }

    // Puts the hit behind those of equal or smaller distance, so equal hits keep their order of
    // arrival.
    void Insert(const RaycastHit& hit) {
        size_t at = 0;
        while (at < count && data()[at].distance <= hit.distance) ++at;
        if (list) {
            list->insert(list->begin() + static_cast<std::ptrdiff_t>(at), hit);
            ++count;
            return;
        }
        // In a full buffer the last entry is overwritten. With distances 2, 5, 9 in three slots,
        // inserting 4 moves 5 over 9 and leaves 2, 4, 5.
        const size_t last = std::min(count, buffer.size() - 1);
        for (size_t i = last; i > at; --i) buffer[i] = buffer[i - 1];
        buffer[at] = hit;
        count = std::min(count + 1, buffer.size());
    }
};

}  // namespace

// The layer test comes first and holds for triggers too. Solid colliders need nothing more; for
// triggers the argument decides, or the global setting under UseGlobal.
bool Physics3DWorld::Accepts(const Collider& c, int32_t mask, QueryTriggerInteraction triggers) const {
    if (!LayerMask::Contains(mask, c.gameObject()->layer)) return false;
    if (!c.isTrigger) return true;
    if (triggers == QueryTriggerInteraction::UseGlobal) return Physics::queriesHitTriggers;
    return triggers == QueryTriggerInteraction::Collide;
}

// Gives a distance from the origin that covers the bounding box of every object. On each axis it
// takes the farther box side: for a box from -2 to 6 and an origin at 1 that is 5. The three axes
// together give the farthest corner. An empty world gives 0.
float Physics3DWorld::Reach(Vector3 origin) const {
    float reach = 0;
    const btCollisionObjectArray& objects = world_->getCollisionObjectArray();
    for (int i = 0; i < objects.size(); ++i) {
        btVector3 lo, hi;
        objects[i]->getCollisionShape()->getAabb(objects[i]->getWorldTransform(), lo, hi);
        const Vector3 far = Vector3::Max(Vector3::Max(FromBt(lo) - origin, origin - FromBt(lo)),
                                         Vector3::Max(FromBt(hi) - origin, origin - FromBt(hi)));
        reach = std::max(reach, far.magnitude());
    }
    return reach;
}

int Physics3DWorld::Raycast(const Ray& ray, float maxDistance, int32_t mask, QueryTriggerInteraction triggers,
                            std::span<RaycastHit> results, std::vector<RaycastHit>* out) {
    // Transforms and colliders changed since the last step must reach Bullet before the cast.
    // While the world is locked this does nothing, and the ray sees the state as it stands.
    Sync();
    // Cleared before the early return, so a rejected ray does not leave old hits in the list.
    if (out) out->clear();
    // The negated comparison also turns away a NaN distance. A zero direction has no segment to
    // test.
    if ((!out && results.empty()) || ray.direction.sqrMagnitude() == 0 || !(maxDistance > 0)) return 0;
    // Bullet measures along a segment; keep it no longer than the world so that float fractions
    // stay precise for an unlimited ray.
    const float length = std::min(maxDistance, Reach(ray.origin) + 1);
    Hits hits;
    hits.world = this;
    hits.mask = mask;
    hits.triggers = triggers;
    hits.from = ToBt(ray.origin);
    hits.to = ToBt(ray.GetPoint(length));
    hits.length = length;
    hits.buffer = results;
    hits.list = out;
    // Triangles facing away from the ray are skipped, so a ray that starts inside a mesh does not
    // report the far wall from behind.
    hits.m_flags |= btTriangleRaycastCallback::kF_FilterBackfaces;
    world_->rayTest(hits.from, hits.to, hits);
    return static_cast<int>(hits.count);
}

// Uses the transform as it is now with the shape as last built. The scale was given to BuildShape,
// so only rotation and position are applied here. Without a shape the result is a default Bounds.
Bounds Physics3DWorld::BoundsOf(const Collider& c) const {
    if (!c.shape_) return {};
    const Transform* t = c.transform();
    const btTransform xf = ToBt(t->position() + t->rotation() * c.center_, t->rotation());
    btVector3 lo, hi;
    c.shape_->getAabb(xf, lo, hi);
    Bounds bounds;
    bounds.SetMinMax(FromBt(lo), FromBt(hi));
    return bounds;
}

}  // namespace engine
