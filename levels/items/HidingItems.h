#pragma once
// Items that end hidden, their place showing instead: the bedroom's teddy slides onto its place
// first, the fish decor vanishes at once and shows its fish, and the level-505 cabinet items hide
// only when the Hint booster flies them in.

#include <vector>

#include "engine/object/GameObject.h"
#include "levels/items/LevelItemTypes.h"

namespace game {

class HTeddy : public HRoomItem468 {
public:
    void CheckItemPlacement() override;
    void OnDoneUsedBooster() override;
};

class HFishDecor : public HRoomItem470 {
public:
    /// Shown once the item is placed.
    std::vector<engine::Ref<engine::GameObject>> fishs;

    void CheckItemPlacement() override;
    void OnDoneUsedBooster() override;

private:
    void HideAndShowFish();
};

class HRoomItemInsizeCabinet505 : public HRoomItemWithSlot {
public:
    void OnDoneUsedBooster() override;
};

}  // namespace game
