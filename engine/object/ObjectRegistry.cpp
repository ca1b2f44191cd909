/*
 * Hands out slots for live objects and recycles them, last freed first.
 */
#include "engine/object/ObjectRegistry.h"

namespace engine {

std::vector<ObjectRegistry::Slot>& ObjectRegistry::Slots() {
    // Slot 0 stays empty so that a zero slot always means "never assigned".
    static std::vector<Slot> slots(1);
    return slots;
}

std::vector<uint32_t>& ObjectRegistry::FreeSlots() {
    static std::vector<uint32_t> free;
    return free;
}

ObjectRegistry::Entry ObjectRegistry::Add(Object* object) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    uint32_t slot;
    if (!free.empty()) {
        slot = free.back();
        free.pop_back();
    } else {
        slot = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
        // Growing the vector may move its storage, so the pointer that Lookup reads is refreshed
        // here; reusing a slot moves nothing.
        table_ = slots.data();
        count_ = static_cast<uint32_t>(slots.size());
    }
    slots[slot].object = object;
    return {slot, slots[slot].generation};
}

void ObjectRegistry::Remove(uint32_t slot) {
    auto& s = Slots()[slot];
    s.object = nullptr;
    // An object in slot 3 at generation 1 leaves it at 2, so an old Ref (3, 1) misses the next
    // occupant (3, 2).
    ++s.generation;
    FreeSlots().push_back(slot);
}

}  // namespace engine
