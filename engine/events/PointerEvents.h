#pragma once
// Pointer events of the user interface and of colliders. A component receives an event by
// implementing the matching handler interface; the event system finds handlers on the object
// hit (and its parents) and calls them before Update. Each interface is a kind of component
// (ComponentKind), so that the event system finds handlers without casting every component.

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/object/ComponentKind.h"

namespace engine {

class GameObject;

enum class PointerButton { Left, Right, Middle };

/// What an event reports; transient: read it inside the handler, do not keep it.
struct PointerEventData {
    /// Touch id (0 for the first finger or the mouse).
    int pointerId = 0;
    PointerButton button = PointerButton::Left;
    /// Screen pixels from the bottom left.
    Vector2 position;
    /// Screen pixels moved since the last event of this pointer.
    Vector2 delta;
    Vector2 pressPosition;
    /// World point of the hit, for collider hits.
    Vector3 worldPosition;
    GameObject* pointerPress = nullptr;      ///< the object that received the press
    GameObject* pointerDrag = nullptr;       ///< the object that receives the drag
    GameObject* pointerCurrentRaycast = nullptr;  ///< what is under the pointer now
    bool dragging = false;
    int clickCount = 0;
    /// A handler may set this to stop the event from going to parents.
    bool used = false;
    void Use() { used = true; }
};

struct IPointerDownHandler : ComponentKind<2> {
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(PointerEventData& eventData) = 0;
};
struct IPointerUpHandler : ComponentKind<3> {
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(PointerEventData& eventData) = 0;
};
struct IPointerClickHandler : ComponentKind<4> {
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(PointerEventData& eventData) = 0;
};
struct IPointerEnterHandler : ComponentKind<0> {
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEventData& eventData) = 0;
};
struct IPointerExitHandler : ComponentKind<1> {
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(PointerEventData& eventData) = 0;
};
struct IInitializePotentialDragHandler : ComponentKind<5> {
    virtual ~IInitializePotentialDragHandler() = default;
    virtual void OnInitializePotentialDrag(PointerEventData& eventData) = 0;
};
struct IBeginDragHandler : ComponentKind<6> {
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(PointerEventData& eventData) = 0;
};
struct IDragHandler : ComponentKind<7> {
    virtual ~IDragHandler() = default;
    virtual void OnDrag(PointerEventData& eventData) = 0;
};
struct IEndDragHandler : ComponentKind<8> {
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(PointerEventData& eventData) = 0;
};
struct IScrollHandler : ComponentKind<9> {
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(PointerEventData& eventData) = 0;
};

}  // namespace engine
