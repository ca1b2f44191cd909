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
// without casting them; a receiver's interface is reached through its class's shape.

#include <cstdint>
#include <type_traits>
#include <vector>

#include "engine/events/PointerEvents.h"
#include "engine/object/Behaviour.h"
#include "engine/object/ComponentKind.h"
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
        return SendToEach(*target, HandlerBit<H>(),
                          [&data, method](Component* c, const ComponentShape& shape) {
                              (shape.As<H>(c)->*method)(data);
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
    void SendToBehaviours(GameObject* target, Behaviour::MouseHook hook) {
        // Most objects under a moving finger have none of the hook: they cost one test here.
        if (target && (MaskOf(*target) & HookBit(hook))) SendHook(*target, hook);
    }

private:
    template <typename H>
    static constexpr uint32_t HandlerBit() {
        return std::remove_const_t<H>::kKindBit;
    }
    [[nodiscard]] static uint32_t MaskOf(const GameObject& go) { return go.componentKinds(); }

    /// Has a bit and is enabled; for a component of an object active in the hierarchy. The kinds
    /// are read from the class's shape, so only components of the kind are touched.
    [[nodiscard]] static bool Receives(const ComponentEntry& e, uint32_t bit) {
        return (e.kinds() & bit) && e.component->enabled_;
    }

    [[nodiscard]] static constexpr uint32_t HookBit(Behaviour::MouseHook hook) {
        return uint32_t{hook} << kMouseHookShift;
    }
    void SendHook(GameObject& target, Behaviour::MouseHook hook);

    /// Calls `call(component, shape)` on each active and enabled component of the target with
    /// the bit; true when there was one.
    template <typename Call>
    bool SendToEach(GameObject& target, uint32_t bit, const Call& call) {
        if (!(MaskOf(target) & bit) || !target.activeInHierarchy()) return false;
        const std::vector<ComponentEntry>& components = target.componentEntries();
        const ComponentEntry* const end = components.data() + components.size();
        const ComponentEntry* first = components.data();
        while (first != end && !Receives(*first, bit)) ++first;
        if (first == end) return false;
        const ComponentEntry* next = first + 1;
        while (next != end && !Receives(*next, bit)) ++next;
        if (next != end) {
            SendToSeveral(components, static_cast<size_t>(first - components.data()), bit, call);
            return true;
        }
        // The only receiver: nothing has run since it was found.
        Component* const c = first->component;
        const ComponentShape& shape = *first->shape;
        ObjectWorld::SafeCall(c, [&] { call(c, shape); });
        return true;
    }

    /// SendToEach for two receivers or more, from the first at `first`. Each is checked again
    /// before its call, since an earlier one may have removed, disabled or deactivated it.
    template <typename Call>
    [[gnu::noinline]] void SendToSeveral(const std::vector<ComponentEntry>& components,
                                         size_t first, uint32_t bit, const Call& call) {
        const size_t base = receivers_.size();
        for (size_t i = first; i < components.size(); ++i)
            if (Receives(components[i], bit))
                receivers_.push_back({components[i].component, components[i].shape});
        // By index: a handler may cause nested sends, which push above these and pop again.
        for (size_t k = base; k < receivers_.size(); ++k) {
            Component* c = receivers_[k].component.get();
            if (!c || !c->isActiveAndEnabled()) continue;
            const ComponentShape& shape = *receivers_[k].shape;
            ObjectWorld::SafeCall(c, [&] { call(c, shape); });
        }
        receivers_.resize(base);
    }

    struct Receiver {
        Ref<Component> component;
        const ComponentShape* shape;
    };
    std::vector<Receiver> receivers_;  // a stack of the sends in progress
};

}  // namespace engine
