#pragma once
// Component and object helpers of the general helper library. The field copies read the types'
// field registries (see util/FieldRegistry.h) in place of run-time reflection.

#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Delegate.h"
#include "engine/events/EventTrigger.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "foundation/util/FieldRegistry.h"

namespace game {
namespace detail {
/// Appends to the trigger an entry of that type that calls handler, ignoring the event's data.
void AddTriggerEntry(engine::EventTrigger& trigger, engine::EventTriggerType type, engine::Action<> handler);
}  // namespace detail

namespace OrvExtensionMethods {

/// The object's live component of type T, added first when it has none. disableC is not used.
template <typename T>
T* GetOrAddComponent(engine::GameObject* object, bool /*disableC*/ = false) {
    if (T* found = object->GetComponent<T>()) return found;
    return object->AddComponent<T>();
}

template <typename T>
[[nodiscard]] bool HasComponent(const engine::GameObject* object) {
    return object->GetComponent<T>() != nullptr;
}

/// True when a component of exactly that run-time type is on the object (subtypes do not count).
[[nodiscard]] inline bool HasComponent(const engine::GameObject* object, std::type_index type) {
    for (const engine::Component* c : object->components())
        if (std::type_index(typeid(*c)) == type) return true;
    return false;
}

/// Copies onto component, from other, T's registered properties and then its registered fields;
/// nothing (and null) when their run-time types differ.
template <typename T>
T* GetCopyOf(T* component, const T* other) {
    if (!component || !other || typeid(*component) != typeid(*other)) return nullptr;
    ForEachProperty<T>([&](const auto& p) {
        try {
            (component->*(p.set))((other->*(p.get))());
        } catch (...) {
            // A property whose copy fails is skipped; the rest are still copied.
        }
    });
    if constexpr (HasFields<T>) ForEachField<T>([&](const auto& f) { component->*(f.member) = other->*(f.member); });
    return component;
}

/// Adds a new T and copies toAdd onto it; null (the new component stays) for another run-time type.
template <typename T>
T* AddComponent(engine::GameObject* object, const T* toAdd) {
    return GetCopyOf(object->AddComponent<T>(), toAdd);
}

/// A copy of the template under object (world pose kept), then optionally local scale 1 and
/// local position 0.
engine::GameObject* InstantiatePrefab(engine::GameObject* object, const engine::Prefab& prefab, bool resetScale = true,
                                      bool resetPos = true);
template <typename T>
T* InstantiatePrefab(engine::GameObject* object, const engine::Prefab& prefab, bool resetScale = true,
                     bool resetPos = true) {
    engine::GameObject* copy = InstantiatePrefab(object, prefab, resetScale, resetPos);
    if (!copy) return nullptr;
    if constexpr (std::is_same_v<T, engine::GameObject>) return copy;
    else return GetOrAddComponent<T>(copy);
}

/// Appends to the object's event trigger (added when it has none) an entry of that type that calls
/// handler, ignoring the event's data.
void AttachEventTrigger(engine::GameObject* object, engine::Action<> handler,
                        engine::EventTriggerType type = engine::EventTriggerType::PointerDown);
/// The same with a one-text handler, called with param.
void AttachEventTrigger(engine::GameObject* object, engine::Action<const std::string&> handler, std::string param,
                        engine::EventTriggerType type = engine::EventTriggerType::PointerDown);

/// A new T with T's registered properties copied from original (fields are not copied); null for
/// a null original.
template <typename T>
[[nodiscard]] std::unique_ptr<T> CloneObject(const T* original) {
    if (!original) return nullptr;
    auto copy = std::make_unique<T>();
    ForEachProperty<T>([&](const auto& p) {
        try {
            ((*copy).*(p.set))(((*original).*(p.get))());
        } catch (...) {
            // Skipped, as above.
        }
    });
    return copy;
}

/// CloneObject of every element, null staying null; nullopt for a missing array.
template <typename T>
[[nodiscard]] std::optional<std::vector<std::unique_ptr<T>>> DeepClone(const std::vector<std::unique_ptr<T>>* array) {
    if (!array) return std::nullopt;
    std::vector<std::unique_ptr<T>> copy;
    copy.reserve(array->size());
    for (const auto& element : *array) copy.push_back(CloneObject(element.get()));
    return copy;
}

}  // namespace OrvExtensionMethods
}  // namespace game
