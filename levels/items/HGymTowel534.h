#pragma once
// The level-534 towels and the gym tables they go to. A table holds at most two towels; a towel
// may go onto its own free slot only while a ready table has room, and that table (the nearest
// such one) keeps the towel for good.

#include <cstdint>
#include <vector>

#include "frameworks/zarim/HRoomItemWithSlot.h"
#include "frameworks/zarim/HUMonoBehavior.h"

namespace game {

class HGymTowel534;

class HGymTable534 : public HUMonoBehavior {
public:
    static constexpr int32_t kMaxTowels = 2;

    /// The towels it holds, in the order they came.
    std::vector<engine::Ref<HGymTowel534>> towels;

    /// Set on its first frame; until then it takes part in no nearest search.
    [[nodiscard]] bool IsDone() const { return isDone_; }
    /// Ready and holding fewer than two towels.
    [[nodiscard]] bool IsCanHoldTowel() const {
        return isDone_ && static_cast<int32_t>(towels.size()) < kMaxTowels;
    }
    /// Adds the towel unless it holds it already.
    void AddTowel(HGymTowel534* towel);

    void Start() override { isDone_ = true; }

private:
    bool isDone_ = false;
};

class HGymTowel534 : public HRoomItemWithSlot {
public:
    std::vector<engine::Ref<HGymTable534>> tables;

    /// Unplaced, out of its box, not yet flown, and a table with room and a free slot exist;
    /// the prerequisite is not asked.
    [[nodiscard]] bool IsCanBeUsedMoveBooster() override;
    void CheckItemPlacement() override;
    void OnStartUsedBooster() override;
    /// The table with room nearest the towel (3D); null when every table is full.
    [[nodiscard]] HGymTable534* GetTheNearestTable() const;
};

}  // namespace game
