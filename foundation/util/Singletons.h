#pragma once
// Two bases for components that exist once: the instance is looked for in the open scenes, then
// made from the packaged template named after the class, then made from scratch (logged). The
// deriving class names itself in `kClassName`. Neither base keeps the instance across scene loads.

#include <string>
#include <string_view>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace game {

namespace detail {

template <typename T>
class SingletonLookup {
public:
    /// Whether a live instance is known; never creates one.
    [[nodiscard]] static bool instanceExists() { return static_cast<bool>(_instance); }

protected:
    /// The scenes, then the template, then a new object; true when the instance came from the
    /// scenes or the template.
    static bool FindOrMake() {
        if (_instance) return false;
        _instance = engine::GameObject::FindObjectOfType<T>();
        if (!_instance) {
            const std::string key(T::kClassName);
            auto& catalog = engine::AssetCatalog::Current();
            if (catalog.Has(key))
                if (engine::GameObject* copy = engine::Instantiate(catalog.GetPrefab(key))) {
                    _instance = copy->GetComponent<T>();
                    copy->SetName(SingletonName());
                }
        }
        if (_instance) return true;
        // No trace of the call stack is kept in this build; the line names the class.
        engine::Log::Info(">> Instantiating Singleton: " + std::string(T::kClassName) + "\n");
        engine::GameObject* go = engine::GameObject::Create(SingletonName());
        _instance = go->AddComponent<T>();
        return false;
    }
    static std::string SingletonName() { return "(singleton)" + std::string(T::kClassName); }

    static inline engine::Ref<T> _instance;

private:
    static inline engine::StaticReset instanceReset{_instance};
};

}  // namespace detail

template <typename T>
class Singleton : public engine::Behaviour, public detail::SingletonLookup<T> {
    using Lookup = detail::SingletonLookup<T>;

public:
    [[nodiscard]] static T* Instance() {
        const bool found = Lookup::FindOrMake();
        // A found instance on an inactive object gives way to the first active one when there
        // are several.
        if (found && !Lookup::_instance->gameObject()->activeInHierarchy()) {
            auto active = engine::GameObject::FindObjectsOfType<T>();
            if (active.size() >= 2) Lookup::_instance = active.front();
        }
        return Lookup::_instance.get();
    }
};

template <typename T>
class HSingleton : public engine::Behaviour, public detail::SingletonLookup<T> {
    using Lookup = detail::SingletonLookup<T>;

public:
    [[nodiscard]] static T* Instance() {
        Lookup::FindOrMake();
        return Lookup::_instance.get();
    }
};

}  // namespace game
