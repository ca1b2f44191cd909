#pragma once
// The bathroom items that stand behind the bath curtain. The curtain plays no part in their drop;
// a Hint on one opens a shut curtain before the flight. Some hide into their place.

#include "engine/physics/2d/Collider2D.h"
#include "levels/containers/Curtains.h"
#include "levels/items/LevelItemTypes.h"

namespace game {

class HItemBehindBathCurtain : public HRoomItem467 {
public:
    engine::Ref<HBathCurtain> bathCurtain;
    /// Hides into its place once placed.
    bool isDisable = false;

    void CheckItemPlacement() override;
    void OnStartUsedBooster() override;
    /// A hiding item hides and its place shows: the place the flight went to.
    void OnDoneUsedBooster() override;

protected:
    void HandleNoneDisableItem();
    void HandleDisableItem();
};

/// A shampoo bottle: accepted anywhere inside its area, and never hidden, whether dropped by hand
/// or flown in by the Hint booster.
class HBottleShampoo : public HItemBehindBathCurtain {
public:
    /// Its world bounds are the accepted drop area.
    engine::Ref<engine::Collider2D> rangeCheck;

    void CheckItemPlacement() override;
    void OnDoneUsedBooster() override {}
    /// The bottle lies inside its area.
    [[nodiscard]] bool IsCanSnapToSlot() const;
};

}  // namespace game
