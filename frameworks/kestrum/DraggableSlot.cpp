/*
 * Keeps a slot's marker in step with its own item and its collider in step with its dependants'
 * items. SetCurrentItem raises the event that slots listening from Awake to OnDestroy answer by
 * setting their colliders anew.
 */
#include "frameworks/kestrum/DraggableSlot.h"

#include "frameworks/kestrum/DraggableItem.h"

namespace game::kestrum {
namespace {

using SlotAction = engine::Action<DraggableSlot*>;

}  // namespace

void DraggableSlot::Awake() {
    for (const auto& slot : _dependantSlots)
        if (slot)
            slot->CurrentItemChanged.Add(SlotAction::Bind(this, &DraggableSlot::DependantSlot_CurrentItemChanged));
}

void DraggableSlot::Start() {
    UpdateVisual();
    DependantSlot_CurrentItemChanged(this);
}

void DraggableSlot::OnDestroy() {
    for (const auto& slot : _dependantSlots)
        if (slot)
            slot->CurrentItemChanged.Remove(SlotAction::Bind(this, &DraggableSlot::DependantSlot_CurrentItemChanged));
}

// The item is stored before the event because listeners read it back through CurrentItem; null
// empties the slot. The item's own _currentSlot is set separately.
void DraggableSlot::SetCurrentItem(DraggableItem* item) {
    _currentItem = item;
    UpdateVisual();
    CurrentItemChanged.Invoke(this);
}

bool DraggableSlot::IsAllDependantSlotsFilled() const {
    // An unset entry counts as unfilled and keeps the slot closed, though Awake and OnDestroy skip
    // it.
    for (const auto& slot : _dependantSlots)
        if (!slot || !slot->CurrentItem()) return false;
    return true;
}

void DraggableSlot::DependantSlot_CurrentItemChanged(DraggableSlot* /*changed*/) {
    if (_collider) _collider->SetEnabled(IsAllDependantSlotsFilled());
}

void DraggableSlot::UpdateVisual() {
    if (_hintGO) _hintGO->SetActive(!_currentItem);
}

}  // namespace game::kestrum
