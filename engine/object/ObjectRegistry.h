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
        auto& slots = Slots();
        if (slot >= slots.size()) return nullptr;
        const auto& s = slots[slot];
        return s.generation == generation ? s.object : nullptr;
    }

private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    // Inline: every Ref test goes through here, many times a frame.
    static std::vector<Slot>& Slots() {
        // Slot 0 stays empty so that a zero slot always means "never assigned".
        static std::vector<Slot> slots(1);
        return slots;
    }
    static std::vector<uint32_t>& FreeSlots();
};

}  // namespace engine
