/*
 * Instantiates prefabs under an object and attaches event-trigger handlers. Both public attach
 * functions end in AddTriggerEntry; the one with a text first wraps handler and text into a
 * handler without arguments.
 */
#include "foundation/extensions/OrvComponentExtensions.h"

#include "foundation/extensions/OrvTransformExtensions.h"

namespace game {

void detail::AddTriggerEntry(engine::EventTrigger& trigger, engine::EventTriggerType type, engine::Action<> handler) {
    // The reference is only good until the list grows again, so the entry is filled at once.
    engine::EventTrigger::Entry& entry = trigger.triggers.emplace_back();
    entry.eventID = type;
    entry.callback.AddListener([handler = std::move(handler)](engine::PointerEventData&) { handler(); });
}

namespace OrvExtensionMethods {

engine::GameObject* InstantiatePrefab(engine::GameObject* object, const engine::Prefab& prefab, bool resetScale,
                                      bool resetPos) {
    engine::GameObject* copy = engine::Instantiate(prefab, object->transform(), true);
    if (!copy) return nullptr;
    // Instantiation keeps the world pose, so the resets must follow it.
    ZeroToParent(copy->transform(), resetPos, false, resetScale);
    return copy;
}

void AttachEventTrigger(engine::GameObject* object, engine::Action<> handler, engine::EventTriggerType type) {
    // Existing entries stay, so attaching the same handler twice makes it run twice per event.
    detail::AddTriggerEntry(*GetOrAddComponent<engine::EventTrigger>(object), type, std::move(handler));
}

void AttachEventTrigger(engine::GameObject* object, engine::Action<const std::string&> handler, std::string param,
                        engine::EventTriggerType type) {
    AttachEventTrigger(object, [handler = std::move(handler), param = std::move(param)] { handler(param); }, type);
}

}  // namespace OrvExtensionMethods
}  // namespace game
