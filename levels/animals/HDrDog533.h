#pragma once
// The doctor dog of level 533: placed, it vanishes together with its empty chair and its seated
// picture (the place) shows instead, with no move.

#include <string>

#include "engine/object/GameObject.h"
#include "levels/animals/SkeletalRoomItem.h"
#include "levels/items/LevelItemTypes.h"

namespace game {

class HDrDog533 : public SkeletalRoomItem<HRoomItem533> {
public:
    engine::Ref<engine::SkeletonAnimation> skeAnim;
    /// The empty chair, hidden once the dog sits.
    engine::Ref<engine::GameObject> chair;
    std::string animIdle1Chair;

    void CheckItemPlacement() override;
    void OnDoneUsedBooster() override;

private:
    void SitDown();
};

}  // namespace game
