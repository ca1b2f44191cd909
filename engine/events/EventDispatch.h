#pragma once
// Finding and calling handlers. A pointer event goes to the first object, from the one under the
// pointer up through its parents, that has a component implementing the handler; every such
// component of that object receives it, in component order (a scroll view and a pager on one
// object both see a drag), so an event never reaches the parents of an object that handles it;
// `used` starts false for each event and lets the handlers of one object tell each other.
// Components receive events only while active and enabled. An exception that escapes a handler
// is logged with the object's name and the remaining handlers still run.
//
// Each component knows, from its class, which handlers and collider hooks it has, and each
// object the union over its components (worked out on first use, and again after a component
// is added or removed), so that searches and sends pass over objects with none of the kind
// without looking at their components.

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
        for (const Component* c : go.components())
            if (Receives(*c, bit)) return true;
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
    // Bits of the masks: the handlers the event system sends, then the collider hooks.
    static constexpr int kHookShift = 9;

    template <typename H>
    static constexpr uint32_t HandlerBit() {
        using T = std::remove_const_t<H>;
        if constexpr (std::is_same_v<T, IPointerEnterHandler>) return 1u << 0;
        else if constexpr (std::is_same_v<T, IPointerExitHandler>) return 1u << 1;
        else if constexpr (std::is_same_v<T, IPointerDownHandler>) return 1u << 2;
        else if constexpr (std::is_same_v<T, IPointerUpHandler>) return 1u << 3;
        else if constexpr (std::is_same_v<T, IPointerClickHandler>) return 1u << 4;
        else if constexpr (std::is_same_v<T, IInitializePotentialDragHandler>) return 1u << 5;
        else if constexpr (std::is_same_v<T, IBeginDragHandler>) return 1u << 6;
        else if constexpr (std::is_same_v<T, IDragHandler>) return 1u << 7;
        else if constexpr (std::is_same_v<T, IEndDragHandler>) return 1u << 8;
        else static_assert(sizeof(T) == 0, "not a handler the event system sends");
    }
    // Set in every worked-out value, so that zero means "not yet".
    static constexpr uint32_t kKnown = 1u << 31;

    /// The component's handler and hook bits.
    [[nodiscard]] static uint32_t BitsOf(const Component& c) {
        return c.handlerBits_ ? c.handlerBits_ : Classify(c);
    }
    /// The union of BitsOf over the object's components.
    [[nodiscard]] static uint32_t MaskOf(const GameObject& go) {
        return go.handlerMask_ ? go.handlerMask_ : Summarize(go);
    }
    static uint32_t Classify(const Component& c);
    static uint32_t Summarize(const GameObject& go);

    /// Has a bit and is enabled; for a component of an object active in the hierarchy.
    [[nodiscard]] static bool Receives(const Component& c, uint32_t bit) {
        return (BitsOf(c) & bit) && c.enabled_;
    }

    /// Calls `call` on each active and enabled component of the target with the bit; true when
    /// there was one.
    template <typename Call>
    bool SendToEach(GameObject& target, uint32_t bit, Call&& call) {
        if (!(MaskOf(target) & bit) || !target.activeInHierarchy()) return false;
        const std::vector<Component*>& components = target.components();
        const size_t count = components.size();
        size_t i = 0;
        while (i < count && !Receives(*components[i], bit)) ++i;
        if (i == count) return false;
        Component* first = components[i];
        size_t next = i + 1;
        while (next < count && !Receives(*components[next], bit)) ++next;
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
            if (Receives(*components[next], bit)) receivers_.emplace_back(components[next]);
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
