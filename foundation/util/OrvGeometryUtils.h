#pragma once
// The geometry operations of OrvUtils that look at scene objects: front angles, sorting by angle
// and distance, colliders in a cone, UI lines and the centre of what an object shows.

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/ui/RectTransform.h"

namespace game {

struct OrvGeometryUtils {
    /// The unsigned angle (0 to 180) between front (default: point1's down) and the direction
    /// from point1 to point2; 0 when either is zero.
    [[nodiscard]] static float GetFrontAngle2D(const engine::Transform* point1, const engine::Transform* point2,
                                               engine::Vector2 front = engine::Vector2::zero());
    /// -1, 0 or 1 comparing the signed angles from reference's up to a and to b.
    [[nodiscard]] static int CompareByAngle(const engine::Collider2D* a, const engine::Collider2D* b,
                                            const engine::Transform* reference);
    /// -1, 0 or 1 comparing the squared distances of a and b from reference.
    [[nodiscard]] static int CompareByDistance(const engine::Component* a, const engine::Component* b,
                                               const engine::Component* reference);
    /// The colliders within radius whose direction from reference is at most `angle` degrees from
    /// its up direction, in the query's order, less ignoredTargets.
    [[nodiscard]] static std::vector<engine::Collider2D*> GetCollidersInAngle(
        const engine::Transform* reference, float radius, float angle, int32_t layerMask,
        const std::vector<engine::Collider2D*>* ignoredTargets = nullptr);
    /// Stretches a UI image into a line of lineWidth from pointA to pointB (world points).
    static void UIDrawLine(engine::Vector3 pointA, engine::Vector3 pointB, engine::RectTransform* imageRectTransform,
                           float lineWidth, bool repos = true);
    /// The centre of the object's sprite, or of its child "Sprite", or a running midpoint of its
    /// active sprites; its position when that comes out as zero. The object must be given.
    [[nodiscard]] static engine::Vector3 GetCenterOfObject(const engine::GameObject* object);
};

}  // namespace game
