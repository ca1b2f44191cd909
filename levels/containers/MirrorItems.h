#pragma once
// The mirror cabinet's items: its boxes, which go in only while it is not shut, and its glass,
// which goes on only while it is shut. A Hint opens or shuts the cabinet first.

#include <vector>

#include "frameworks/zarim/HRoomItemWithSlot.h"
#include "levels/containers/HMirrorFrame.h"
#include "levels/items/LevelItemTypes.h"

namespace game {

class HIndividualBox : public HRoomItemWithSlot {
public:
    engine::Ref<HMirrorFrame> mirrorFrame;

    /// The cabinet is not shut.
    [[nodiscard]] bool IsGateOpen() const;
    void CheckItemPlacement() override;
    void OnStartUsedBooster() override;
};

class HMirrorGlass : public HRoomItem467 {
public:
    engine::Ref<HMirrorFrame> mirrorFrame;
    std::vector<engine::Ref<HIndividualBox>> itemsInside;

    /// The cabinet is shut.
    [[nodiscard]] bool IsGateOpen() const;
    void CheckItemPlacement() override;
    /// Shuts an open cabinet, and locks it when its boxes are all in.
    void OnStartUsedBooster() override;
};

}  // namespace game
