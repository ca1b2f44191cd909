#pragma once
// The kitchen's fridge door. A tap opens or closes it; it closes 0.3 s into the room; once every
// item that belongs inside is placed it locks, closes 0.25 s later and stays shut.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/object/GameObject.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/routine/Routine.h"
#include "frameworks/zarim/HCameraControl.h"
#include "frameworks/zarim/HEventTriggerMonoBehavior.h"
#include "levels/containers/ContainerStates.h"
#include "levels/items/LevelItemTypes.h"

namespace game {

class HFridgeDoorControl : public HEventTriggerMonoBehavior {
public:
    HFridgeDoorState doorState = HFridgeDoorState::None;
    /// The items that belong inside.
    std::vector<engine::Ref<HRoomItem471>> itemsInSide;
    engine::Ref<engine::GameObject> closeObj;
    engine::Ref<engine::GameObject> openObj;
    engine::Ref<engine::AudioClip> openSfx;
    engine::Ref<engine::AudioClip> closeSfx;
    /// The tap areas.
    std::vector<engine::Ref<engine::Collider2D>> colls;
    /// Asked whether a touch was a pan.
    engine::Ref<HCameraControl> cam;
    /// Locked for the rest of the level.
    bool isBlock = false;

    [[nodiscard]] HFridgeDoorState State() const { return doorState; }
    /// Open plays the open sound and shows the open door; any other state closes it.
    void ChangeState(HFridgeDoorState state);
    void MouseUp(engine::PointerEventData& eventData) override;
    void SetUpItem();
    /// Locks once every item inside is placed.
    void OnCheckFinish(HRoomItemBase* item);
    void BlockContrl();
    void UnBlockCtrl();

    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine IEInit();
    engine::Routine IEDelay();
};

}  // namespace game
