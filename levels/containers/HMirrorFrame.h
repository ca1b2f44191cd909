#pragma once
// The bathroom's mirror cabinet: open 0.3 s into the room, toggled by taps; its boxes go in only
// while it is not shut, its glass only while it is shut, and a placed glass shows only while it
// is shut. Once every box is placed it locks and shuts.

#include <vector>

#include "levels/containers/ContainerStates.h"
#include "levels/containers/ToggledFurniture.h"
#include "levels/items/LevelItemTypes.h"

namespace game {

class HIndividualBox;

class HMirrorFrame : public ToggledFurniture<HMirrorFrameState> {
public:
    HMirrorFrameState mirrorState = HMirrorFrameState::None;
    /// The glass item (a mirror glass).
    engine::Ref<HRoomItem467> glassMirror;
    /// The boxes that belong inside.
    std::vector<engine::Ref<HIndividualBox>> itemInside;
    engine::Ref<engine::AudioClip> mirrorOpen;
    engine::Ref<engine::AudioClip> mirrorClose;

    [[nodiscard]] HMirrorFrameState State() const override { return mirrorState; }
    /// As the furniture does, and a placed glass follows: shown shut, hidden open.
    void ChangeState(HMirrorFrameState state) override;
    void SetUpItem();
    void OnCheckFinish(HRoomItemBase* item);

    void Start() override;
    void OnDestroy() override;

private:
    void ActiveGlassMirror();
};

}  // namespace game
