#pragma once
// The Kestrum framework's two single-instance bases for scene components. `Instance` finds the
// first active T in the open scenes, else makes an object named T::kClassName + "(Singleton)"
// with a T on it. A plain singleton registers every instance as it is created (the latest wins,
// no copy is destroyed); a persistent one moves itself to the scene root, survives scene loads,
// and a later copy destroys its own object. Not the toolkit's base of the same name.

#include <string>

#include "engine/core/Statics.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace game::kestrum {

namespace detail {

/// The registration of one T, reset with every App.
template <typename T>
class SingletonSlot {
public:
    [[nodiscard]] static T* Find() { return instance.get(); }
    static void Set(T* value) {
        static const bool registered = [] {
            engine::Statics::Register([] { instance.Reset(); });
            return true;
        }();
        (void)registered;
        instance = value;
    }
    /// Registers the first active T of the open scenes, else a new one; returns the registered.
    static T* FindOrCreate() {
        if (T* live = Find()) return live;
        if (T* found = engine::GameObject::FindObjectOfType<T>()) {
            Set(found);
            return found;
        }
        engine::GameObject* go = engine::GameObject::Create(std::string(T::kClassName) + "(Singleton)");
        T* made = go->AddComponent<T>();
        Set(made);
        return made;
    }

private:
    static inline engine::Ref<T> instance;
};

}  // namespace detail

template <typename T>
class MonoSingleton : public engine::Behaviour {
public:
    /// Never null: found or made on first use.
    [[nodiscard]] static T* Instance() { return detail::SingletonSlot<T>::FindOrCreate(); }
    [[nodiscard]] static bool HasInstance() { return detail::SingletonSlot<T>::Find() != nullptr; }

    /// Calls InitializeSingleton; a subclass that overrides Awake calls this first.
    void Awake() override { InitializeSingleton(); }

protected:
    virtual void InitializeSingleton() { detail::SingletonSlot<T>::Set(static_cast<T*>(this)); }
};

template <typename T>
class PersistentMonoSingleton : public engine::Behaviour {
public:
    /// An authoring setting: move to the scene root when created.
    bool AutoUnparentOnAwake = true;

    /// Never null: found or made on first use.
    [[nodiscard]] static T* Instance() { return detail::SingletonSlot<T>::FindOrCreate(); }
    [[nodiscard]] static bool HasInstance() { return detail::SingletonSlot<T>::Find() != nullptr; }

    /// Calls InitializeSingleton; a subclass that overrides Awake calls this first.
    void Awake() override { InitializeSingleton(); }

protected:
    virtual void InitializeSingleton() {
        if (AutoUnparentOnAwake) transform()->SetParent(nullptr, true);
        T* registered = detail::SingletonSlot<T>::Find();
        if (registered && registered != static_cast<T*>(this)) {
            engine::Object::Destroy(gameObject());
            return;
        }
        detail::SingletonSlot<T>::Set(static_cast<T*>(this));
        engine::Object::DontDestroyOnLoad(gameObject());
    }
};

}  // namespace game::kestrum
