#pragma once
// The bathroom's mirror cabinet. A tap opens or closes it; it opens 0.3 s into the room; its
// boxes go in only while it is open, its glass only while it is closed, and a placed glass shows
// only while it is closed. Once every box is placed it locks and closes 0.25 s later.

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

class HIndividualBox;

class HMirrorFrame : public HEventTriggerMonoBehavior {
public:
    HMirrorFrameState mirrorState = HMirrorFrameState::None;
    /// The glass item (a mirror glass).
    engine::Ref<HRoomItem467> glassMirror;
    /// The boxes that belong inside.
    std::vector<engine::Ref<HIndividualBox>> itemInside;
    engine::Ref<engine::GameObject> closeObj;
    engine::Ref<engine::GameObject> openObj;
    engine::Ref<engine::AudioClip> mirrorOpen;
    engine::Ref<engine::AudioClip> mirrorClose;
    /// The tap areas.
    std::vector<engine::Ref<engine::Collider2D>> colls;
    engine::Ref<HCameraControl> cam;
    /// Locked for the rest of the level.
    bool isBlock = false;

    [[nodiscard]] HMirrorFrameState State() const { return mirrorState; }
    /// Open plays the open sound and shows the open cabinet; any other state closes it. A placed
    /// glass follows: shown closed, hidden open.
    void ChangeState(HMirrorFrameState state);
    void MouseUp(engine::PointerEventData& eventData) override;
    void SetUpItem();
    void OnCheckFinish(HRoomItemBase* item);
    void BlockContrl();
    void UnBlockCtrl();

    void Start() override;
    void OnDestroy() override;

private:
    void ActiveGlassMirror();
    engine::Routine IEInit();
    engine::Routine IEDelay();
};

}  // namespace game
