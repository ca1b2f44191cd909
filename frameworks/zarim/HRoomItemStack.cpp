#include "frameworks/zarim/HRoomItemStack.h"

#include "frameworks/zarim/HRoomItemInRange.h"

namespace game {

bool HRoomItemStack::IsCanSnap() { return RangeHolds(validRange.get(), Tf()->position()); }

void HRoomItemStack::SetCurrentStack() {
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
    isDragging = false;
    if (!PrerequisiteMet() || !IsCanSnap()) {
        OnFailedSnap();
        return;
    }
    SetCurrentStack();
    curPlaceHolder = GetPlaceHolder();
    // More items than stack positions: the drop cannot be taken.
    if (!curPlaceHolder) {
        OnFailedSnap();
        return;
    }
    SnapTo(curPlaceHolder.get());
}

}  // namespace game
