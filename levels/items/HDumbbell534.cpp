/*
 * Picks a shelf and then a slot for a dumbbell, on a drop as on a booster flight. A shelf that
 * already has the dumbbell's type wins at any distance; otherwise the nearest ready shelf of type
 * None is used and given that type once the placement goes through. currentShelf carries the
 * choice from step to step, and each slot search rewrites it.
 */
#include "levels/items/HDumbbell534.h"

#include "levels/common/Nearest.h"

namespace game {

HDumbbellShelf534* HDumbbell534::GetShelfByType(DumbbelType type) const {
    for (const auto& shelf : shelves)
        if (shelf && shelf->TargetDumbbell() == type) return shelf.get();
    return nullptr;
}

HDumbbellShelf534* HDumbbell534::GetTheNearestShelf() const {
    // No distance or readiness test here: a Green dumbbell dropped beside an uncoloured shelf
    // still belongs to the Green one.
    if (HDumbbellShelf534* own = GetShelfByType(dumbbelType)) return own;
    const engine::Vector3 at = transform()->position();
    return NearestOf(
        shelves,
        [](const HDumbbellShelf534& shelf) {
            return shelf.IsDone() && shelf.TargetDumbbell() == DumbbelType::None;
        },
        [at](const HDumbbellShelf534& shelf) {
            return engine::Vector3::Distance(at, shelf.transform()->position());
        });
}

HSlotItemSort* HDumbbell534::SlotNearestShelf(const HDumbbellShelf534* shelf) const {
    if (!shelf) return nullptr;
    const engine::Vector3 from = shelf->transform()->position();
    return NearestOf(
        slots, [](const HSlotItemSort& slot) { return slot.IsEmpty(); },
        [from](const HSlotItemSort& slot) {
            // Measured from the shelf, so where the dumbbell was dropped does not decide which
            // slot it gets.
            return FlatDistance(from, slot.transform()->position());
        });
}

HSlotItemSort* HDumbbell534::GetNearestEmpySlot() {
    currentShelf = GetTheNearestShelf();
    return SlotNearestShelf(currentShelf.get());
}

bool HDumbbell534::IsCanSnapToSlot() {
    HSlotItemSort* slot = GetNearestEmpySlot();
    if (!slot) return false;
    const engine::Vector3 at = Tf()->position();
    // Both distances must be strictly below dropDistance. currentShelf is set here, since a slot
    // is found only for an existing shelf.
    if (FlatDistance(at, slot->Tf()->position()) >= dropDistance ||
        FlatDistance(at, currentShelf->Tf()->position()) >= dropDistance)
        return false;
    curSlot = slot;
    // Taken only after both tests pass, so a failed drop leaves the slot free.
    slot->SetIsEmpty(false);
    return true;
}

bool HDumbbell534::IsCanBeUsedMoveBooster() {
    return !IsCorrect() && IsAppeared() && !isAppliedAutoBooster && HasFreePlace();
}

void HDumbbell534::ColourShelf() {
    if (currentShelf && currentShelf->TargetDumbbell() != dumbbelType)
        currentShelf->SetTargetDumbbell(dumbbelType);
}

void HDumbbell534::CheckItemPlacement() {
    currentShelf = GetTheNearestShelf();
    const bool accepted = Accept([this] { return currentShelf && IsCanSnapToSlot(); });
    if (!accepted) return;
    // Waits for acceptance, so a refused drop leaves the shelf open to other types.
    ColourShelf();
    SnapBySnapType();
}

void HDumbbell534::OnStartUsedBooster() {
    // The slot item's start takes the free slot nearest the shelf, choosing the shelf.
    HRoomItemWithSlot534::OnStartUsedBooster();
    ColourShelf();
}

}  // namespace game
