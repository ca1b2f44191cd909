#pragma once
// The animals that only keep their skeleton drawn in step with their sprite, or that start one
// looping animation once placed: the pigs of levels 468 and 533, the cat of level 470, the bear
// of level 504 and the mascot with its bird of level 532.

#include <string>

#include "levels/animals/SkeletalRoomItem.h"
#include "levels/items/LevelItemTypes.h"

namespace game {

class HPigControl : public SkeletalRoomItem<HRoomItem468> {
public:
    void CheckItemPlacement() override;
    void OnDoneUsedBooster() override { TakePlaceOrder(); }
};

class HCatItem470 : public SkeletalRoomItem<HRoomItem470> {
public:
    void CheckItemPlacement() override;
    void OnDoneUsedBooster() override { TakePlaceOrder(); }
};

class HPig533 : public SkeletalRoomItem<HRoomItem533> {
public:
    engine::Ref<engine::SkeletonAnimation> skeAnim;
    std::string animCry;

    void CheckItemPlacement() override;
    void OnDoneUsedBooster() override { TakePlaceOrder(); }
    /// Bound by the room to one of its events.
    void PlayAnimCry() { SetTrack0(skeAnim.get(), animCry, true); }
};

class HBear504 : public SkeletalRoomItem<HRoomItem504> {
public:
    engine::Ref<engine::SkeletonAnimation> skeAnim;
    std::string animIdle;

    void CheckItemPlacement() override;
    void OnDoneUsedBooster() override;
};

class HWumbaBird532 : public SkeletalRoomItem<HRoomItem532> {
public:
    engine::Ref<engine::SkeletonAnimation> skeAnim;
    std::string animIdle2;

    void CheckItemPlacement() override;
    void OnDoneUsedBooster() override;
};

}  // namespace game
