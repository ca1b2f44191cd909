#pragma once
// The kitchen's fridge door: shut 0.3 s into the room, toggled by taps, locked and shut once
// every item that belongs inside is placed.

#include <vector>

#include "levels/containers/ContainerStates.h"
#include "levels/containers/ToggledFurniture.h"
#include "levels/items/LevelItemTypes.h"

namespace game {

class HFridgeDoorControl : public ToggledFurniture<HFridgeDoorState> {
public:
    HFridgeDoorState doorState = HFridgeDoorState::None;
    /// The items that belong inside.
    std::vector<engine::Ref<HRoomItem471>> itemsInSide;
    engine::Ref<engine::AudioClip> openSfx;
    engine::Ref<engine::AudioClip> closeSfx;

    [[nodiscard]] HFridgeDoorState State() const override { return doorState; }
    void ChangeState(HFridgeDoorState state) override {
        doorState = Show(state, openSfx.get(), closeSfx.get());
    }
    void SetUpItem();
    /// Locks once every item inside is placed.
    void OnCheckFinish(HRoomItemBase* item);

    void Start() override;
    void OnDestroy() override;
};

}  // namespace game
