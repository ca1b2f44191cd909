#include "engine/events/EventTrigger.h"

namespace engine {

void EventTrigger::RunFrom(size_t first, EventTriggerType id, PointerEventData& eventData) {
    const size_t count = triggers.size();
    for (size_t i = first; i < count && i < triggers.size(); ++i) {
        if (triggers[i].eventID != id) continue;
        // Listeners may change `triggers`, moving or removing the entry; the event takes its
        // lists before the first of them runs.
        triggers[i].callback.Invoke(eventData);
    }
}

}  // namespace engine
