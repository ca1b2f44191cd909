#pragma once
// A dumbbell of the level-534 gym. It goes to the shelf of its colour, or, while no shelf has
// its colour, to the nearest shelf without one, which it then colours; on that shelf it takes
// the free slot nearest the shelf, and it must be dropped within reach of both.

#include <vector>

#include "levels/items/HDumbbellShelf534.h"
#include "levels/items/LevelItemTypes.h"

namespace game {

class HDumbbell534 : public HRoomItemWithSlot534 {
public:
    /// Its colour.
    DumbbelType dumbbelType = DumbbelType::None;
    std::vector<engine::Ref<HDumbbellShelf534>> shelves;
    /// The shelf last chosen for it (run time).
    engine::Ref<HDumbbellShelf534> currentShelf;

    /// Unplaced, out of its box, not yet flown, and a shelf and a free slot are there for it; the
    /// prerequisite is not asked.
    [[nodiscard]] bool IsCanBeUsedMoveBooster() override;
    void CheckItemPlacement() override;
    void OnStartUsedBooster() override;
    /// Within reach of both the shelf and the free slot nearest it, which it then takes.
    [[nodiscard]] bool IsCanSnapToSlot() override;
    /// Chooses currentShelf, then the free slot nearest that shelf; null without either.
    [[nodiscard]] HSlotItemSort* GetNearestEmpySlot() override;

    /// The first shelf of `type` in list order, ready or not; null when none has it.
    [[nodiscard]] HDumbbellShelf534* GetShelfByType(DumbbelType type) const;
    /// The shelf of its colour, else the nearest ready uncoloured shelf (3D); null when neither.
    [[nodiscard]] HDumbbellShelf534* GetTheNearestShelf() const;
    /// The free slot nearest `shelf` (x and y); null without a shelf or a free slot.
    [[nodiscard]] HSlotItemSort* SlotNearestShelf(const HDumbbellShelf534* shelf) const;

private:
    void ColourShelf();
};

}  // namespace game
