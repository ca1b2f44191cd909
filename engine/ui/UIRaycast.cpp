/*
 * Finds the graphics under a screen point by walking the object tree of each sorting canvas.
 * UIRaycast refreshes the canvas system, then takes the canvases in reverse and gives each a new
 * collector that appends to the shared results. The collector visits parents before children and
 * finally reverses its own hits, so the topmost comes first. Group and mask state is passed down
 * by value, so one branch cannot affect its siblings.
 */
#include "engine/ui/UIRaycast.h"

#include <algorithm>
#include <array>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasSystem.h"
#include "engine/ui/CanvasTraversal.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIGeometry.h"

namespace engine {
namespace {

class CanvasHitCollector {
public:
    CanvasHitCollector(Canvas& canvas, Vector2 point, std::vector<UIRaycastResult>& results)
        : canvas_(canvas), point_(point), results_(results), camera_(canvas.eventCamera()) {}

    void Collect() {
        // Marks where this canvas's hits begin, so the reversal leaves those of earlier canvases
        // in place. If the walk then adds P, C, S, that tail becomes S, C, P.
        const size_t first = results_.size();
        Visit(*canvas_.gameObject(), detail::GroupsAbove(canvas_.transform()), true);
        // Found in drawing order; the topmost must come first.
        std::reverse(results_.begin() + static_cast<std::ptrdiff_t>(first), results_.end());
    }

private:
    void Visit(const GameObject& go, detail::GroupState groups, bool insideMasks) {
        if (!go.activeInHierarchy()) return;
        groups = detail::ApplyGroups(go, groups);
        const auto* rt = dynamic_cast<const RectTransform*>(go.transform());
        if (rt) {
            // A mask limits the graphic on its own object as well as those below. Once the point
            // is outside one mask, the flag stays false for the whole subtree.
            const auto* clip = go.GetComponent<RectMask2D>();
            const auto* mask = go.GetComponent<Mask>();
            if ((clip && clip->enabled()) || (mask && mask->MaskEnabled()))
                insideMasks = insideMasks && RectangleContainsScreenPoint(*rt, point_);
        }
        if (Graphic* graphic = detail::DrawnGraphic(go)) {
            // Counted before the hit test, so graphics that are missed use up a number too. If the
            // first and third of three drawn graphics are hit, their depths are 0 and 2.
            const int depth = depth_++;
            if (graphic->raycastTarget && insideMasks && groups.blocksRaycasts && rt &&
                RectangleContainsScreenPoint(*rt, point_))
                Add(*graphic, *rt, depth);
        }
        for (const Transform* child : go.transform()->children()) {
            const GameObject& childObject = *child->gameObject();
            if (!detail::StartsSortingCanvas(childObject)) Visit(childObject, groups, insideMasks);
        }
    }

    void Add(Graphic& graphic, const RectTransform& rt, int depth) {
        UIRaycastResult hit;
        hit.graphic = &graphic;
        hit.gameObject = graphic.gameObject();
        hit.canvas = &canvas_;
        hit.layer = hit.gameObject->layer;
        hit.depth = depth;
        hit.sortingOrder = canvas_.sortingOrder;
        const Vector3 normal = rt.rotation() * Vector3::back();
        // When no point on the plane can be found, the hit is still kept and takes the rectangle's
        // own position.
        if (!canvas_.ScreenPointToWorldPointInPlane(point_, rt.position(), normal,
                                                    hit.worldPosition))
            hit.worldPosition = rt.position();
        if (camera_) {
            const Transform* eye = camera_->transform();
            // This is depth along the view direction, not straight-line distance. From an eye at
            // the origin looking along (0, 0, 1), the point (3, 0, 4) gives 4, not 5.
            hit.distance = Vector3::Dot(eye->forward(), hit.worldPosition - eye->position());
        }
        results_.push_back(hit);
    }

    Canvas& canvas_;
    Vector2 point_;
    std::vector<UIRaycastResult>& results_;
    const Camera* camera_;
    int depth_ = 0;
};

}  // namespace

void UIRaycast(Vector2 screenPoint, std::vector<UIRaycastResult>& results) {
    results.clear();
    CanvasSystem* system = CanvasSystem::Find();
    if (!system) return;  // no canvas was ever enabled
    system->Refresh();
    // Kept between calls: the event system casts for every pointer in every frame.
    static std::vector<Canvas*> canvases;
    system->SortingCanvases(canvases);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it)
        CanvasHitCollector(**it, screenPoint, results).Collect();
}

std::vector<UIRaycastResult> UIRaycast(Vector2 screenPoint) {
    std::vector<UIRaycastResult> results;
    UIRaycast(screenPoint, results);
    return results;
}

}  // namespace engine
