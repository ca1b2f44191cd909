#pragma once
// The home room's slot and shelf: the shelf framework's, under the room's own names.

#include "frameworks/corvad/ItemShelfBase.h"
#include "frameworks/corvad/SlotBase.h"

namespace game {

class Level495Slot : public SlotBase {};

class Level495SlotShelf : public ItemShelfBase {};

}  // namespace game
