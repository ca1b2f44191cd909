#pragma once
// The bedroom's wardrobe door. A tap opens or closes it, each state with its own tap area; it is
// shut from the room's first frame; once every item that belongs inside is placed it locks and
// closes 500 ms of wall-clock time later, for good.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/object/GameObject.h"
#include "engine/physics/2d/BoxCollider2D.h"
#include "engine/physics/2d/PolygonCollider2D.h"
#include "engine/task/Task.h"
#include "frameworks/zarim/HCameraControl.h"
#include "frameworks/zarim/HEventTriggerMonoBehavior.h"
#include "levels/containers/ContainerStates.h"
#include "levels/items/LevelItemTypes.h"

namespace game {

class HDoorControl : public HEventTriggerMonoBehavior {
public:
    /// Milliseconds from the last item to the closing, unscaled.
    static constexpr int kLockDelayMs = 500;

    DoorState doorState = DoorState::None;
    engine::Ref<HCameraControl> cam;
    engine::Ref<engine::GameObject> openObject;
    engine::Ref<engine::GameObject> closeObject;
    /// The tap area of the open door.
    engine::Ref<engine::BoxCollider2D> collOpen;
    /// The tap area of the closed door.
    engine::Ref<engine::PolygonCollider2D> collClose;
    /// The items that belong inside.
    std::vector<engine::Ref<HRoomItem468>> itemTargets;
    engine::Ref<engine::AudioClip> doorOpen;
    engine::Ref<engine::AudioClip> doorClose;
    /// Locked for the rest of the level.
    bool isBlock = false;

    [[nodiscard]] DoorState State() const { return doorState; }
    /// Open plays the open sound, shows the open door and takes taps on its area; any other
    /// state closes it.
    void ChangeState(DoorState state);
    void MouseUp(engine::PointerEventData& eventData) override;
    void SetUp();
    void Init() { ChangeState(DoorState::Close); }
    void OnCheckFinish(HRoomItemBase* item);
    /// Locks: taps ignored, both tap areas off.
    void BlockControl();

    void Start() override;
    void OnDestroy() override;

private:
    engine::Task<> IEDelay();
};

}  // namespace game
