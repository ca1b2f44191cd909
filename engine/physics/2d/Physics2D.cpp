/*
 * Forwards each static query to the current Physics2DWorld, which syncs Box2D with the components
 * unless it is locked, then searches. The world's list queries fill a vector they are handed, so
 * the two functions returning one build it per call.
 */
#include "engine/physics/2d/Physics2D.h"

#include "engine/physics/2d/Physics2DWorld.h"

namespace engine {

RaycastHit2D Physics2D::Raycast(Vector2 origin, Vector2 direction, float distance, int32_t layerMask) {
    return Physics2DWorld::Current().Raycast(origin, direction, distance, layerMask);
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, int32_t layerMask) {
    return Physics2DWorld::Current().OverlapPoint(point, layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, int32_t layerMask) {
    std::vector<Collider2D*> found;
    Physics2DWorld::Current().OverlapPointAll(point, layerMask, found);
    return found;
}

// Overflow drops the highest z: with five colliders under the point and room for two, the two
// lowest are written and 2 is returned.
int Physics2D::OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results, int32_t layerMask) {
    return Physics2DWorld::Current().OverlapPointNonAlloc(point, layerMask, results);
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, int32_t layerMask) {
    return Physics2DWorld::Current().OverlapCircle(center, radius, layerMask);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius, int32_t layerMask) {
    std::vector<Collider2D*> found;
    Physics2DWorld::Current().OverlapCircleAll(center, radius, layerMask, found);
    return found;
}

}  // namespace engine
