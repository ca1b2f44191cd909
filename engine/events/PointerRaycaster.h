#pragma once
// What lies under a screen point, for the event system: user-interface elements first (the UI ray
// cast, each canvas through its own event camera), then 2D colliders at the main camera's world
// point of the screen point, drawn on top first, then 3D colliders along the main camera's ray,
// nearest first. Colliders must be on a layer of both the mask and the main camera's culling mask.

#include <cstdint>
#include <vector>

#include "engine/events/Collider2DOrder.h"
#include "engine/events/RaycastResult.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/ui/UIRaycast.h"

namespace engine {

class Camera;
class Collider2D;
class Physics2DWorld;

struct PointerRaycastMasks {
    int32_t physics2D;
    int32_t physics3D;
};

class PointerRaycaster {
public:
    /// Where a camera looks from and along, world space: taken once per query.
    struct View {
        Vector3 eye;
        Vector3 forward;
        [[nodiscard]] static View Of(const Camera& camera);
    };

    /// The one hit that receives a pointer there; false (and `hit` reset) when nothing is hit.
    /// One query of each kind at most; allocates nothing once warm.
    bool Topmost(Vector2 screenPoint, PointerRaycastMasks masks, RaycastResult& hit);
    /// Whether a user-interface element is under the screen point.
    [[nodiscard]] bool OverUI(Vector2 screenPoint);
    /// Clears `results` and fills it with every hit: UI topmost first, then 2D, then 3D.
    void All(Vector2 screenPoint, PointerRaycastMasks masks, std::vector<RaycastResult>& results);

private:
    /// Fills found2D_ with the colliders at the screen point's world point (set in `worldPoint`),
    /// in Box2D's order (a collider of several pieces may come more than once).
    void Collect2D(Physics2DWorld* world, Vector2 screenPoint, const Camera& camera,
                   const View& view, int32_t mask, Vector2& worldPoint);
    [[nodiscard]] static RaycastResult FromUI(const UIRaycastResult& hit, Vector2 screenPoint);
    /// Overwrites every field of `hit` with the 2D hit.
    static void Set2D(RaycastResult& hit, Collider2DOrder::Pick pick, float z, Vector2 worldPoint,
                      const View& view, Vector2 screenPoint);

    std::vector<UIRaycastResult> ui_;
    std::vector<Collider2D*> found2D_;
    Collider2DOrder order2D_;
};

}  // namespace engine
