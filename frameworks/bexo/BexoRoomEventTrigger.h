#pragma once
// The pointer-event base of the Bexo objects and boxes: the room's authoring binds the press, drag
// and release of the object's collider to the three hooks (BindPointerRelay does it in code).

#include "engine/events/PointerEvents.h"
#include "engine/math/Vector3.h"
#include "frameworks/bexo/BexoUnit.h"

namespace game {

class BexoRoomEventTrigger : public BexoUnit {
public:
    /// The grab offset of a dragged object (world units).
    engine::Vector3 offset;

    virtual void MouseDown(engine::PointerEventData& /*eventData*/) {}
    virtual void MouseDrag(engine::PointerEventData& /*eventData*/) {}
    virtual void MouseUp(engine::PointerEventData& /*eventData*/) {}

    /// Binds the three hooks to an event trigger on this object (added when missing).
    void BindPointerRelay();
};

}  // namespace game
