#pragma once
// How a room's authoring binds an object's pointer notifications (delivered through its
// collider) to three hooks of one of its components.

#include <utility>

#include "engine/events/EventTrigger.h"
#include "engine/events/PointerEvents.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace game {

/// Adds press, release and drag entries for `self`'s hooks to the event trigger of its object
/// (added when missing). The entries reach `self` through a Ref, so a relay that outlives its
/// component calls nothing.
template <typename T>
void BindPointerHooks(T* self, void (T::*down)(engine::PointerEventData&), void (T::*up)(engine::PointerEventData&),
                      void (T::*drag)(engine::PointerEventData&)) {
    engine::GameObject* go = self->gameObject();
    auto* trigger = go->template GetComponent<engine::EventTrigger>();
    if (!trigger) trigger = go->template AddComponent<engine::EventTrigger>();
    using Type = engine::EventTriggerType;
    using Hook = void (T::*)(engine::PointerEventData&);
    const std::pair<Type, Hook> hooks[] = {{Type::PointerDown, down}, {Type::PointerUp, up}, {Type::Drag, drag}};
    for (const auto& [type, hook] : hooks) {
        engine::EventTrigger::Entry entry;
        entry.eventID = type;
        entry.callback.AddPersistentListener([target = engine::Ref<T>(self), hook = hook](engine::PointerEventData& data) {
            if (target) (target.get()->*hook)(data);
        });
        trigger->triggers.push_back(std::move(entry));
    }
}

}  // namespace game
