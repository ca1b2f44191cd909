#pragma once
// The toolkit's base for components wanted once per scene: the first one made becomes the
// instance, and any later one destroys itself with its object. The accessor never makes one.
// Not the room frameworks' singleton base, which has rules of its own.

#include "engine/core/Statics.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace game::toolkit {

template <typename T>
class MonoSingleton : public engine::Behaviour {
public:
    /// The registered instance, or nullptr; callers test for it.
    [[nodiscard]] static T* Instance() { return _instance.get(); }
    /// The instance is set and not destroyed.
    [[nodiscard]] static bool IsExistInstance() { return static_cast<bool>(_instance); }

protected:
    /// A subclass that overrides these calls them first.
    void Awake() override {
        if (IsExistInstance()) {
            engine::Object::Destroy(gameObject());
            return;
        }
        RegisterReset();
        _instance = static_cast<T*>(this);
    }
    void OnDestroy() override {
        if (_instance.get() == this) _instance.Reset();
    }

private:
    // A static member of a template is made only where it is used, so the reset registers on the
    // first registration instead of beside the field.
    static void RegisterReset() {
        static const bool registered = [] {
            engine::Statics::Register([] { _instance.Reset(); });
            return true;
        }();
        (void)registered;
    }

    static inline engine::Ref<T> _instance;
};

}  // namespace game::toolkit
