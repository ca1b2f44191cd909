#include "engine/events/ColliderMouseHooks.h"

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"

namespace engine {

void ColliderMouseHooks::Hover(GameObject* over) {
    GameObject* previous = hovered_.get();
    if (previous == over) return;
    hovered_ = over;
    dispatch_.SendToBehaviours(previous, Behaviour::kMouseExit);
    // The exit handler may have destroyed the object now under the pointer.
    dispatch_.SendToBehaviours(hovered_.get(), Behaviour::kMouseEnter);
}

void ColliderMouseHooks::Process(GameObject* over, bool pressed, bool released, bool canceled) {
    // Raw pointers do not outlive a handler that destroys what they point at.
    const Ref<GameObject> overRef(over);
    if (pressed) {
        if (pressed_) Process(nullptr, false, true, true);  // a release this pointer never reported
        Hover(overRef.get());
        pressed_ = overRef;
        dispatch_.SendToBehaviours(overRef.get(), Behaviour::kMouseDown);
    }
    if (released) {
        const Ref<GameObject> wasPressed = pressed_;
        pressed_.Reset();
        if (!canceled && wasPressed && wasPressed == overRef)
            dispatch_.SendToBehaviours(wasPressed.get(), Behaviour::kMouseUpAsButton);
        dispatch_.SendToBehaviours(wasPressed.get(), Behaviour::kMouseUp);
        Hover(nullptr);
    } else if (!pressed) {
        Hover(overRef.get());
        dispatch_.SendToBehaviours(pressed_.get(), Behaviour::kMouseDrag);
    }
}

}  // namespace engine
