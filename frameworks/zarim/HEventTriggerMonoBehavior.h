#pragma once
// The pointer-event base of the Zarim classes: the object's pointer-event relay calls MouseDown,
// MouseUp (on the object that took the press, wherever the finger is lifted) and MouseDrag.

#include "engine/events/PointerEvents.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "frameworks/zarim/HUMonoBehavior.h"

namespace game {

class HEventTriggerMonoBehavior : public HUMonoBehavior {
public:
    /// The scene's main camera, taken when the component is created.
    engine::Ref<engine::Camera> mainCamera;

    void Awake() override;
    /// The pointer's screen position as a world point at screen depth 0.
    [[nodiscard]] virtual engine::Vector3 GetMouseWorldPos();
    /// World point of the screen's bottom-left corner at the camera's near plane; follows pans and zooms.
    [[nodiscard]] virtual engine::Vector3 GetMinScreenBound();
    /// World point of the screen's top-right corner at the camera's near plane.
    [[nodiscard]] virtual engine::Vector3 GetMaxScreenBound();
    virtual void MouseDown(engine::PointerEventData& /*eventData*/) {}
    virtual void MouseUp(engine::PointerEventData& /*eventData*/) {}
    virtual void MouseDrag(engine::PointerEventData& /*eventData*/) {}

    /// Binds the three hooks to an event trigger on this object (added when missing), as
    /// authoring does.
    void BindPointerRelay();

protected:
    // The drag every held piece of a room shares (items, trash, the broom).
    /// The pointer plus `offset`, y kept between `lowestY` and the screen's top; z 0.
    [[nodiscard]] engine::Vector3 LiftGoal(engine::Vector3 offset, float lowestY);
    /// As LiftGoal, and x kept between the screen's edges.
    [[nodiscard]] engine::Vector3 DragGoal(engine::Vector3 offset, float lowestY);
    /// One frame of critically damped smoothing toward `goal` in x and y over `smoothTime`
    /// seconds, no speed limit; z becomes 0.
    void SmoothTowards(engine::Vector3 goal, engine::Vector2& velocity, float smoothTime);
};

}  // namespace game
