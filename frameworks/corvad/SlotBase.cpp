/*
 * Decides whether a released object may enter a slot, either because the slot is empty or because
 * its filler may be turned out, and passes the placing on to the slot's SlotConfig with the slot's
 * world position.
 */
#include "frameworks/corvad/SlotBase.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "frameworks/corvad/ItemBase.h"

namespace game {

void SlotBase::SetItemToSlot(ItemBase& item) { slotConfig.SetSlotTrueItem(item, transform()->position()); }

bool SlotBase::isWithinReach(const ItemBase& item) const {
    const engine::Vector3 slot = transform()->position();
    const engine::Vector3 object = item.transform()->position();
    const float dx = slot.x - object.x, dy = slot.y - object.y;
    // The limit is about 0.707 units of distance. An offset of 0.5 in both x and y sums to exactly
    // 0.5 and is refused.
    return dx * dx + dy * dy < kReachSquared;
}

bool SlotBase::isCanFill(ItemBase& item) {
    return isSlotReady && slotConfig.isSlotCanFill(item) && isWithinReach(item) && isSlotAccept(item);
}

bool SlotBase::isCanReplace(const ItemBase& item) const {
    if (!isSlotReady || !slotConfig.gobItemFill || slotConfig.isSlotTrue()) return false;
    // The name list is searched here directly because isSlotCanFill answers false for a filled
    // slot.
    const auto& accept = slotConfig.slotAccept;
    const bool accepted = std::find(accept.begin(), accept.end(), item.itemName) != accept.end();
    return accepted && slotConfig.isNameTrue(item.itemName) && isWithinReach(item);
}

void SlotBase::Completed() {
    if (auto* picture = gameObject()->GetComponent<engine::SpriteRenderer>()) picture->SetEnabled(true);
}

}  // namespace game
