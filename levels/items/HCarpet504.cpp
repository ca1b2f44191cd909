/*
 * Pairs a dropped or booster-flown carpet with the nearest placed table that has none. Writing the
 * carpet into the table is the claim: it takes that table out of every later search.
 */
#include "levels/items/HCarpet504.h"

#include "engine/math/Vector3.h"
#include "levels/common/Nearest.h"

namespace game {

HTable504* HCarpet504::GetTheNearestTable() const {
    const engine::Vector3 at = transform()->position();
    return NearestOf(
        tables, [](const HTable504& table) { return table.IsCorrect() && !table.IsHavingCarpet(); },
        [at](const HTable504& table) {
            return engine::Vector3::Distance(at, table.transform()->position());
        });
}

bool HCarpet504::IsCanBeUsedMoveBooster() {
    return !IsCorrect() && IsAppeared() && !isAppliedAutoBooster && GetTheNearestTable() &&
           HasFreePlace();
}

void HCarpet504::CheckItemPlacement() {
    // Looked up before the snap moves the carpet, so the claim goes to the table nearest the drop
    // point.
    HTable504* table = GetTheNearestTable();
    const bool accepted = Accept([this, table] { return table && IsCanSnapToSlot(); });
    if (!accepted) return;
    table->SetCurrentCarpet(this);
    SnapBySnapType();
}

void HCarpet504::OnStartUsedBooster() {
    HRoomItemWithSlot::OnStartUsedBooster();
    if (HTable504* table = GetTheNearestTable()) table->SetCurrentCarpet(this);
}

}  // namespace game
