#pragma once
// "Level507": the three-floor house. Its three boxes come floor by floor: the second when the
// first floor's items are placed, the third when the middle floor's are; the base under the
// boxes goes when the third is empty. At the end a skeleton takes the chair's place, through
// the outro's 3 s.

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "levels/controllers/OutroCutsceneLevel.h"

namespace game {

class Level507 : public OutroCutsceneLevel {
public:
    engine::Ref<engine::GameObject> wallOn2ndFloor;
    /// The stand under the boxes.
    engine::Ref<engine::GameObject> boxBase;
    /// The first floor's and the middle floor's items.
    std::vector<engine::Ref<HRoomItemBase>> items1;
    std::vector<engine::Ref<HRoomItemBase>> items2;
    engine::Ref<engine::GameObject> chair;
    engine::Ref<engine::AudioClip> sfxAppear;
    engine::Ref<engine::SkeletonAnimation> skeAnim;

    Level507() : OutroCutsceneLevel(3) {}
    void SetUp() override;
    /// Only the first box comes.
    void OnDoneIntro() override;
    void OnEndCamMove() override;

private:
    void OnDoneFloor1(HRoomItemBase* item);
    void OnDoneMiddleFloor(HRoomItemBase* item);
    void OnEndPushAllItem();
    /// The next floor's wall (none for null) and box `index`, 0.4 s after the floor is done.
    engine::Routine IENextFloor(engine::GameObject* wall, size_t index);
    engine::Routine IEEndScene();

    bool floor1Done_ = false;
    bool middleFloorDone_ = false;
};

}  // namespace game
