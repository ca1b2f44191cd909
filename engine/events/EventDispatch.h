#pragma once
// Finding and calling handlers. A pointer event goes to the first object, from the one under the
// pointer up through its parents, that has a component implementing the handler; every such
// component of that object receives it, in component order (a scroll view and a pager on one
// object both see a drag), so an event never reaches the parents of an object that handles it;
// `used` starts false for each event and lets the handlers of one object tell each other.
// Components receive events only while active and enabled. An exception that escapes a handler
// is logged with the object's name and the remaining handlers still run.
//
// Handlers are found by their kind (ComponentKind): searches and sends pass over objects whose
// components have none of the kind without looking at them, and over components not of it
// without casting them.

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/events/PointerEvents.h"
#include "engine/object/Behaviour.h"
#include "engine/object/CachedCast.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectWorld.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace engine {

class EventDispatch {
public:
    /// Whether an active and enabled component of the object implements H.
    template <typename H>
    [[nodiscard]] static bool HasHandler(const GameObject& go) {
        constexpr uint32_t bit = HandlerBit<H>();
        if (!(MaskOf(go) & bit) || !go.activeInHierarchy()) return false;
        for (const ComponentEntry& e : go.componentEntries())
            if (Receives(e, bit)) return true;
        return false;
    }

    /// Whether some component of the object, enabled or not, implements H; false means that a
    /// send of H to it reaches no one.
    template <typename H>
    [[nodiscard]] static bool MayHandle(const GameObject& go) {
        return (MaskOf(go) & HandlerBit<H>()) != 0;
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
        data.used = false;
        return SendToEach(*target, HandlerBit<H>(), [&data, method](Component* c) {
            (CachedCast<H>(c)->*method)(data);
        });
    }

    /// Sends to FindHandlerObject<H>(start); returns the object that received the event.
    template <typename H>
    GameObject* SendUpwards(GameObject* start, PointerEventData& data,
                            void (H::*method)(PointerEventData&)) {
        GameObject* target = FindHandlerObject<H>(start);
        Send(target, data, method);
        return target;
    }

    /// Calls a collider hook on every active and enabled behaviour of the target whose class
    /// has it (Behaviour::mouseHooks).
    void SendToBehaviours(GameObject* target, Behaviour::MouseHook hook);

private:
    template <typename H>
    static constexpr uint32_t HandlerBit() {
        return std::remove_const_t<H>::kKindBit;
    }
    [[nodiscard]] static uint32_t MaskOf(const GameObject& go) { return go.componentKinds(); }

    /// Has a bit and is enabled; for a component of an object active in the hierarchy. The kinds
    /// are read from the entry, so only components of the kind are touched.
    [[nodiscard]] static bool Receives(const ComponentEntry& e, uint32_t bit) {
        return (e.kinds & bit) && e.component->enabled_;
    }

    /// Calls `call` on each active and enabled component of the target with the bit; true when
    /// there was one.
    template <typename Call>
    bool SendToEach(GameObject& target, uint32_t bit, Call&& call) {
        if (!(MaskOf(target) & bit) || !target.activeInHierarchy()) return false;
        const std::vector<ComponentEntry>& components = target.componentEntries();
        const size_t count = components.size();
        size_t i = 0;
        while (i < count && !Receives(components[i], bit)) ++i;
        if (i == count) return false;
        Component* first = components[i].component;
        size_t next = i + 1;
        while (next < count && !Receives(components[next], bit)) ++next;
        if (next == count) {
            // The only receiver: nothing has run since it was found.
            ObjectWorld::SafeCall(first, [&] { call(first); });
            return true;
        }
        // Several: each is checked again before its call, since an earlier one may have removed,
        // disabled or deactivated it.
        const size_t base = receivers_.size();
        receivers_.emplace_back(first);
        for (; next < count; ++next)
            if (Receives(components[next], bit)) receivers_.emplace_back(components[next].component);
        // By index: a handler may cause nested sends, which push above these and pop again.
        for (size_t k = base; k < receivers_.size(); ++k) {
            Component* c = receivers_[k].get();
            if (!c || !c->isActiveAndEnabled()) continue;
            ObjectWorld::SafeCall(c, [&] { call(c); });
        }
        receivers_.resize(base);
        return true;
    }

    std::vector<Ref<Component>> receivers_;  // a stack of the sends in progress
};

}  // namespace engine
