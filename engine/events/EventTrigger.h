#pragma once
// Turns the pointer events that reach its object into authored callbacks: each entry names an
// event type and holds the listeners that run when that event arrives. Several entries of one
// type all run, in list order; an exception from a listener ends the event's run there (the
// event system logs it). Having every handler, the trigger also takes presses, clicks and
// drags for its object, like any other handler there.

#include <vector>

#include "engine/core/Delegate.h"
#include "engine/events/PointerEvents.h"
#include "engine/object/Behaviour.h"

namespace engine {

enum class EventTriggerType {
    PointerEnter,
    PointerExit,
    PointerDown,
    PointerUp,
    PointerClick,
    InitializePotentialDrag,
    BeginDrag,
    Drag,
    EndDrag,
};

class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler,
                     public IInitializePotentialDragHandler,
                     public IBeginDragHandler,
                     public IDragHandler,
                     public IEndDragHandler {
public:
    struct Entry {
        EventTriggerType eventID = EventTriggerType::PointerClick;
        /// Listeners get the event's data (transient: read it inside the call).
        AuthoredEvent<PointerEventData&> callback;
    };
    /// Listeners may add or remove entries; an entry added during an event runs from the next one.
    std::vector<Entry> triggers;

    void OnPointerEnter(PointerEventData& eventData) override {
        Execute(EventTriggerType::PointerEnter, eventData);
    }
    void OnPointerExit(PointerEventData& eventData) override {
        Execute(EventTriggerType::PointerExit, eventData);
    }
    void OnPointerDown(PointerEventData& eventData) override {
        Execute(EventTriggerType::PointerDown, eventData);
    }
    void OnPointerUp(PointerEventData& eventData) override {
        Execute(EventTriggerType::PointerUp, eventData);
    }
    void OnPointerClick(PointerEventData& eventData) override {
        Execute(EventTriggerType::PointerClick, eventData);
    }
    void OnInitializePotentialDrag(PointerEventData& eventData) override {
        Execute(EventTriggerType::InitializePotentialDrag, eventData);
    }
    void OnBeginDrag(PointerEventData& eventData) override {
        Execute(EventTriggerType::BeginDrag, eventData);
    }
    void OnDrag(PointerEventData& eventData) override {
        Execute(EventTriggerType::Drag, eventData);
    }
    void OnEndDrag(PointerEventData& eventData) override {
        Execute(EventTriggerType::EndDrag, eventData);
    }

private:
    void Execute(EventTriggerType id, PointerEventData& eventData) {
        // Most events an object gets have no entry (an item relays its drag, not the hovers it
        // passes under): those end after one look at each entry's type.
        for (const Entry& entry : triggers)
            if (entry.eventID == id) {
                RunFrom(static_cast<size_t>(&entry - triggers.data()), id, eventData);
                return;
            }
    }
    /// Runs the entries of the type from `first`, the first of them.
    void RunFrom(size_t first, EventTriggerType id, PointerEventData& eventData);
};

}  // namespace engine
