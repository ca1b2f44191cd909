#pragma once
// The collider hooks of behaviours (OnMouseDown, OnMouseDrag, OnMouseUp, OnMouseUpAsButton,
// OnMouseEnter, OnMouseExit) for the primary pointer. Each goes to every active and enabled
// behaviour of the collider's object. A press over a collider sends OnMouseDown; every later
// frame while the pointer stays down sends OnMouseDrag to that object, wherever the pointer is;
// the release sends OnMouseUpAsButton when it happens over the same object (not for a cancelled
// touch), then OnMouseUp. OnMouseEnter and OnMouseExit follow the object under the pointer
// while it is down. A user-interface element under the pointer hides the colliders below it.

#include "engine/events/EventDispatch.h"
#include "engine/object/Ref.h"

namespace engine {

class GameObject;

class ColliderMouseHooks {
public:
    explicit ColliderMouseHooks(EventDispatch& dispatch) : dispatch_(dispatch) {}

    /// One frame of the primary pointer; `over` is the collider's object under it (null over
    /// the user interface or nothing).
    void Process(GameObject* over, bool pressed, bool released, bool canceled);
    /// The primary pointer went away: a release without OnMouseUpAsButton.
    void Cancel() { Process(nullptr, false, true, true); }

private:
    void Hover(GameObject* over);

    EventDispatch& dispatch_;
    Ref<GameObject> pressed_;
    Ref<GameObject> hovered_;
};

}  // namespace engine
