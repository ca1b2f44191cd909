#pragma once
// A stair of the level-534 gym: it may be placed once the other stair or the second floor is.

#include "levels/items/LevelItemTypes.h"

namespace game {

class HStair534 : public HRoomItem534 {
public:
    engine::Ref<HRoomItem534> otherStair;
    engine::Ref<HRoomItem534> floor2;

    /// The other stair or the second floor is placed; the prerequisite is not asked.
    [[nodiscard]] bool IsFloorReady() const;
    [[nodiscard]] bool IsCanBeUsedMoveBooster() override;
    void CheckItemPlacement() override;
};

}  // namespace game
