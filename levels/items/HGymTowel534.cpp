/*
 * Sends a towel to the nearest ready table with room and records it there, on a drop or a booster
 * flight. The record is what fills a table: once two towels are listed, a third towel's search
 * passes that table over.
 */
#include "levels/items/HGymTowel534.h"

#include <algorithm>

#include "levels/common/Nearest.h"

namespace game {

void HGymTable534::AddTowel(HGymTowel534* towel) {
    // A towel listed twice would use up both places by itself. The limit is not tested here;
    // callers get their table from GetTheNearestTable, which does.
    if (std::find(towels.begin(), towels.end(), towel) == towels.end()) towels.emplace_back(towel);
}

HGymTable534* HGymTowel534::GetTheNearestTable() const {
    const engine::Vector3 at = transform()->position();
    return NearestOf(
        tables, [](const HGymTable534& table) { return table.IsCanHoldTowel(); },
        [at](const HGymTable534& table) {
            return engine::Vector3::Distance(at, table.transform()->position());
        });
}

bool HGymTowel534::IsCanBeUsedMoveBooster() {
    return !IsCorrect() && IsAppeared() && !isAppliedAutoBooster && GetTheNearestTable() &&
           HasFreePlace();
}

void HGymTowel534::CheckItemPlacement() {
    HGymTable534* table = GetTheNearestTable();
    const bool accepted = Accept([this, table] { return table && IsCanSnapToSlot(); });
    if (!accepted) return;
    table->AddTowel(this);
    SnapBySnapType();
}

void HGymTowel534::OnStartUsedBooster() {
    HRoomItemWithSlot::OnStartUsedBooster();
    if (HGymTable534* table = GetTheNearestTable()) table->AddTowel(this);
}

}  // namespace game
