// Point, circle and ray queries over the 2D world.

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/2d/Box2DConvert.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/2d/Physics2D.h"
#include "engine/physics/2d/Physics2DCallbacks.h"
#include "engine/physics/2d/Physics2DWorld.h"

namespace engine {
namespace {

// Collects the accepted colliders whose fixtures pass a shape test.
template <typename Test>
struct Collect final : b2QueryCallback {
    Collect(const Physics2DWorld& world, std::vector<Collider2D*>& out, int32_t mask, Test test)
        : world(world), out(out), mask(mask), test(std::move(test)) {}
    const Physics2DWorld& world;
    std::vector<Collider2D*>& out;
    int32_t mask;
    Test test;
    bool ReportFixture(b2Fixture* fixture) override {
        // The shape test first: it reads only Box2D's data, so the colliders and objects of
        // fixtures that merely come near the query are never loaded.
        if (!test(*fixture)) return true;
        Collider2D* c = ColliderOf(fixture);
        if (c && world.Accepts(*c, mask)) out.push_back(c);
        return true;
    }
};

}  // namespace

float Physics2DWorld::DepthOf(const Collider2D& c) const {
    // A query while locked (from a contact message) runs without a sync.
    return locked() ? c.transform()->position().z : c.depth_;
}

bool Physics2DWorld::Accepts(const Collider2D& c, int32_t mask) const {
    return LayerMask::Contains(mask, c.gameObject()->layer) && (Physics2D::queriesHitTriggers || !c.isTrigger);
}

void Physics2DWorld::SortByDepth(std::vector<Collider2D*>& found) {
    // One entry per collider even when several of its pieces matched.
    std::sort(found.begin(), found.end(), [](const Collider2D* a, const Collider2D* b) { return a->serial() < b->serial(); });
    found.erase(std::unique(found.begin(), found.end()), found.end());
    if (found.size() < 2) return;
    // Depths come from the transform chain, so each is computed once, not per comparison. The
    // pointer queries this every frame: the scratch list is kept, and the serial breaks ties in
    // place of a stable sort's buffer.
    byDepth_.clear();
    for (Collider2D* c : found) byDepth_.emplace_back(DepthOf(*c), c);
    std::sort(byDepth_.begin(), byDepth_.end(), [](const auto& a, const auto& b) {
        return a.first != b.first ? a.first < b.first : a.second->serial() < b.second->serial();
    });
    for (size_t i = 0; i < found.size(); ++i) found[i] = byDepth_[i].second;
}

void Physics2DWorld::CollectAtPoint(Vector2 point, int32_t mask, std::vector<Collider2D*>& out) {
    out.clear();
    const b2Vec2 p = ToB2(point);
    auto test = [p](b2Fixture& f) { return f.TestPoint(p); };
    Collect collect(*this, out, mask, test);
    b2AABB box;
    box.lowerBound = p;
    box.upperBound = p;
    world_->QueryAABB(&collect, box);
}

void Physics2DWorld::OverlapPointAll(Vector2 point, int32_t mask, std::vector<Collider2D*>& out) {
    Sync();
    CollectAtPoint(point, mask, out);
    SortByDepth(out);
}

void Physics2DWorld::OverlapPointUnordered(Vector2 point, int32_t mask, std::vector<Collider2D*>& out) {
    Sync();
    // Locked (a query from a contact message), the world runs unsynced and the step moves bodies
    // before the revision says so: nothing kept can be trusted.
    if (locked()) return CollectAtPoint(point, mask, out);
    out.clear();
    if (!nearPoint_.Covers(point, treeRevision_)) nearPoint_.Gather(*world_, point, treeRevision_);
    nearPoint_.CollectAt(point, mask, Physics2D::queriesHitTriggers, out);
}

Collider2D* Physics2DWorld::OverlapPoint(Vector2 point, int32_t mask) {
    OverlapPointAll(point, mask, found_);
    Collider2D* first = found_.empty() ? nullptr : found_.front();
    found_.clear();
    return first;
}

int Physics2DWorld::OverlapPointNonAlloc(Vector2 point, int32_t mask, std::span<Collider2D*> results) {
    OverlapPointAll(point, mask, found_);
    const size_t n = std::min(found_.size(), results.size());
    std::copy_n(found_.begin(), n, results.begin());
    found_.clear();
    return static_cast<int>(n);
}

void Physics2DWorld::OverlapCircleAll(Vector2 center, float radius, int32_t mask, std::vector<Collider2D*>& out) {
    Sync();
    out.clear();
    b2CircleShape circle;
    circle.m_radius = std::max(radius, 0.0f);
    b2Transform at;
    at.Set(ToB2(center), 0);
    auto test = [&](b2Fixture& f) {
        const b2Transform& theirs = f.GetBody()->GetTransform();
        for (int32 k = 0; k < f.GetShape()->GetChildCount(); ++k)
            if (b2TestOverlap(&circle, 0, f.GetShape(), k, at, theirs)) return true;
        return false;
    };
    Collect collect(*this, out, mask, test);
    b2AABB box;
    box.lowerBound = ToB2(center - Vector2{circle.m_radius, circle.m_radius});
    box.upperBound = ToB2(center + Vector2{circle.m_radius, circle.m_radius});
    world_->QueryAABB(&collect, box);
    SortByDepth(out);
}

Collider2D* Physics2DWorld::OverlapCircle(Vector2 center, float radius, int32_t mask) {
    OverlapCircleAll(center, radius, mask, found_);
    Collider2D* first = found_.empty() ? nullptr : found_.front();
    found_.clear();
    return first;
}

RaycastHit2D Physics2DWorld::Raycast(Vector2 origin, Vector2 direction, float distance, int32_t mask) {
    RaycastHit2D hit;
    const Vector2 dir = direction.normalized();
    if (!(distance >= 0)) return hit;
    auto describe = [&](Collider2D* c, Vector2 point, Vector2 normal, float along) {
        hit.collider = c;
        hit.rigidbody = c->attachedRigidbody();
        hit.transform = c->transform();
        hit.point = point;
        hit.normal = normal;
        hit.distance = along;
        hit.fraction = std::isinf(distance) || distance == 0 ? 0 : along / distance;
    };
    if (Physics2D::queriesStartInColliders) {
        if (Collider2D* inside = OverlapPoint(origin, mask)) {
            describe(inside, origin, -dir, 0);
            return hit;
        }
    } else {
        Sync();
    }
    // A ray without a direction only finds what holds its origin (the rooms' pick under a finger).
    if (dir.sqrMagnitude() == 0) return hit;
    // Box2D measures along a segment; keep it no longer than the world so that float fractions
    // stay precise for an unlimited ray.
    float length = distance;
    if (std::isinf(length)) {
        float reach = 0;
        for (b2Body* b = world_->GetBodyList(); b; b = b->GetNext())
            for (b2Fixture* f = b->GetFixtureList(); f; f = f->GetNext()) {
                const b2AABB& box = f->GetAABB(0);
                reach = std::max({reach, std::fabs(box.lowerBound.x - origin.x), std::fabs(box.upperBound.x - origin.x),
                                  std::fabs(box.lowerBound.y - origin.y), std::fabs(box.upperBound.y - origin.y)});
            }
        length = reach * 1.5f + 1;
    }
    if (length <= 0) return hit;

    struct Nearest final : b2RayCastCallback {
        const Physics2DWorld* world;
        int32_t mask;
        Collider2D* collider = nullptr;
        b2Vec2 point, normal;
        float fraction = 1;
        float ReportFixture(b2Fixture* fixture, const b2Vec2& p, const b2Vec2& n, float f) override {
            Collider2D* c = ColliderOf(fixture);
            if (!c || !world->Accepts(*c, mask)) return -1;
            collider = c;
            point = p;
            normal = n;
            fraction = f;
            return f;
        }
    };
    Nearest nearest;
    nearest.world = this;
    nearest.mask = mask;
    world_->RayCast(&nearest, ToB2(origin), ToB2(origin + dir * length));
    if (nearest.collider) describe(nearest.collider, FromB2(nearest.point), FromB2(nearest.normal), nearest.fraction * length);
    return hit;
}

Bounds Physics2DWorld::BoundsOf(const Collider2D& c) const {
    const float z = c.transform()->position().z;
    if (c.fixtures_.empty()) return {};
    Vector2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vector2 hi = -lo;
    auto grow = [&](b2Vec2 p, float r) {
        lo = Vector2::Min(lo, {p.x - r, p.y - r});
        hi = Vector2::Max(hi, {p.x + r, p.y + r});
    };
    for (const b2Fixture* f : c.fixtures_) {
        const b2Transform& xf = f->GetBody()->GetTransform();
        const b2Shape* shape = f->GetShape();
        switch (shape->GetType()) {
        case b2Shape::e_circle: {
            const auto* circle = static_cast<const b2CircleShape*>(shape);
            grow(b2Mul(xf, circle->m_p), circle->m_radius);
            break;
        }
        case b2Shape::e_polygon: {
            const auto* polygon = static_cast<const b2PolygonShape*>(shape);
            for (int32 i = 0; i < polygon->m_count; ++i) grow(b2Mul(xf, polygon->m_vertices[i]), 0);
            break;
        }
        case b2Shape::e_edge: {
            const auto* edge = static_cast<const b2EdgeShape*>(shape);
            grow(b2Mul(xf, edge->m_vertex1), 0);
            grow(b2Mul(xf, edge->m_vertex2), 0);
            break;
        }
        default:
            break;
        }
    }
    Bounds bounds;
    bounds.SetMinMax({lo.x, lo.y, z}, {hi.x, hi.y, z});
    return bounds;
}

bool Physics2DWorld::Contains(const Collider2D& c, Vector2 point) const {
    const b2Vec2 p = ToB2(point);
    return std::any_of(c.fixtures_.begin(), c.fixtures_.end(), [&](const b2Fixture* f) { return f->TestPoint(p); });
}

}  // namespace engine
