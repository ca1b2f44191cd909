// The Kestrum side of Hint and Compass: the Hint flies one item with a free, open slot into it;
// the Compass, once bought, marks the slots of the next three distinct items picked.

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/object/Transform.h"
#include "engine/storage/Prefs.h"
#include "frameworks/kestrum/DraggableSlot.h"
#include "frameworks/kestrum/KestrumLevelBase.h"
#include "frameworks/zarim/ZarimStatic.h"

namespace game::kestrum {

void KestrumLevelBase::UsingBoosterMoveTarget() {
    std::vector<DraggableItem*> candidates;
    if (_boxItem)
        for (const auto& item : _boxItem->ItemList())
            if (item && item->CanBeUsedMoveBooster()) candidates.push_back(item.get());
    // Spent only when it has an item to fly: a Hint that does nothing would be lost.
    if (candidates.empty()) {
        engine::Log::Warning("No item can be used by booster move target");
        return;
    }
    LevelRoomBase::UsingBoosterMoveTarget();
    // The upper bound is exclusive: three candidates give an index of 0, 1 or 2. The empty case
    // has already returned above.
    DraggableItem* chosen =
        candidates[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(candidates.size())))];
    chosen->AppliedByMoveBooster(_dragController ? _dragController->FrontItemHolderTf() : nullptr);
}

// Only arms the compass; the next pick starts it through DraggableItem_OnPicking. The background
// appears on the first use alone, because the stored key makes later uses return early.
void KestrumLevelBase::UsingBoosterCompass() {
    LevelRoomBase::UsingBoosterCompass();
    _isUsingBoosterCompass = true;
    if (engine::Prefs::HasKey(ZarimStatic::FIRST_TIME_USE_BOOSTER_COMPASS)) return;
    engine::Prefs::SetInt(ZarimStatic::FIRST_TIME_USE_BOOSTER_COMPASS, 1);
    engine::Prefs::Save();
    if (_compassBackgroundGO) _compassBackgroundGO->SetActive(true);
}

void KestrumLevelBase::StartBoosterCompass() {
    LevelRoomBase::StartBoosterCompass();
    _isStartBoosterCompass = true;
    if (_compassBackgroundGO) _compassBackgroundGO->SetActive(false);
}

// Returns the marked items to normal. Clearing IsApplyingBooster lets ReturnItemsFailed count them
// again, and the list is emptied after the loop because the loop reads it.
void KestrumLevelBase::EndBoosterCompass() {
    LevelRoomBase::EndBoosterCompass();
    _isStartBoosterCompass = false;
    _isUsingBoosterCompass = false;
    for (const auto& item : _itemOnBoosterCompassList) {
        if (!item) continue;
        if (engine::OutlineEffect* outline = item->Outline()) outline->outlineColor = engine::Color::white();
        item->IsApplyingBooster = false;
    }
    _itemOnBoosterCompassList.clear();
    if (_compassController) _compassController->Hide();
}

bool KestrumLevelBase::IsOnCompass(const DraggableItem* item) const {
    return std::find(_itemOnBoosterCompassList.begin(), _itemOnBoosterCompassList.end(), item) !=
           _itemOnBoosterCompassList.end();
}

// Runs for each picked item: the outline comes on with or without a compass. While the compass is
// armed, the first pick starts it, even if that item turns out to have no available slot.
void KestrumLevelBase::DraggableItem_OnPicking(DraggableItem* item) {
    if (engine::OutlineEffect* outline = item->Outline()) outline->SetEnabled(true);
    if (!_isUsingBoosterCompass) return;
    if (!_isStartBoosterCompass) StartBoosterCompass();
    // An item whose slots are all taken or closed has no place to show.
    DraggableSlot* slot = item->GetAvailableTargetSlot();
    if (!slot) return;
    // Picking the same item again takes no second place. Once the list is full, a new item leaves
    // at the next check, while one already marked still gets its slot shown.
    if (_itemOnBoosterCompassList.size() < kMaxItemsOnCompass && !IsOnCompass(item))
        _itemOnBoosterCompassList.emplace_back(item);
    if (!IsOnCompass(item)) return;
    item->IsApplyingBooster = true;
    if (engine::OutlineEffect* outline = item->Outline()) {
        outline->outlineColor = {0, 1, 0, 1};
        outline->outlineWidth = item->InitialOutlineWidth;
    }
    if (_compassController) _compassController->Show(slot->transform(), item->ItemData().size);
}

std::map<ItemSize, int32_t> KestrumLevelBase::ReturnItemsFailed() {
    // All three sizes are entered up front, so a caller finds a 0 for a size with no items.
    if (_itemFailedDict.empty()) _itemFailedDict = {{ItemSize::Big, 0}, {ItemSize::Medium, 0}, {ItemSize::Small, 0}};
    // The map is kept between calls, so old counts would add up without this reset. Two small
    // items and a big one give Big 1, Medium 0, Small 2.
    for (auto& [size, count] : _itemFailedDict) count = 0;
    for (const auto& item : _itemFailedList)
        if (item && !item->IsApplyingBooster && item->CanBeUsedMoveBooster()) ++_itemFailedDict[item->ItemData().size];
    return _itemFailedDict;
}

// Lists the popped items that are still draggable and have no slot. CountLanding removes an item
// from _itemFailedList once its landing counts; two items sharing an id give that id twice.
std::vector<int32_t> KestrumLevelBase::GetAllItemsStuck() {
    std::vector<int32_t> ids;
    for (const auto& item : _itemFailedList)
        if (item && item->IsDraggable && !item->CurrentSlot()) ids.push_back(item->ItemData().id);
    return ids;
}

}  // namespace game::kestrum
