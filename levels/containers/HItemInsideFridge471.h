#pragma once
// A kitchen item that goes into the fridge: accepted only inside its area while the fridge is
// open, and hidden at once, its place showing. A Hint opens a shut fridge first.

#include "engine/physics/2d/Collider2D.h"
#include "levels/containers/HFridgeDoorControl.h"
#include "levels/items/LevelItemTypes.h"

namespace game {

class HItemInsideFridge471 : public HRoomItem471 {
public:
    engine::Ref<HFridgeDoorControl> doorControl;
    /// Its world bounds are the accepted drop area.
    engine::Ref<engine::Collider2D> validRange;

    /// The fridge is open.
    [[nodiscard]] bool IsGateOpen() const;
    void CheckItemPlacement() override;
    void OnStartUsedBooster() override;
    /// Hides into the place the flight went to.
    void OnDoneUsedBooster() override;
};

}  // namespace game
