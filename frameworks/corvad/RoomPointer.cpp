/*
 * Polls the mouse or the first touch and reduces its state to one PointerEvent, so a caller gets a
 * single phase per call.
 */
#include "frameworks/corvad/RoomPointer.h"

#include "engine/app/Application.h"
#include "engine/input/Input.h"

namespace game::corvad {

namespace {
PointerEvent ReadMouse() {
    const engine::Vector3 p = engine::Input::mousePosition();
    PointerEvent event{PointerPhase::None, {p.x, p.y}, true};
    // The press is tested before the hold because a button that has just gone down also reads as
    // held; in the other order Began would come out as Moved.
    if (engine::Input::GetMouseButtonDown(0))
        event.phase = PointerPhase::Began;
    else if (engine::Input::GetMouseButton(0))
        event.phase = PointerPhase::Moved;
    else if (engine::Input::GetMouseButtonUp(0))
        event.phase = PointerPhase::Ended;
    return event;
}

PointerEvent ReadTouch() {
    if (engine::Input::touchCount() == 0) return {};
    const engine::Touch touch = engine::Input::GetTouch(0);
    switch (touch.phase) {
        case engine::TouchPhase::Began: return {PointerPhase::Began, touch.position};
        case engine::TouchPhase::Moved: return {PointerPhase::Moved, touch.position};
        case engine::TouchPhase::Ended: return {PointerPhase::Ended, touch.position};
        // A finger resting, or a touch the system took away, moves nothing and drops nothing.
        case engine::TouchPhase::Stationary:
        case engine::TouchPhase::Canceled: return {};
    }
    // Reached only by a phase value outside the enumerators above; it reads as no event.
    return {};
}
}  // namespace

PointerEvent ReadRoomPointer() { return engine::Application::isEditor() ? ReadMouse() : ReadTouch(); }

}  // namespace game::corvad
