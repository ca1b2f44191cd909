/*
 * Both items test their own position against rangeCheck; only an accepted drop goes on to snap to
 * curPlaceHolder.
 */
#include "levels/items/RangeItems.h"

#include "frameworks/zarim/HRoomItemInRange.h"

namespace game {

void HBathCup::CheckItemPlacement() {
    if (Accept([this] { return RangeHolds(rangeCheck.get(), Tf()->position()); }))
        SnapTo(curPlaceHolder.get());
}

void HPanItem471::CheckItemPlacement() {
    if (Accept([this] { return RangeHolds(rangeCheck.get(), Tf()->position()); }))
        SnapTo(curPlaceHolder.get());
}

}  // namespace game
