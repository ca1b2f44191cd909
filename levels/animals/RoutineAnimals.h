#pragma once
// The animals that play a short chain of animations once placed, by hand or by the Hint booster:
// the snake of level 493, and the rabbits of levels 494 and 505. Each wait is the length of the
// animation just set, in game time.

#include <string>

#include "engine/routine/Routine.h"
#include "levels/animals/SkeletalRoomItem.h"
#include "levels/items/LevelItemTypes.h"

namespace game {

class HSnake493 : public SkeletalRoomItem<HRoomItem493> {
public:
    engine::Ref<engine::SkeletonAnimation> skeAnim;
    std::string animPlace;
    std::string animIdle;

    void CheckItemPlacement() override;
    void OnDoneUsedBooster() override;

private:
    engine::Routine IEPlace();
};

class HRabit494 : public SkeletalRoomItem<HRoomItem494> {
public:
    engine::Ref<engine::SkeletonAnimation> skeAnim;
    std::string animPlace;
    std::string animDone;
    std::string animDoneLoop;

    void CheckItemPlacement() override;
    void OnDoneUsedBooster() override;

private:
    engine::Routine IEDone();
};

class HRabit505 : public SkeletalRoomItem<HRoomItem505> {
public:
    engine::Ref<engine::SkeletonAnimation> skeAnim;
    std::string animStart;
    std::string animIdle;
    /// The animation last asked for through PlayAnim; none at creation.
    std::string curAnim;

    void CheckItemPlacement() override;
    void OnDoneUsedBooster() override;
    /// Sets `anim` on track 0 unless it is the one last asked for.
    void PlayAnim(const std::string& anim, bool loop) {
        PlayAnimOnce(skeAnim.get(), curAnim, anim, loop);
    }

private:
    engine::Routine IEOpen();
};

}  // namespace game
