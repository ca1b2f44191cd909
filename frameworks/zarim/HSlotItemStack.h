#pragma once
// One position of a stack; holds an item for good once taken.

#include "frameworks/zarim/HUMonoBehavior.h"

namespace game {

class HSlotItemStack : public HUMonoBehavior {
public:
    [[nodiscard]] bool IsHoldedItem() const { return isHoldedItem_; }
    void SetIsHoldedItem(bool value) { isHoldedItem_ = value; }

private:
    bool isHoldedItem_ = false;
};

}  // namespace game
