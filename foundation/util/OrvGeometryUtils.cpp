/*
 * Measures angles and distances between scene objects, filters colliders by direction, lays out UI
 * lines and finds visual centres. Angle work is done in the XY plane by dropping z through Flat,
 * while the distance comparison and line length keep z. The two Compare functions return a
 * three-way sign through the shared Compare helper.
 */
#include "foundation/util/OrvGeometryUtils.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/physics/2d/Physics2D.h"
#include "engine/render/SpriteRenderer.h"

namespace game {
namespace {

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

// The limit applies to the squared length, so vectors shorter than about 0.00001 count as zero.
bool IsZero(engine::Vector2 v) { return v.sqrMagnitude() < 1e-10f; }

template <typename T>
int Compare(T a, T b) {
    return a < b ? -1 : (b < a ? 1 : 0);
}

}  // namespace

float OrvGeometryUtils::GetFrontAngle2D(const engine::Transform* point1, const engine::Transform* point2,
                                        engine::Vector2 front) {
    if (IsZero(front)) front = -Flat(point1->up());
    // Normalised in 3D before z is dropped, so two points that differ only in z leave a zero
    // direction and the result is 0.
    const engine::Vector3 d = (point2->position() - point1->position()).normalized();
    const engine::Vector2 direction{d.x, d.y};
    if (IsZero(front) || IsZero(direction)) return 0;
    return engine::Vector2::Angle(front, direction);
}

int OrvGeometryUtils::CompareByAngle(const engine::Collider2D* a, const engine::Collider2D* b,
                                     const engine::Transform* reference) {
    const engine::Vector2 up = Flat(reference->up());
    const engine::Vector2 origin = Flat(reference->position());
    // Signed angles keep the two sides apart: targets 30 degrees to either side of up do not tie.
    const float angleA = engine::Vector2::SignedAngle(up, Flat(a->transform()->position()) - origin);
    const float angleB = engine::Vector2::SignedAngle(up, Flat(b->transform()->position()) - origin);
    return Compare(angleA, angleB);
}

int OrvGeometryUtils::CompareByDistance(const engine::Component* a, const engine::Component* b,
                                        const engine::Component* reference) {
    const engine::Vector3 origin = reference->transform()->position();
    // Squared distances sort the same way as distances and spare the square roots.
    return Compare((a->transform()->position() - origin).sqrMagnitude(), (b->transform()->position() - origin).sqrMagnitude());
}

std::vector<engine::Collider2D*> OrvGeometryUtils::GetCollidersInAngle(const engine::Transform* reference, float radius,
                                                                       float angle, int32_t layerMask,
                                                                       const std::vector<engine::Collider2D*>* ignoredTargets) {
    const engine::Vector2 origin = Flat(reference->position());
    const engine::Vector2 up = Flat(reference->up());
    std::vector<engine::Collider2D*> found = engine::Physics2D::OverlapCircleAll(origin, radius, layerMask);
    if (ignoredTargets)
        std::erase_if(found, [&](engine::Collider2D* c) {
            return std::find(ignoredTargets->begin(), ignoredTargets->end(), c) != ignoredTargets->end();
        });
    // The limit holds on either side of up, so an angle of 30 describes a cone 60 degrees wide.
    // The test uses the transform's position, not the collider's shape: a wide collider reaching
    // into the cone is dropped when its own position lies outside.
    std::erase_if(found, [&](engine::Collider2D* c) {
        return engine::Vector2::Angle(Flat(c->transform()->position()) - origin, up) > angle;
    });
    return found;
}

void OrvGeometryUtils::UIDrawLine(engine::Vector3 pointA, engine::Vector3 pointB, engine::RectTransform* rect,
                                  float lineWidth, bool repos) {
    const engine::Vector3 scale = rect->lossyScale();
    // The size is in local units, so the world length is divided by the scale: 10 units at scale 2
    // gives 5. lineWidth is applied without that division.
    rect->SetSizeDelta({engine::Vector3::Distance(pointA, pointB) / scale.y, lineWidth});
    // With the pivot in the middle of the left edge, the line starts at pointA and turns about
    // that end.
    rect->SetPivot({0, 0.5f});
    if (repos) rect->SetPosition(pointA);
    const float degrees = std::atan2(pointB.y - pointA.y, pointB.x - pointA.x) * engine::Mathf::Rad2Deg;
    rect->SetRotation(engine::Quaternion::Euler(0, 0, degrees));
}

engine::Vector3 OrvGeometryUtils::GetCenterOfObject(const engine::GameObject* object) {
    if (const auto* renderer = object->GetComponent<engine::SpriteRenderer>()) return renderer->bounds().center;
    // The parent test accepts only a direct child as "Sprite".
    if (const engine::Transform* child = object->transform()->Find("Sprite"); child && child->parent() == object->transform())
        if (const auto* renderer = child->GetComponent<engine::SpriteRenderer>()) return renderer->bounds().center;
    // Zero doubles as "no sprite yet", so a sprite centred on the origin is replaced by the next
    // one. Centres at x = 2, 4 and 8 give 3, then 5.5. Disabled renderers are skipped in this
    // loop, but not in the two lookups above.
    engine::Vector3 center = engine::Vector3::zero();
    for (const engine::SpriteRenderer* renderer : object->GetComponentsInChildren<engine::SpriteRenderer>(false)) {
        if (!renderer->enabled()) continue;
        const engine::Vector3 c = renderer->bounds().center;
        // A running midpoint, not a mean: each later sprite pulls the centre halfway to itself.
        center = center.sqrMagnitude() < 1e-10f ? c : (center + c) * 0.5f;
    }
    return center.sqrMagnitude() < 1e-10f ? object->transform()->position() : center;
}

}  // namespace game
