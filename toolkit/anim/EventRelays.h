#pragma once
// Relays: placed on an object with a collider or a user-interface element, they turn the
// engine's contact, trigger and pointer notifications of that object into events any other code
// can subscribe to (a controller elsewhere listening to many objects). An event is raised only
// when it has subscribers; subscribers run in the order they subscribed.

#include "engine/core/Delegate.h"
#include "engine/events/PointerEvents.h"
#include "engine/object/Behaviour.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/2d/Collision2D.h"
#include "toolkit/extension/EventExtension.h"

namespace game {

/// 2D collisions of this object's collider; the record is transient (read it inside the call).
class ForwardCollision2DEvent : public engine::Behaviour {
public:
    engine::AuthoredEvent<const engine::Collision2D&> onCollisionEnter;
    /// Every physics step while the collision lasts.
    engine::AuthoredEvent<const engine::Collision2D&> onCollisionStay;
    engine::AuthoredEvent<const engine::Collision2D&> onCollisionExit;

    void OnCollisionEnter2D(const engine::Collision2D& collision) override {
        EventExtension::detail::RaiseIfHeard(onCollisionEnter, collision);
    }
    void OnCollisionStay2D(const engine::Collision2D& collision) override {
        EventExtension::detail::RaiseIfHeard(onCollisionStay, collision);
    }
    void OnCollisionExit2D(const engine::Collision2D& collision) override {
        EventExtension::detail::RaiseIfHeard(onCollisionExit, collision);
    }
};

/// Other 2D colliders entering, staying in and leaving this object's trigger collider.
class ForwardTriggerEvent : public engine::Behaviour {
public:
    engine::AuthoredEvent<engine::Collider2D*> onTriggerEnter;
    engine::AuthoredEvent<engine::Collider2D*> onTriggerStay;
    engine::AuthoredEvent<engine::Collider2D*> onTriggerExit;

    void OnTriggerEnter2D(engine::Collider2D* other) override {
        EventExtension::detail::RaiseIfHeard(onTriggerEnter, other);
    }
    void OnTriggerStay2D(engine::Collider2D* other) override {
        EventExtension::detail::RaiseIfHeard(onTriggerStay, other);
    }
    void OnTriggerExit2D(engine::Collider2D* other) override {
        EventExtension::detail::RaiseIfHeard(onTriggerExit, other);
    }
};

/// The pointer on this object's collider: down, every frame it stays down after that, and up.
class ForwardMouseEvent : public engine::Behaviour {
public:
    engine::AuthoredEvent<ForwardMouseEvent*> onMouseDown;
    engine::AuthoredEvent<ForwardMouseEvent*> onMouseDrag;
    engine::AuthoredEvent<ForwardMouseEvent*> onMouseUp;

    void OnMouseDown() override { EventExtension::detail::RaiseIfHeard(onMouseDown, this); }
    void OnMouseDrag() override { EventExtension::detail::RaiseIfHeard(onMouseDrag, this); }
    void OnMouseUp() override { EventExtension::detail::RaiseIfHeard(onMouseUp, this); }
};

/// The interface's pointer down, up and click on this element, with the event's data (transient).
class ForwardUIPointerEvent : public engine::Behaviour,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler,
                              public engine::IPointerClickHandler {
public:
    engine::AuthoredEvent<ForwardUIPointerEvent*, engine::PointerEventData&> onMouseDown;
    engine::AuthoredEvent<ForwardUIPointerEvent*, engine::PointerEventData&> onMouseUp;
    engine::AuthoredEvent<ForwardUIPointerEvent*, engine::PointerEventData&> onMouseClick;

    void OnPointerDown(engine::PointerEventData& eventData) override {
        EventExtension::detail::RaiseIfHeard(onMouseDown, this, eventData);
    }
    void OnPointerUp(engine::PointerEventData& eventData) override {
        EventExtension::detail::RaiseIfHeard(onMouseUp, this, eventData);
    }
    void OnPointerClick(engine::PointerEventData& eventData) override {
        EventExtension::detail::RaiseIfHeard(onMouseClick, this, eventData);
    }
};

}  // namespace game
