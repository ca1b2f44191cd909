#pragma once
// The table of the three-floor house that assembles itself: once the snap of one of its pieces
// ends with all of them placed, the pieces go and a skeleton of the whole table, chairs and
// curtain plays its entrance, then loops.

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/routine/Routine.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "frameworks/zarim/HUMonoBehavior.h"
#include "levels/items/LevelItemTypes.h"

namespace game {

class HAnimTable507 : public HUMonoBehavior {
public:
    /// The pieces.
    std::vector<engine::Ref<HRoomItem507>> items;
    /// The assembled table, shown when it assembles.
    engine::Ref<engine::SkeletonAnimation> skeAnim;
    engine::Ref<engine::AudioClip> sfxAppear;
    /// Skins of the skeleton joined, in this order, into "newSkin".
    std::string skinChair1;
    std::string skinChair2;
    std::string skinTable;
    std::string skinCurtain;
    std::string animAppear;
    std::string animLoop;

    void Start() override { SetUpItems(); }
    /// Whether it has assembled.
    [[nodiscard]] bool IsAssembled() const { return assembled_; }

private:
    /// Adds its handler to every piece's OnEndSnap, beside the level's own (the landing effect).
    void SetUpItems();
    void OnFinishItem(HRoomItemBase* item);
    engine::Routine IEAssemble();

    bool assembled_ = false;
};

}  // namespace game
