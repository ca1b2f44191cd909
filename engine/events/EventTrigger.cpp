#include "engine/events/EventTrigger.h"

namespace engine {

void EventTrigger::Execute(EventTriggerType id, PointerEventData& eventData) {
    const size_t count = triggers.size();
    for (size_t i = 0; i < count && i < triggers.size(); ++i) {
        if (triggers[i].eventID != id) continue;
        // A copy (two shared lists) survives listeners that change `triggers`.
        const AuthoredEvent<PointerEventData&> callback = triggers[i].callback;
        callback.Invoke(eventData);
    }
}

}  // namespace engine
