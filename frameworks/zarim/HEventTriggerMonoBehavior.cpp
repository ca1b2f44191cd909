/*
 * Turns pointer positions into world-space goals and moves a held object smoothly after them. A
 * subclass takes a goal from LiftGoal or DragGoal and feeds it to SmoothTowards once a frame. The
 * conversions go through mainCamera, which Awake sets, so an overriding Awake has to call this one
 * first.
 */
#include "frameworks/zarim/HEventTriggerMonoBehavior.h"

#include <limits>

#include "engine/app/Screen.h"
#include "engine/app/Time.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "frameworks/shared/PointerRelay.h"

namespace game {

void HEventTriggerMonoBehavior::Awake() { mainCamera = engine::Camera::main(); }

engine::Vector3 HEventTriggerMonoBehavior::GetMouseWorldPos() {
    const engine::Vector3 screen = engine::Input::mousePosition();
    return mainCamera->ScreenToWorldPoint({screen.x, screen.y, 0});
}

engine::Vector3 HEventTriggerMonoBehavior::GetMinScreenBound() {
    return mainCamera->ScreenToWorldPoint({0, 0, mainCamera->nearClipPlane});
}

engine::Vector3 HEventTriggerMonoBehavior::GetMaxScreenBound() {
    return mainCamera->ScreenToWorldPoint({static_cast<float>(engine::Screen::width()),
                                           static_cast<float>(engine::Screen::height()), mainCamera->nearClipPlane});
}

// The lower limit is tested first, so it wins if it lies above the screen's top. With lowestY -3
// and top 9, a y of 11 becomes 9 and -5 becomes -3.
engine::Vector3 HEventTriggerMonoBehavior::LiftGoal(engine::Vector3 offset, float lowestY) {
    const engine::Vector3 pointer = GetMouseWorldPos();
    const float top = GetMaxScreenBound().y;
    const float y = pointer.y + offset.y;
    return {pointer.x + offset.x, y < lowestY ? lowestY : (y > top ? top : y), 0};
}

engine::Vector3 HEventTriggerMonoBehavior::DragGoal(engine::Vector3 offset, float lowestY) {
    engine::Vector3 goal = LiftGoal(offset, lowestY);
    const float left = GetMinScreenBound().x;
    const float right = GetMaxScreenBound().x;
    goal.x = goal.x < left ? left : (goal.x > right ? right : goal.x);
    return goal;
}

// The caller must keep `velocity` between frames, since SmoothDamp reads and updates it; a fresh
// zero each frame would lose the built-up speed.
void HEventTriggerMonoBehavior::SmoothTowards(engine::Vector3 goal, engine::Vector2& velocity, float smoothTime) {
    const engine::Vector3 at = Tf()->position();
    const engine::Vector2 next = engine::Vector2::SmoothDamp({at.x, at.y}, {goal.x, goal.y}, velocity, smoothTime,
                                                             std::numeric_limits<float>::infinity(), engine::Time::deltaTime());
    Tf()->SetPosition({next.x, next.y, 0});
}

void HEventTriggerMonoBehavior::BindPointerRelay() {
    // Pointers to virtual methods call the override, so a subclass's own handlers run without
    // binding again.
    BindPointerHooks<HEventTriggerMonoBehavior>(this, &HEventTriggerMonoBehavior::MouseDown, &HEventTriggerMonoBehavior::MouseUp,
                                                &HEventTriggerMonoBehavior::MouseDrag);
}

}  // namespace game
