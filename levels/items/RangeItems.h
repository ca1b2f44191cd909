#pragma once
// The two items accepted anywhere inside an authored area, however far from their place: the
// bathroom's cup and the kitchen's pan. They snap to their nearest place.

#include "engine/physics/2d/Collider2D.h"
#include "levels/items/LevelItemTypes.h"

namespace game {

class HBathCup : public HRoomItem467 {
public:
    /// Its world bounds are the accepted drop area.
    engine::Ref<engine::Collider2D> rangeCheck;

    void CheckItemPlacement() override;
};

class HPanItem471 : public HRoomItem471 {
public:
    /// Its world bounds are the accepted drop area.
    engine::Ref<engine::Collider2D> rangeCheck;

    void CheckItemPlacement() override;
};

}  // namespace game
