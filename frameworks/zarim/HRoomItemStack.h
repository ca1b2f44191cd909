#pragma once
// An item accepted inside an area that takes the next free position of a stack.

#include <vector>

#include "engine/physics/2d/Collider2D.h"
#include "frameworks/zarim/HRoomItemBase.h"
#include "frameworks/zarim/HSlotItemStack.h"

namespace game {

class HRoomItemStack : public HRoomItemBase {
public:
    engine::Ref<engine::Collider2D> validRange;
    /// In filling order.
    std::vector<engine::Ref<HSlotItemStack>> stacks;
    /// The stack position this item has taken; kept for good.
    engine::Ref<HSlotItemStack> curStack;

    void CheckItemPlacement() override;
    /// The place nearest to the taken stack position; null without one.
    [[nodiscard]] HPlaceHolder* GetPlaceHolder() override;
    void OnStartUsedBooster() override;
    /// A position taken, or one still free.
    [[nodiscard]] bool HasFreePlace() override;
    [[nodiscard]] bool IsCanSnap();
    /// Takes the first free position, unless one is taken already.
    void SetCurrentStack();
};

}  // namespace game
