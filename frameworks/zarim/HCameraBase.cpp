/*
 * Looks up the main camera and interface layer once, on Awake, then answers pointer queries from
 * the current mouse position. A derived class that overrides Awake must call this one.
 */
#include "frameworks/zarim/HCameraBase.h"

#include "engine/events/EventSystem.h"
#include "engine/events/PointerEvents.h"
#include "engine/input/Input.h"
#include "engine/physics/LayerMask.h"

namespace game {

void HCameraBase::Awake() {
    mainCamera = engine::Camera::main();
    UILayer = engine::LayerMask::NameToLayer("UI");
}

engine::Vector3 HCameraBase::GetMouseWorldPos() {
    const engine::Vector3 screen = engine::Input::mousePosition();
    return mainCamera->ScreenToWorldPoint({screen.x, screen.y, 0});
}

bool HCameraBase::IsTouchToUI() {
    engine::EventSystem* events = engine::EventSystem::current();
    // Without an event system the press counts as off the interface.
    if (!events) return false;
    engine::PointerEventData data;
    const engine::Vector3 screen = engine::Input::mousePosition();
    data.position = {screen.x, screen.y};
    events->RaycastAll(data, hits_);
    // Checks every hit, so an interface element beneath another object still counts.
    for (const engine::RaycastResult& hit : hits_)
        if (hit.layer == UILayer) return true;
    return false;
}

}  // namespace game
