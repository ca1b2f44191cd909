/*
 * Accepts a drop on the first listed place in reach and turns the item into that place:
 * HideIntoAcceptedPlace marks it placed, then calls back one of the two handlers here. A Hint
 * flight makes no drop test and ends in OnDoneUsedBooster.
 */
#include "frameworks/zarim/HRoomItemDeactive.h"

#include "engine/object/GameObject.h"

namespace game {

void HRoomItemDeactive::CheckItemPlacement() {
    isDragging = false;
    // Cleared first, so a place kept from an earlier test cannot pass for a hit.
    curPlaceHolder = nullptr;
    // The first place in reach, in list order, not the nearest one.
    for (const auto& place : placeHolders)
        if (place && FlatDistance(Tf()->position(), place->GetPosition()) < dropDistance) {
            curPlaceHolder = place;
            break;
        }
    if (!curPlaceHolder || !PrerequisiteMet()) {
        OnFailedSnap();
        return;
    }
    HideIntoAcceptedPlace(*this);
}

void HRoomItemDeactive::OnHandleDeactiveImmediately(HPlaceHolder* place) { HideInto(place); }

void HRoomItemDeactive::OnHandleDeactiveNotImmediately(HPlaceHolder* place) { SlideInto(place, true); }

void HRoomItemDeactive::OnDoneUsedBooster() {
    gameObject()->SetActive(false);
    if (curPlaceHolder) curPlaceHolder->OnAppear();
}

}  // namespace game
