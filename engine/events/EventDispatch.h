#pragma once
// Finding and calling handlers. A pointer event goes to the first object, from the one under the
// pointer up through its parents, that has a component implementing the handler; every such
// component of that object receives it, in component order (a scroll view and a pager on one
// object both see a drag), so an event never reaches the parents of an object that handles it;
// `used` starts false for each event and lets the handlers of one object tell each other.
// Components receive events only while active and enabled. An exception that escapes a handler
// is logged with the object's name and the remaining handlers still run.

#include <vector>

#include "engine/events/PointerEvents.h"
#include "engine/object/CachedCast.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectWorld.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace engine {

class Behaviour;

class EventDispatch {
public:
    template <typename H>
    [[nodiscard]] static bool HasHandler(const GameObject& go) {
        for (const Component* c : go.components())
            if (CachedCast<const H>(c) && c->isActiveAndEnabled()) return true;
        return false;
    }

    /// The first object from `start` up through its parents with a handler of H; null when none.
    template <typename H>
    [[nodiscard]] static GameObject* FindHandlerObject(GameObject* start) {
        for (Transform* t = start ? start->transform() : nullptr; t; t = t->parent())
            if (HasHandler<H>(*t->gameObject())) return t->gameObject();
        return nullptr;
    }

    /// Calls every handler of H on the target (none when it is null); true when there was one.
    template <typename H>
    bool Send(GameObject* target, PointerEventData& data, void (H::*method)(PointerEventData&)) {
        if (!target) return false;
        const size_t first = receivers_.size();
        for (Component* c : target->components())
            if (CachedCast<H>(c) && c->isActiveAndEnabled()) receivers_.emplace_back(c);
        const bool any = receivers_.size() > first;
        data.used = false;
        // By index: a handler may cause nested sends, which push above these and pop again.
        for (size_t i = first; i < receivers_.size(); ++i) {
            Component* c = receivers_[i].get();
            if (!c || !c->isActiveAndEnabled()) continue;  // an earlier handler removed it
            ObjectWorld::Current().SafeCall(c, [&] { (CachedCast<H>(c)->*method)(data); });
        }
        receivers_.resize(first);
        return any;
    }

    /// Sends to FindHandlerObject<H>(start); returns the object that received the event.
    template <typename H>
    GameObject* SendUpwards(GameObject* start, PointerEventData& data,
                            void (H::*method)(PointerEventData&)) {
        GameObject* target = FindHandlerObject<H>(start);
        Send(target, data, method);
        return target;
    }

    /// Calls a collider hook (OnMouseDown, ...) on every active and enabled behaviour of the
    /// target.
    void SendToBehaviours(GameObject* target, void (Behaviour::*hook)());

private:
    std::vector<Ref<Component>> receivers_;  // a stack of the sends in progress
};

}  // namespace engine
