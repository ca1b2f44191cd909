#pragma once
// A place of a shelf room that takes objects by name. Its object carries a sprite renderer, the
// placed picture, shown by Completed.

#include "engine/object/Behaviour.h"
#include "frameworks/corvad/SlotConfig.h"

namespace game {

class ItemBase;

class SlotBase : public engine::Behaviour {
public:
    SlotConfig slotConfig;
    /// The slot takes objects only while ready.
    bool isSlotReady = false;

    // Virtual operations, in slot order.
    [[nodiscard]] virtual bool isSlotAccept(const ItemBase& item) { return slotConfig.isSlotCanFill(item); }
    virtual void SetItemToSlot(ItemBase& item);

    /// Ready, accepting the empty slot's name, and the object within reach (squared distance in
    /// x and y below 0.5 world units²).
    [[nodiscard]] bool isCanFill(ItemBase& item);
    /// Ready and within reach, filled by an object it does not count, while it counts and
    /// accepts `item`: the filler is given back so that the room can still be won.
    [[nodiscard]] bool isCanReplace(const ItemBase& item) const;
    void ActiveSlot() { isSlotReady = true; }
    /// Shows the placed picture.
    void Completed();
    [[nodiscard]] bool isSlotTrue() const { return slotConfig.isSlotTrue(); }

    /// World units² within which a released object reaches the slot (strictly below).
    static constexpr float kReachSquared = 0.5f;

private:
    [[nodiscard]] bool isWithinReach(const ItemBase& item) const;
};

}  // namespace game
