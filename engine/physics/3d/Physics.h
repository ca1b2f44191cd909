#pragma once
// The 3D physics settings and queries, as class-wide functions over the App's Physics3DWorld.

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/Statics.h"
#include "engine/math/Vector3.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/3d/RaycastHit.h"
#include "engine/render/Ray.h"

namespace engine {

/// Whether a query reports triggers: as Physics::queriesHitTriggers says, never, or always.
enum class QueryTriggerInteraction { UseGlobal = 0, Ignore = 1, Collide = 2 };

class Physics {
public:
    /// Every layer but "Ignore Raycast".
    static constexpr int32_t DefaultRaycastLayers = ~(1 << 2);
    static constexpr int32_t AllLayers = ~0;
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    /// World units per second squared.
    static inline Vector3 gravity{0, -9.81f, 0};
    static inline bool queriesHitTriggers = true;

    // Rays report colliders that they enter; a collider that contains the origin is not reported.
    static bool Raycast(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                        int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// The nearest hit goes to hitInfo (left as it was when nothing is hit).
    static bool Raycast(Vector3 origin, Vector3 direction, RaycastHit& hitInfo, float maxDistance = kInfinity,
                        int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, float maxDistance = kInfinity, int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hitInfo, float maxDistance = kInfinity,
                        int32_t layerMask = DefaultRaycastLayers,
                        QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// Every collider along the ray, nearest first, one hit each.
    [[nodiscard]] static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                                            int32_t layerMask = DefaultRaycastLayers,
                                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    [[nodiscard]] static std::vector<RaycastHit> RaycastAll(Vector3 origin, Vector3 direction, float maxDistance = kInfinity,
                                                            int32_t layerMask = DefaultRaycastLayers,
                                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    /// The nearest results.size() hits, nearest first, into results; farther ones are dropped.
    /// Returns how many were written; allocates nothing.
    static int RaycastNonAlloc(const Ray& ray, std::span<RaycastHit> results, float maxDistance = kInfinity,
                               int32_t layerMask = DefaultRaycastLayers,
                               QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    static void IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore = true) {
        matrix.IgnoreLayerCollision(layer1, layer2, ignore);
    }
    [[nodiscard]] static bool GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) {
        return matrix.GetIgnoreLayerCollision(layer1, layer2);
    }
    [[nodiscard]] static const LayerCollisionMatrix& layerCollisionMatrix() { return matrix; }

private:
    static inline LayerCollisionMatrix matrix;
    static inline StaticReset<Vector3> gravityReset{gravity};
    static inline StaticReset<bool> hitTriggersReset{queriesHitTriggers};
    static inline StaticReset<LayerCollisionMatrix> matrixReset{matrix};
};

}  // namespace engine
