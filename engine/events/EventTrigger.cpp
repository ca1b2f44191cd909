#include "engine/events/EventTrigger.h"

namespace engine {

void EventTrigger::Execute(EventTriggerType id, PointerEventData& eventData) {
    const size_t count = triggers.size();
    for (size_t i = 0; i < count && i < triggers.size(); ++i) {
        if (triggers[i].eventID != id) continue;
        // Listeners may change `triggers`, moving or removing the entry. With code-added
        // listeners alone the event reads its list once, before the first of them runs; with
        // builder-set ones it reads the second list after those ran, so it runs from a copy.
        const AuthoredEvent<PointerEventData&>& callback = triggers[i].callback;
        if (callback.GetPersistentEventCount() == 0) {
            callback.Invoke(eventData);
        } else {
            const AuthoredEvent<PointerEventData&> copy = callback;
            copy.Invoke(eventData);
        }
    }
}

}  // namespace engine
