#pragma once
// The component of highest priority among those registered (the camera's follow target, for
// one). Of equal priorities the first in slot order wins, and a priority of the lowest finite
// float never wins. onChanged runs only when the winner changes.

#include <cfloat>
#include <functional>

#include "engine/object/Ref.h"
#include "toolkit/pattern/RegisteredSourceMap.h"

namespace game {

template <typename T>
class ComponentOverrideWithRegisteredSource {
public:
    using Callback = std::function<void()>;

    struct Data {
        engine::Ref<T> component;
        float priority = 0;
    };

    explicit ComponentOverrideWithRegisteredSource(Callback onChanged = nullptr)
        : _onChangedValueHighestPriority(std::move(onChanged)) {}
    ComponentOverrideWithRegisteredSource(const ComponentOverrideWithRegisteredSource&) = delete;
    ComponentOverrideWithRegisteredSource& operator=(const ComponentOverrideWithRegisteredSource&) =
        delete;

    /// The winner, or nullptr (also once it is destroyed).
    [[nodiscard]] T* ValueHighestPriority() const { return _componentHighestPriority.get(); }

    /// Stores or replaces the source's entry.
    void AddModifier(int32_t id, T* component, float priority) {
        _source.Set(id, Data{component, priority});
        Recompute();
    }
    void AddModifier(const engine::Object* source, T* component, float priority) {
        AddModifier(SourceIdOf(source), component, priority);
    }
    /// An absent source does nothing.
    void RemoveModifier(int32_t id) {
        if (_source.Remove(id)) Recompute();
    }
    void RemoveModifier(const engine::Object* source) { RemoveModifier(SourceIdOf(source)); }

private:
    void Recompute() {
        engine::Ref<T> winner;
        float best = -FLT_MAX;
        _source.ForEach([&](int32_t, const Data& entry) {
            if (entry.priority > best) {
                best = entry.priority;
                winner = entry.component;
            }
        });
        // Compared as objects: a destroyed winner counts as none.
        if (winner.get() == _componentHighestPriority.get()) return;
        _componentHighestPriority = winner;
        if (_onChangedValueHighestPriority) _onChangedValueHighestPriority();
    }

    RegisteredSourceMap<Data> _source;
    engine::Ref<T> _componentHighestPriority;
    Callback _onChangedValueHighestPriority;
};

}  // namespace game
