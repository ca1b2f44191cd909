/*
 * Holds a stair back, for drops and for the booster, until one of its two supports is placed.
 */
#include "levels/items/HStair534.h"

namespace game {

bool HStair534::IsFloorReady() const {
    return (otherStair && otherStair->IsCorrect()) || (floor2 && floor2->IsCorrect());
}

bool HStair534::IsCanBeUsedMoveBooster() {
    return !IsCorrect() && IsAppeared() && !isAppliedAutoBooster && IsFloorReady() &&
           HasFreePlace();
}

void HStair534::CheckItemPlacement() {
    isDragging = false;
    curPlaceHolder = GetPlaceHolder();
    // A drop within reach of its place still fails while neither support is placed.
    if (!IsFloorReady() || !InReach(curPlaceHolder.get())) {
        OnFailedSnap();
        return;
    }
    SnapTo(curPlaceHolder.get());
}

}  // namespace game
