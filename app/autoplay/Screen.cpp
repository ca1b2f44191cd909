/*
 * Turns world and interface positions into screen pixels and asks the event system what a touch
 * there would reach. World points go through the main camera, interface elements through the
 * camera of their own canvas. TouchedAt, CanPress and IsFloor all rely on one hit list that HitsAt
 * refills on each call. The world conversions use the main camera without a check, so one must
 * exist.
 */
#include "app/autoplay/Screen.h"

#include <vector>

#include "engine/app/Screen.h"
#include "engine/events/EventSystem.h"
#include "engine/events/RaycastResult.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"

namespace game::autoplay {

engine::Vector2 ScreenOf(engine::Vector3 world) {
    const engine::Vector3 p = engine::Camera::main()->WorldToScreenPoint(world);
    return {p.x, p.y};
}

engine::Vector3 WorldOf(engine::Vector2 screen) {
    const engine::Camera* camera = engine::Camera::main();
    // The depth passed is the distance from the camera to the plane z 0: a camera at z -10 gives
    // 10. Setting z to 0 afterwards removes any rounding left over.
    engine::Vector3 p = camera->ScreenToWorldPoint({screen.x, screen.y, -camera->transform()->position().z});
    p.z = 0;
    return p;
}

engine::Vector2 ViewportOf(engine::Vector3 world) {
    const engine::Vector3 p = engine::Camera::main()->WorldToViewportPoint(world);
    return {p.x, p.y};
}

// The limits are inclusive: a margin of 0.08 accepts 0.08 to 0.92 on both axes. Depth is not
// looked at.
bool InView(engine::Vector3 world, float margin) {
    const engine::Vector2 v = ViewportOf(world);
    return v.x >= margin && v.x <= 1 - margin && v.y >= margin && v.y <= 1 - margin;
}

float WorldPerPixel() {
    // The orthographic size is half the view's height, hence the 2: size 5 on a screen 1000 pixels
    // high gives 0.01.
    return 2 * engine::Camera::main()->orthographicSize / static_cast<float>(engine::Screen::height());
}

std::array<engine::Vector3, 5> PressPoints(const engine::Bounds& bounds) {
    const engine::Vector3 c = bounds.center;
    // Extents are already half the size, so a box 4 wide has extent 2 and is pressed 1 from its
    // centre, well inside the edge.
    const engine::Vector3 e = bounds.extents * 0.5f;
    return {c, c + engine::Vector3{0, -e.y, 0}, c + engine::Vector3{-e.x, 0, 0}, c + engine::Vector3{e.x, 0, 0},
            c + engine::Vector3{0, e.y, 0}};
}

namespace {

// Everything under the screen point, topmost first; reused between calls (main thread only).
const std::vector<engine::RaycastResult>& HitsAt(engine::Vector2 screen) {
    static std::vector<engine::RaycastResult> hits;
    // Cleared before the lookup, so that without an event system the list is empty instead of
    // holding the last call's hits.
    hits.clear();
    if (engine::EventSystem* events = engine::EventSystem::current()) {
        engine::PointerEventData data;
        data.position = screen;
        events->RaycastAll(data, hits);
    }
    return hits;
}

}  // namespace

Touched TouchedAt(engine::Vector2 screen) {
    const std::vector<engine::RaycastResult>& hits = HitsAt(screen);
    if (hits.empty()) return {};
    return {hits.front().gameObject, hits.front().module == engine::RaycastModule::UI};
}

engine::Vector2 ScreenOfInterface(const engine::Transform* element) { return InterfaceToScreen(element, element->position()); }

engine::Vector2 InterfaceToScreen(const engine::Transform* element, engine::Vector3 world) {
    const auto* canvas = element->gameObject()->GetComponentInParent<engine::Canvas>(true);
    const engine::Camera* eye = canvas ? canvas->eventCamera() : nullptr;
    if (!eye) return {world.x, world.y};  // an overlay canvas stands in screen pixels
    const engine::Vector3 p = eye->WorldToScreenPoint(world);
    return {p.x, p.y};
}

bool CanPress(const engine::Button* button) {
    if (!button || !button->isActiveAndEnabled() || !button->IsInteractable()) return false;
    const engine::GameObject* reached = TouchedAt(ScreenOfInterface(button->transform())).object;
    // The topmost hit may be a child of the button, such as its label, so the walk goes up the
    // parents until it meets the button or runs out.
    for (const engine::Transform* t = reached ? reached->transform() : nullptr; t; t = t->parent())
        if (t == button->transform()) return true;
    return false;
}

bool IsFloor(engine::Vector2 screen, int32_t takenLayers) {
    // Only the topmost hit is tested for interface, but a taken layer at any depth rules the point
    // out. No hits at all counts as floor.
    const std::vector<engine::RaycastResult>& hits = HitsAt(screen);
    if (!hits.empty() && hits.front().module == engine::RaycastModule::UI) return false;
    // A press passes through the room's own pictures; only the objects that take a touch count.
    for (const engine::RaycastResult& hit : hits)
        if (engine::LayerMask::Contains(takenLayers, hit.layer)) return false;
    return true;
}

}  // namespace game::autoplay
