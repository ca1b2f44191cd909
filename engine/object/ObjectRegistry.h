#pragma once
// Slot and generation of every live Object. A slot's generation changes when its object dies,
// so a stale Ref sees a mismatch instead of a dangling pointer. Never reset: Refs may outlive an App.

#include <cstdint>
#include <vector>

namespace engine {

class Object;

class ObjectRegistry {
public:
    struct Entry {
        uint32_t slot;
        uint32_t generation;
    };
    static Entry Add(Object* object);
    static void Remove(uint32_t slot);
    /// The object at the slot when its generation matches, else nullptr.
    [[nodiscard]] static Object* Lookup(uint32_t slot, uint32_t generation) {
        if (slot >= count_) return nullptr;
        const Slot& s = table_[slot];
        return s.generation == generation ? s.object : nullptr;
    }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    // Every Ref test reads the slots, many times a frame: a plain pointer and count, set before
    // any object exists, need no guard of a function's static on the way.
    inline static const Slot* table_ = nullptr;
    inline static uint32_t count_ = 0;
    static std::vector<Slot>& Slots();
    static std::vector<uint32_t>& FreeSlots();
};

}  // namespace engine
