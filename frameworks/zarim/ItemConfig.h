#pragma once
// One batch of a box's items, emptied front to back.

#include <vector>

#include "engine/object/Ref.h"

namespace game {

class HRoomItemBase;

struct ItemConfig {
    /// In push order.
    std::vector<engine::Ref<HRoomItemBase>> items;
    /// Shuffled when the box is created.
    bool isRandom = true;
};

}  // namespace game
