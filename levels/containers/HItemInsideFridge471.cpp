/*
 * Puts an item into the fridge without a slide: once accepted, it is marked correct and hidden,
 * its place appears, and then its listeners are told.
 */
#include "levels/containers/HItemInsideFridge471.h"

#include "engine/object/GameObject.h"
#include "frameworks/zarim/HRoomItemInRange.h"

namespace game {

bool HItemInsideFridge471::IsGateOpen() const {
    return doorControl && doorControl->State() == HFridgeDoorState::Open;
}

void HItemInsideFridge471::CheckItemPlacement() {
    if (!Accept([this] { return IsGateOpen() && RangeHolds(validRange.get(), Tf()->position()); }))
        return;
    isFloating = false;
    SetIsCorrect(true);
    BlockControl(true);
    gameObject()->SetActive(false);
    curPlaceHolder->OnAppear();
    RaiseArrived();
    // The fridge door's OnCheckFinish listens here, so the item's own state is settled first.
    OnFinish.Invoke(this);
    PlaySoundAndVibrate(placeSfx.get(), platform::HapticType::MediumImpact);
}

void HItemInsideFridge471::OnStartUsedBooster() {
    HRoomItem471::OnStartUsedBooster();
    // None also counts as shut, so a Hint opens the door even before its first timed state.
    if (doorControl && doorControl->State() != HFridgeDoorState::Open)
        doorControl->ChangeState(HFridgeDoorState::Open);
}

void HItemInsideFridge471::OnDoneUsedBooster() {
    gameObject()->SetActive(false);
    if (curPlaceHolder) curPlaceHolder->OnAppear();
}

}  // namespace game
