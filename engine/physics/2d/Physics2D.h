#pragma once
// The 2D physics settings and queries, as class-wide functions over the App's Physics2DWorld.

#include <cstdint>
#include <limits>
#include <span>
#include <vector>

#include "engine/core/Statics.h"
#include "engine/math/Vector2.h"
#include "engine/physics/LayerCollisionMatrix.h"
#include "engine/physics/2d/RaycastHit2D.h"

namespace engine {

class Collider2D;

class Physics2D {
public:
    /// Every layer but "Ignore Raycast".
    static constexpr int32_t DefaultRaycastLayers = ~(1 << 2);
    static constexpr int32_t AllLayers = ~0;

    /// World units per second squared.
    static inline Vector2 gravity{0, -9.81f};
    /// Whether queries report triggers.
    static inline bool queriesHitTriggers = true;
    /// Whether a ray that starts inside a collider reports it (at distance 0).
    static inline bool queriesStartInColliders = true;

    /// The nearest hit within `distance` world units; tests false when there is none.
    [[nodiscard]] static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                                              float distance = std::numeric_limits<float>::infinity(),
                                              int32_t layerMask = DefaultRaycastLayers);
    /// A collider containing the point: the one with the lowest transform z, or nullptr.
    [[nodiscard]] static Collider2D* OverlapPoint(Vector2 point, int32_t layerMask = DefaultRaycastLayers);
    /// Every collider containing the point, lowest transform z first.
    [[nodiscard]] static std::vector<Collider2D*> OverlapPointAll(Vector2 point, int32_t layerMask = DefaultRaycastLayers);
    /// As OverlapPointAll into `results`, keeping the first results.size(); returns the count.
    static int OverlapPointNonAlloc(Vector2 point, std::span<Collider2D*> results, int32_t layerMask = DefaultRaycastLayers);
    [[nodiscard]] static Collider2D* OverlapCircle(Vector2 center, float radius, int32_t layerMask = DefaultRaycastLayers);
    /// Every collider overlapping the circle, lowest transform z first.
    [[nodiscard]] static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                                   int32_t layerMask = DefaultRaycastLayers);

    static void IgnoreLayerCollision(int32_t layer1, int32_t layer2, bool ignore = true) {
        matrix.IgnoreLayerCollision(layer1, layer2, ignore);
    }
    [[nodiscard]] static bool GetIgnoreLayerCollision(int32_t layer1, int32_t layer2) {
        return matrix.GetIgnoreLayerCollision(layer1, layer2);
    }
    /// The layers that collide with this one.
    [[nodiscard]] static int32_t GetLayerCollisionMask(int32_t layer) { return matrix.CollisionMask(layer); }
    [[nodiscard]] static const LayerCollisionMatrix& layerCollisionMatrix() { return matrix; }

private:
    static inline LayerCollisionMatrix matrix;
    static inline StaticReset<Vector2> gravityReset{gravity};
    static inline StaticReset<bool> hitTriggersReset{queriesHitTriggers};
    static inline StaticReset<bool> startInCollidersReset{queriesStartInColliders};
    static inline StaticReset<LayerCollisionMatrix> matrixReset{matrix};
};

}  // namespace engine
