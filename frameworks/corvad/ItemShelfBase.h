#pragma once
// One shelf of a shelf room: the slots it holds, readied together.

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "frameworks/corvad/SlotBase.h"

namespace game {

class ItemShelfBase : public engine::Behaviour {
public:
    std::vector<engine::Ref<SlotBase>> slotBases;

    /// Readies every slot of the shelf, in order.
    void ActiveSlotOnShelf() {
        for (const engine::Ref<SlotBase>& slot : slotBases)
            if (slot) slot->ActiveSlot();
    }
};

}  // namespace game
