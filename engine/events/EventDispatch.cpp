/*
 * Turns a mouse hook's bit into the matching Behaviour method and has SendToEach call it for the
 * target.
 */
#include "engine/events/EventDispatch.h"

#include <bit>

namespace engine {

void EventDispatch::SendHook(GameObject& target, Behaviour::MouseHook hook) {
    using Call = void (Behaviour::*)();
    // Entries must follow the bit order of MouseHook: value 4 has bit 2 set and picks OnMouseUp.
    static constexpr Call kCalls[] = {&Behaviour::OnMouseDown,  &Behaviour::OnMouseDrag,
                                      &Behaviour::OnMouseUp,    &Behaviour::OnMouseUpAsButton,
                                      &Behaviour::OnMouseEnter, &Behaviour::OnMouseExit};
    const Call call = kCalls[std::countr_zero(static_cast<unsigned>(hook))];
    // Only behaviours have hook bits.
    SendToEach(target, HookBit(hook), [call](Component* c, const ComponentShape&) {
        (static_cast<Behaviour*>(c)->*call)();
    });
}

}  // namespace engine
