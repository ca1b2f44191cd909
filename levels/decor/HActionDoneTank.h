#pragma once
// The fish tank of the cat's living room: once both the fish and the rockery are placed, the
// still tank and the loose rockery give way to the living tank.

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "frameworks/zarim/HRoomItemBase.h"

namespace game {

class HActionDoneTank : public engine::Behaviour {
public:
    engine::Ref<HRoomItemBase> fish;
    engine::Ref<HRoomItemBase> rockery;
    /// The living tank, shown at the switch.
    engine::Ref<engine::GameObject> spineTank;
    /// The still tank and the placed rockery's picture, hidden at the switch.
    engine::Ref<engine::GameObject> defaultTank;
    engine::Ref<engine::GameObject> rockeryItem;

    /// Adds its handler to both items' OnFinish.
    void Start() override;

private:
    void OnFinishTankItem(HRoomItemBase* item);
};

}  // namespace game
