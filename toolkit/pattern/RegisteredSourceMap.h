#pragma once
// Per-source contributions in slots. Iteration runs over the occupied slots in slot order, which
// the colour blend and the priority tie-break depend on: a replaced value keeps its slot, a new
// source takes the slot most recently freed (and not refilled since), else a new slot at the end,
// and clearing empties every slot. Without removals this is the order of first registration.

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/object/Object.h"

namespace game {

/// A source object's identity: its instance id. The object must be given (std::invalid_argument).
[[nodiscard]] inline int32_t SourceIdOf(const engine::Object* source) {
    if (!source) throw std::invalid_argument("a modifier source must be an object");
    return source->GetInstanceID();
}

template <typename V>
class RegisteredSourceMap {
public:
    /// Stores or replaces the source's value.
    void Set(int32_t id, const V& value) {
        if (V* existing = Find(id)) {
            *existing = value;
            return;
        }
        if (!freed_.empty()) {
            slots_[freed_.back()] = {id, value, true};
            freed_.pop_back();
        } else {
            slots_.push_back({id, value, true});
        }
        ++count_;
    }
    /// False when the source was not registered.
    bool Remove(int32_t id) {
        for (size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].occupied && slots_[i].id == id) {
                slots_[i] = {};
                freed_.push_back(i);
                --count_;
                return true;
            }
        return false;
    }
    void Clear() {
        slots_.clear();
        freed_.clear();
        count_ = 0;
    }

    [[nodiscard]] V* Find(int32_t id) {
        for (Slot& slot : slots_)
            if (slot.occupied && slot.id == id) return &slot.value;
        return nullptr;
    }
    [[nodiscard]] const V* Find(int32_t id) const {
        return const_cast<RegisteredSourceMap*>(this)->Find(id);
    }
    [[nodiscard]] bool Contains(int32_t id) const { return Find(id) != nullptr; }
    [[nodiscard]] size_t Count() const { return count_; }

    /// visit(id, value) over the occupied slots in slot order.
    template <typename F>
    void ForEach(F&& visit) const {
        for (const Slot& slot : slots_)
            if (slot.occupied) visit(slot.id, slot.value);
    }

private:
    struct Slot {
        int32_t id = 0;
        V value{};
        bool occupied = false;
    };
    std::vector<Slot> slots_;
    std::vector<size_t> freed_;  // most recently freed last
    size_t count_ = 0;
};

}  // namespace game
