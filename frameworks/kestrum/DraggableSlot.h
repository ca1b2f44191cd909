#pragma once
// A place a Kestrum item can take. Its marker shows while it is empty. A slot with dependants is
// closed (collider off, so the drop ray passes it by) until every one of them holds an item.

#include <vector>

#include "engine/core/Delegate.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/physics/3d/Collider.h"

namespace game::kestrum {

class DraggableItem;

class DraggableSlot : public engine::Behaviour {
public:
    /// On the slot layer, on the slot's own object.
    engine::Ref<engine::Collider> _collider;
    /// Shown exactly while the slot is empty.
    engine::Ref<engine::GameObject> _hintGO;
    /// Slots that must all be filled before this one takes an item.
    std::vector<engine::Ref<DraggableSlot>> _dependantSlots;
    /// Raised with this slot whenever CurrentItem is written.
    engine::MulticastAction<DraggableSlot*> CurrentItemChanged;

    [[nodiscard]] engine::Collider* Collider() const { return _collider.get(); }
    [[nodiscard]] DraggableItem* CurrentItem() const { return _currentItem.get(); }
    /// Stores the item, updates the marker and raises CurrentItemChanged.
    void SetCurrentItem(DraggableItem* item);

    /// True when every dependant holds an item (true without dependants).
    [[nodiscard]] bool IsAllDependantSlotsFilled() const;
    /// Opens the collider exactly when every dependant is filled; the argument is not read.
    void DependantSlot_CurrentItemChanged(DraggableSlot* changed);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void UpdateVisual();
    engine::Ref<DraggableItem> _currentItem;
};

}  // namespace game::kestrum
