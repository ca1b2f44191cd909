/*
 * Forwards the class-wide ray queries to the current Physics3DWorld, which does the casting,
 * filtering and sorting. The overloads that take an origin and a direction build a Ray and hand
 * over to the Ray overloads, and those without a hit parameter pass a local one that is thrown
 * away. The world fills either a fixed span or a growing list, and the three families differ only
 * in which of these they give it.
 */
#include "engine/physics/3d/Physics.h"

#include "engine/physics/3d/Physics3DWorld.h"

namespace engine {

bool Physics::Raycast(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(Ray(origin, direction), hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction triggers) {
    return Raycast(Ray(origin, direction), hitInfo, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, float maxDistance, int32_t layerMask, QueryTriggerInteraction triggers) {
    RaycastHit hit;
    return Raycast(ray, hit, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance, int32_t layerMask,
                      QueryTriggerInteraction triggers) {
    RaycastHit nearest;
    // The one-element span makes the world keep just the nearest hit. It lands in a local first,
    // so hitInfo changes only on success.
    if (Physics3DWorld::Current().Raycast(ray, maxDistance, layerMask, triggers, {&nearest, 1}) == 0) return false;
    hitInfo = nearest;
    return true;
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    // Passing a list overrides the empty span and lifts the limit on the number of hits.
    Physics3DWorld::Current().Raycast(ray, maxDistance, layerMask, triggers, {}, &hits);
    return hits;
}

std::vector<RaycastHit> Physics::RaycastAll(Vector3 origin, Vector3 direction, float maxDistance, int32_t layerMask,
                                            QueryTriggerInteraction triggers) {
    return RaycastAll(Ray(origin, direction), maxDistance, layerMask, triggers);
}

int Physics::RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance, int32_t layerMask,
                             QueryTriggerInteraction triggers) {
    // With no list, the span's size is the capacity; an empty span gives 0.
    return Physics3DWorld::Current().Raycast(ray, maxDistance, layerMask, triggers, results);
}

}  // namespace engine
