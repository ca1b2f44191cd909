/*
 * Looks for a spline shape around this object and moves the chosen transform onto its outline. The
 * search and the nearest point both start from this component's position, even when another
 * transform is the one moved.
 */
#include "toolkit/physic/SnapToSpriteShape.h"

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/2d/Physics2D.h"
#include "engine/shape/SpriteShapeController.h"
#include "toolkit/physic/SpriteShapeUtilities.h"

namespace game {

void SnapToSpriteShape::Snap() {
    if (!snapTransform) snapTransform = transform();
    const engine::Vector2 center(transform()->position());
    engine::SpriteShapeController* shape = nullptr;
    // Stops at the first collider whose object carries a shape, in the order the query returns
    // them.
    for (engine::Collider2D* collider : engine::Physics2D::OverlapCircleAll(center, detectRadius))
        if ((shape = collider->gameObject()->GetComponent<engine::SpriteShapeController>())) break;
    if (!shape) return;

    int start = 0, end = 0;
    engine::Vector2 normal;
    const engine::Vector2 nearest = SpriteShapeUtilities::GetNearestPointInShape(*shape, center, start, end, normal);
    // Flipped before the offset is applied, so both side and up axis change: nearest (2, 0),
    // normal (0, 1) and offset 0.5 give (2, 0.5), or (2, -0.5) when flipped.
    if (flipNormal) normal = -normal;
    const engine::Vector2 at = nearest + normal * shape->colliderOffset;
    snapTransform->SetPositionAndRotation({at.x, at.y, 0},
                                          engine::Quaternion::LookRotation(engine::Vector3::forward(), normal));
}

}  // namespace game
