#pragma once
// The authored record of a room item: its identifier in the report of unplaced items and its
// size class.

#include <cstdint>

#include "core/vocabulary/GameEnums.h"

namespace game {

struct HItemData {
    int32_t id = 0;
    ItemSize size = ItemSize::Small;

    [[nodiscard]] int32_t Id() const { return id; }
    [[nodiscard]] ItemSize Size() const { return size; }
};

}  // namespace game
