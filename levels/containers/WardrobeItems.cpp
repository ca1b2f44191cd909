/*
 * Lets bedroom items into the wardrobe only through an open door. Both kinds of item share
 * AcceptBehindDoor; plain items then hand over to HideIntoAcceptedPlace, while clothes run their
 * own finishing steps.
 */
#include "levels/containers/WardrobeItems.h"

#include "engine/object/GameObject.h"
#include "frameworks/zarim/HRoomItemDeactive.h"

namespace game {

bool HItemInsideWardrobe::IsGateOpen() const {
    return doorControl && doorControl->State() == DoorState::Open;
}

bool HItemInsideWardrobe::AcceptBehindDoor() {
    return Accept([this] { return IsGateOpen() && InReach(GetPlaceHolder()); });
}

void HItemInsideWardrobe::CheckItemPlacement() {
    if (AcceptBehindDoor()) HideIntoAcceptedPlace(*this);
}

void HItemInsideWardrobe::OnHandleDeactiveImmediately(HPlaceHolder* place) {
    HideInto(place);
}

void HItemInsideWardrobe::OnHandleDeactiveNotImmediately(HPlaceHolder* place) {
    SlideInto(place, true);
}

void HItemInsideWardrobe::OnStartUsedBooster() {
    HRoomItem468::OnStartUsedBooster();
    if (doorControl && doorControl->State() != DoorState::Open)
        doorControl->ChangeState(DoorState::Open);
}

void HItemInsideWardrobe::OnDoneUsedBooster() {
    gameObject()->SetActive(false);
    if (curPlaceHolder) curPlaceHolder->OnAppear();
}

void HClothesInsideWardrobe::CheckItemPlacement() {
    if (!AcceptBehindDoor()) return;
    isFloating = false;
    // Passes false where the plain item's slide passes true, which is how clothes keep their
    // sorting order.
    SlideInto(curPlaceHolder.get(), false);
    SetIsCorrect(true);
    BlockControl(true);
    PlaySoundAndVibrate(placeSfx.get(), platform::HapticType::MediumImpact);
    // For the door's last listed item this starts its 500 ms wait, alongside the 0.15 s slide
    // begun above.
    OnFinish.Invoke(this);
}

}  // namespace game
