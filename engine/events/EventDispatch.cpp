#include "engine/events/EventDispatch.h"

#include <bit>

namespace engine {

uint32_t EventDispatch::Classify(const Component& c) {
    uint32_t bits = kKnown;
    const auto add = [&]<typename H>(std::type_identity<H>) {
        if (dynamic_cast<const H*>(&c)) bits |= HandlerBit<H>();
    };
    add(std::type_identity<IPointerEnterHandler>{});
    add(std::type_identity<IPointerExitHandler>{});
    add(std::type_identity<IPointerDownHandler>{});
    add(std::type_identity<IPointerUpHandler>{});
    add(std::type_identity<IPointerClickHandler>{});
    add(std::type_identity<IInitializePotentialDragHandler>{});
    add(std::type_identity<IBeginDragHandler>{});
    add(std::type_identity<IDragHandler>{});
    add(std::type_identity<IEndDragHandler>{});
    if (const auto* behaviour = dynamic_cast<const Behaviour*>(&c))
        bits |= uint32_t{behaviour->mouseHooks()} << kHookShift;
    c.handlerBits_ = bits;
    return bits;
}

uint32_t EventDispatch::Summarize(const GameObject& go) {
    uint32_t mask = kKnown;
    for (const Component* c : go.components()) mask |= BitsOf(*c);
    go.handlerMask_ = mask;
    return mask;
}

void EventDispatch::SendToBehaviours(GameObject* target, Behaviour::MouseHook hook) {
    using Call = void (Behaviour::*)();
    static constexpr Call kCalls[] = {&Behaviour::OnMouseDown,       &Behaviour::OnMouseDrag,
                                      &Behaviour::OnMouseUp,         &Behaviour::OnMouseUpAsButton,
                                      &Behaviour::OnMouseEnter,      &Behaviour::OnMouseExit};
    if (!target) return;
    const Call call = kCalls[std::countr_zero(static_cast<unsigned>(hook))];
    // Only behaviours carry hook bits.
    SendToEach(*target, uint32_t{hook} << kHookShift,
               [call](Component* c) { (static_cast<Behaviour*>(c)->*call)(); });
}

}  // namespace engine
