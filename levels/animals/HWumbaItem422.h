#pragma once
// The mascot of level 422: it starts upright, plays its pick animation when lifted or flown by
// the Hint booster, sits once placed and, refused, sleeps where it was dropped without tilting.

#include <string>

#include "levels/animals/SkeletalRoomItem.h"
#include "levels/items/LevelItemTypes.h"

namespace game {

class HWumbaItem422 : public SkeletalRoomItem<HRoomItem422> {
public:
    engine::Ref<engine::SkeletonAnimation> skeAnim;
    std::string animPick;
    std::string animSit;
    std::string animSleep;
    /// The animation last asked for through PlayAnim; none at creation.
    std::string curAnim;

    void Awake() override;
    void OnHandleMouseDown() override;
    void CheckItemPlacement() override;
    void OnFailedSnap() override;
    void OnDoneUsedBooster() override;
    void OnStartUsedBooster() override;
    /// Sets `anim` on track 0 unless it is the one last asked for.
    void PlayAnim(const std::string& anim, bool loop) {
        PlayAnimOnce(skeAnim.get(), curAnim, anim, loop);
    }
};

}  // namespace game
