/*
 * Accepts an item dropped inside an area and gives it the next free position of a stack. The
 * position is taken in SetCurrentStack, by a drop or by the start of a Hint flight, and
 * GetPlaceHolder then derives the place from it.
 */
#include "frameworks/zarim/HRoomItemStack.h"

#include "frameworks/zarim/HRoomItemInRange.h"

namespace game {

bool HRoomItemStack::IsCanSnap() { return RangeHolds(validRange.get(), Tf()->position()); }

void HRoomItemStack::SetCurrentStack() {
    // Keeps one item from holding two positions.
    if (curStack) return;
    for (const auto& stack : stacks)
        if (stack && !stack->IsHoldedItem()) {
            curStack = stack;
            stack->SetIsHoldedItem(true);
            return;
        }
}

bool HRoomItemStack::HasFreePlace() {
    if (placeHolders.empty()) return false;
    if (curStack) return true;
    for (const auto& stack : stacks)
        if (stack && !stack->IsHoldedItem()) return true;
    return false;
}

HPlaceHolder* HRoomItemStack::GetPlaceHolder() { return curStack ? NearestPlaceTo(curStack->Tf()->position()) : nullptr; }

void HRoomItemStack::OnStartUsedBooster() {
    SetIsAppiedMoveBooster(true);
    SetCurrentStack();
}

void HRoomItemStack::CheckItemPlacement() {
    // With more items than stack positions the last ones find no place and are refused.
    const bool accepted = Accept([this] {
        if (!IsCanSnap()) return false;
        // Taken after the area test, so a drop outside uses up no position. When none is free,
        // curStack stays null, GetPlaceHolder returns null and Accept refuses the drop.
        SetCurrentStack();
        return true;
    });
    if (accepted) SnapTo(curPlaceHolder.get());
}

}  // namespace game
