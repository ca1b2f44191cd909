#include "engine/events/EventDispatch.h"

#include "engine/object/Behaviour.h"
#include "engine/object/CachedCast.h"

namespace engine {

void EventDispatch::SendToBehaviours(GameObject* target, void (Behaviour::*hook)()) {
    if (!target) return;
    const size_t first = receivers_.size();
    for (Component* c : target->components())
        if (CachedCast<Behaviour>(c) && c->isActiveAndEnabled()) receivers_.emplace_back(c);
    for (size_t i = first; i < receivers_.size(); ++i) {
        Component* c = receivers_[i].get();
        if (!c || !c->isActiveAndEnabled()) continue;
        ObjectWorld::Current().SafeCall(c, [&] { (static_cast<Behaviour*>(c)->*hook)(); });
    }
    receivers_.resize(first);
}

}  // namespace engine
