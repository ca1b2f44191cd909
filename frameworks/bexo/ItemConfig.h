#pragma once
// One list of a Bexo box's objects, emptied front to back (the Bexo twin of the Zarim record).

#include <vector>

#include "engine/object/Ref.h"

namespace game {

class BexoRoomItemBase;

namespace bexo {

struct ItemConfig {
    /// In push order.
    std::vector<engine::Ref<BexoRoomItemBase>> items;
    /// Shuffled when the box is created.
    bool isRandom = true;
};

}  // namespace bexo
}  // namespace game
