#pragma once
// The authored record of one slot: the names it accepts, the names that count as correct there,
// the slots it readies once filled, and how a placed object settles into it.

#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/task/Task.h"
#include "engine/tween/Ease.h"

namespace game {

class ItemBase;
class SlotBase;

struct SlotConfig {
    /// Object names this slot takes.
    std::vector<std::string> slotAccept;
    /// Object names that count as correct here; a slot may take a name it does not count.
    std::vector<std::string> slotTrue;
    /// Slots made ready when this one is filled.
    std::vector<engine::Ref<SlotBase>> slotChildrents;
    /// Only z is used: the depth at which a placed object rests.
    engine::Vector3 position;
    /// Euler degrees a placed object turns to.
    engine::Vector3 rotate;
    engine::Ease easeItemMove = engine::Ease::InOutQuart;
    /// The object filling the slot; none while empty.
    engine::Ref<engine::GameObject> gobItemFill;

    /// Empty and `slotAccept` holds the object's name.
    [[nodiscard]] bool isSlotCanFill(const ItemBase& item) const;
    /// Fills the slot with the object, moving it to (slotPosition x, y, position z) in 0.3 s.
    void SetSlotTrueItem(ItemBase& item, engine::Vector3 slotPosition);
    void RemoveItem() { gobItemFill = nullptr; }
    /// Filled by an object whose name counts here.
    [[nodiscard]] bool isSlotTrue() const;
    /// Whether the name counts here.
    [[nodiscard]] bool isNameTrue(const std::string& name) const;

private:
    /// The star burst over the placed object, 0.3 s after its effect has been made.
    static engine::Task<> PlayStarEffect(engine::Vector3 target);
};

}  // namespace game
