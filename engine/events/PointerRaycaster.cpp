/*
 * Finds what a pointer hits by running the UI cast, a 2D point overlap and a 3D ray in turn, and
 * turning each kind of hit into the same result record. The single-hit query stops at the first
 * kind that answers, so a 2D collider wins over a 3D one even if the 3D one is nearer. The full
 * query appends all three kinds without comparing distances between them. Both refill the same
 * member lists as scratch space, so one instance cannot serve two queries at once. Without a main
 * camera, only UI can be hit.
 */
#include "engine/events/PointerRaycaster.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/2d/Physics2DWorld.h"
#include "engine/physics/3d/Collider.h"
#include "engine/physics/3d/Physics.h"
#include "engine/physics/3d/Physics3DWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SortingLayer.h"

namespace engine {
namespace {

// Projects onto the view direction instead of measuring the straight line: from an eye at (0, 0,
// -10) looking along (0, 0, 1), the point (3, 4, 0) has depth 10, not about 11.2. The forward
// vector must have length 1 for this to be in world units.
float DepthAlongView(const Camera& camera, Vector3 world) {
    return Vector3::Dot(world - camera.viewPosition(), camera.viewForward());
}

// The world point of the screen point on the plane z = 0, where the 2D world is seen; false when
// a perspective camera does not look at that plane.
bool WorldPointOf2D(const Camera& camera, const PointerRaycaster::View& view, Vector2 screenPoint,
                    Vector2& world) {
    float depth = 0;
    // An eye at z -10 with forward z 1 gives depth 10, while forward z -1 gives -10, a plane
    // behind the camera. A view almost parallel to the plane keeps depth 0, which avoids dividing
    // by nearly zero.
    if (std::fabs(view.forward.z) > 1e-6f) depth = -view.eye.z / view.forward.z;
    if (!camera.orthographic && !(depth > 0)) return false;
    world = camera.ScreenToWorldPoint({screenPoint.x, screenPoint.y, depth});
    return true;
}

// The distance is recomputed as view depth, the same measure 2D hits use. Sorting fields and the
// 2D collider keep their defaults.
RaycastResult From3D(const RaycastHit& hit, const Camera& camera, Vector2 screenPoint) {
    RaycastResult result;
    result.gameObject = hit.collider->gameObject();
    result.module = RaycastModule::Physics3D;
    result.layer = result.gameObject->layer;
    result.distance = DepthAlongView(camera, hit.point);
    result.worldPosition = hit.point;
    result.screenPosition = screenPoint;
    result.collider = hit.collider;
    return result;
}

}  // namespace

RaycastResult PointerRaycaster::FromUI(const UIRaycastResult& hit, Vector2 screenPoint) {
    RaycastResult result;
    result.gameObject = hit.gameObject;
    result.module = RaycastModule::UI;
    result.layer = hit.layer;
    result.distance = hit.distance;
    result.sortingOrder = hit.sortingOrder;
    result.depth = hit.depth;
    result.worldPosition = hit.worldPosition;
    result.screenPosition = screenPoint;
    return result;
}

PointerRaycaster::View PointerRaycaster::View::Of(const Camera& camera) {
    return {camera.viewPosition(), camera.viewForward()};
}

void PointerRaycaster::Set2D(RaycastResult& hit, Collider2DOrder::Pick pick, float z,
                             Vector2 worldPoint, const View& view, Vector2 screenPoint) {
    // Every field written once, straight into the caller's result: the pointer asks every frame.
    Collider2D& collider = *pick.collider;
    hit.gameObject = collider.gameObject();
    hit.module = RaycastModule::Physics2D;
    hit.layer = hit.gameObject->layer;
    hit.worldPosition = {worldPoint.x, worldPoint.y, z};
    hit.distance = Vector3::Dot(hit.worldPosition - view.eye, view.forward);
    const Renderer* renderer = pick.renderer;
    // A collider without a renderer sorts as layer ID 0 with order 0.
    hit.sortingLayer = SortingLayer::GetLayerValueFromID(renderer ? renderer->sortingLayerID() : 0);
    hit.sortingOrder = renderer ? renderer->sortingOrder : 0;
    hit.depth = 0;
    hit.screenPosition = screenPoint;
    hit.collider2D = &collider;
    // The caller may reuse a result that still holds an earlier 3D hit, so this pointer has to be
    // cleared too.
    hit.collider = nullptr;
}

void PointerRaycaster::Collect2D(Physics2DWorld* world, Vector2 screenPoint, const Camera& camera,
                                 const View& view, int32_t mask, Vector2& worldPoint) {
    // Cleared before the tests, so a missing world or an unusable view leaves an empty list. In
    // that case `worldPoint` may be unset and must not be used.
    found2D_.clear();
    // Both masks must allow the layer: 0b0110 with a culling mask of 0b0011 leaves 0b0010, layer 1
    // alone.
    if (world && WorldPointOf2D(camera, view, screenPoint, worldPoint))
        world->OverlapPointUnordered(worldPoint, mask & camera.cullingMask, found2D_);
}

bool PointerRaycaster::Topmost(Vector2 screenPoint, PointerRaycastMasks masks, RaycastResult& hit) {
    // Each way out writes `hit` once: the pointer asks this every frame.
    UIRaycast(screenPoint, ui_);
    if (!ui_.empty()) {
        hit = FromUI(ui_.front(), screenPoint);
        return true;
    }
    const Camera* camera = Camera::main();
    if (!camera) {
        hit = {};
        return false;
    }
    Physics2DWorld* world = Physics2DWorld::Find();
    const View view = View::Of(*camera);
    Vector2 point;
    Collect2D(world, screenPoint, *camera, view, masks.physics2D, point);
    // The list goes in unsorted and possibly with repeats, as picking one winner needs no sort.
    // `world` can be dereferenced because colliders are found only when it is not null.
    if (const Collider2DOrder::Pick top = order2D_.Topmost(found2D_, *camera); top.collider) {
        Set2D(hit, top, world->DepthOf(*top.collider), point, view, screenPoint);
        return true;
    }
    RaycastHit hit3D;
    if (Physics3DWorld::Find() &&
        Physics::Raycast(camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0}), hit3D,
                         Physics::kInfinity, masks.physics3D & camera->cullingMask)) {
        hit = From3D(hit3D, *camera, screenPoint);
        return true;
    }
    hit = {};
    return false;
}

