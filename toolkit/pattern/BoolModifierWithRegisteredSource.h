#pragma once
// A flag held by any number of parties: true while at least one source is registered (a drag
// blocked while anyone blocks it, for one). Sources are integer ids, or the instance ids of
// engine objects.

#include <cstdint>
#include <functional>
#include <vector>

#include "toolkit/pattern/RegisteredSourceMap.h"

namespace game {

class BoolModifierWithRegisteredSource {
public:
    using Callback = std::function<void()>;

    explicit BoolModifierWithRegisteredSource(Callback onChanged = nullptr)
        : _onChanged(std::move(onChanged)) {}
    BoolModifierWithRegisteredSource(const BoolModifierWithRegisteredSource&) = delete;
    BoolModifierWithRegisteredSource& operator=(const BoolModifierWithRegisteredSource&) = delete;

    [[nodiscard]] bool Value() const { return _value; }

    /// A source already registered changes nothing and calls nothing.
    void AddModifier(int32_t id);
    void AddModifier(const engine::Object* source) { AddModifier(SourceIdOf(source)); }
    /// Calls onChanged even when the source was not registered.
    void RemoveModifier(int32_t id);
    void RemoveModifier(const engine::Object* source) { RemoveModifier(SourceIdOf(source)); }
    void ClearAll();

private:
    void Changed() const {
        if (_onChanged) _onChanged();
    }

    std::vector<int32_t> _sources;
    bool _value = false;
    Callback _onChanged;
};

}  // namespace game
