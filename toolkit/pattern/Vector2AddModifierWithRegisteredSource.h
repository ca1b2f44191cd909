/*
 * Keeps a cached sum in step with a map of contributions. Both AddModifier overloads end in the
 * one keyed by id, which writes the map and has Recompute rebuild the sum; RemoveModifier does the
 * same when an entry was really removed. The callback runs last, so a listener that calls Value
 * sees the new sum.
 */
#pragma once
// A 2D offset summed from every registered source's contribution.

#include <functional>

#include "engine/math/Vector2.h"
#include "toolkit/pattern/RegisteredSourceMap.h"

namespace game {

class Vector2AddModifierWithRegisteredSource {
public:
    using Callback = std::function<void()>;

    explicit Vector2AddModifierWithRegisteredSource(Callback onChanged = nullptr)
        : _onChanged(std::move(onChanged)) {}
    Vector2AddModifierWithRegisteredSource(const Vector2AddModifierWithRegisteredSource&) = delete;
    Vector2AddModifierWithRegisteredSource& operator=(
        const Vector2AddModifierWithRegisteredSource&) = delete;

    /// (0, 0) plus every contribution.
    [[nodiscard]] engine::Vector2 Value() const { return _value; }

    /// Stores or replaces, recomputes and calls onChanged every time.
    void AddModifier(int32_t id, engine::Vector2 value) {
        _source.Set(id, value);
        Recompute();
    }
    void AddModifier(const engine::Object* source, engine::Vector2 value) {
        AddModifier(SourceIdOf(source), value);
    }
    /// An absent source does nothing.
    void RemoveModifier(int32_t id) {
        if (_source.Remove(id)) Recompute();
    }
    void RemoveModifier(const engine::Object* source) { RemoveModifier(SourceIdOf(source)); }

private:
    void Recompute() {
        // Summing afresh from zero means a replaced value leaves nothing behind: (1, 0) and (2, 3)
        // give (3, 3), and setting the first to (0, 0) then gives (2, 3).
        _value = engine::Vector2::zero();
        _source.ForEach([this](int32_t, engine::Vector2 v) { _value += v; });
        if (_onChanged) _onChanged();
    }

    RegisteredSourceMap<engine::Vector2> _source;
    engine::Vector2 _value;
    Callback _onChanged;
};

}  // namespace game
