/*
 * Settles drops for the items behind the bath curtain and for the shampoo bottle. Accept runs a
 * reach test or an area test, then the item snaps to curPlaceHolder; a hiding item also swaps
 * itself for its place, through the callback given to SnapTo.
 */
#include "levels/containers/CurtainItems.h"

#include "frameworks/zarim/HRoomItemInRange.h"

namespace game {

void HItemBehindBathCurtain::CheckItemPlacement() {
    if (!Accept([this] { return InReach(GetPlaceHolder()); })) return;
    if (isDisable)
        HandleDisableItem();
    else
        HandleNoneDisableItem();
}

void HItemBehindBathCurtain::HandleNoneDisableItem() {
    SnapTo(curPlaceHolder.get());
}

void HItemBehindBathCurtain::HandleDisableItem() {
    SnapTo(curPlaceHolder.get(), [this] {
        gameObject()->SetActive(false);
        if (curPlaceHolder) curPlaceHolder->OnAppear();
    });
}

void HItemBehindBathCurtain::OnStartUsedBooster() {
    HRoomItem467::OnStartUsedBooster();
    // Tests for Close exactly, so a curtain still in None is left to its own timed opening.
    if (bathCurtain && bathCurtain->State() == HBathCurtainState::Close)
        bathCurtain->ChangeState(HBathCurtainState::Open);
}

void HItemBehindBathCurtain::OnDoneUsedBooster() {
    if (!isDisable) return;
    gameObject()->SetActive(false);
    if (curPlaceHolder) curPlaceHolder->OnAppear();
}

bool HBottleShampoo::IsCanSnapToSlot() const {
    return RangeHolds(rangeCheck.get(), transform()->position());
}

void HBottleShampoo::CheckItemPlacement() {
    // Goes straight to the plain snap, so isDisable has no effect on a bottle.
    if (Accept([this] { return IsCanSnapToSlot(); })) HandleNoneDisableItem();
}

}  // namespace game