bool PointerRaycaster::OverUI(Vector2 screenPoint) {
    UIRaycast(screenPoint, ui_);
    return !ui_.empty();
}

void PointerRaycaster::All(Vector2 screenPoint, PointerRaycastMasks masks,
                           std::vector<RaycastResult>& results) {
    results.clear();
    UIRaycast(screenPoint, ui_);
    for (const UIRaycastResult& hit : ui_) results.push_back(FromUI(hit, screenPoint));
    const Camera* camera = Camera::main();
    if (!camera) return;
    Physics2DWorld* world = Physics2DWorld::Find();
    const View view = View::Of(*camera);
    Vector2 point;
    Collect2D(world, screenPoint, *camera, view, masks.physics2D, point);
    if (!found2D_.empty()) {
        // Sorting by pointer only brings repeats together for `unique`: B, A, B becomes A, B, B
        // and then A, B. Drawing order is set afterwards by `order2D_`, so these steps cannot be
        // swapped.
        std::sort(found2D_.begin(), found2D_.end());
        found2D_.erase(std::unique(found2D_.begin(), found2D_.end()), found2D_.end());
        order2D_.Sort(found2D_, *camera);
        for (Collider2D* collider : found2D_)
            Set2D(results.emplace_back(), {collider, Collider2DOrder::RendererOf(*collider)},
                  world->DepthOf(*collider), point, view, screenPoint);
    }
    if (!Physics3DWorld::Find()) return;
    const Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
    for (const RaycastHit& hit :
         Physics::RaycastAll(ray, Physics::kInfinity, masks.physics3D & camera->cullingMask))
        results.push_back(From3D(hit, *camera, screenPoint));
}

}  // namespace engine
