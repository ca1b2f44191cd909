/*
 * Ends a placement by hiding the item and showing what replaces it, with separate paths for drops
 * and booster flights.
 */
#include "levels/items/HidingItems.h"

namespace game {

void HTeddy::CheckItemPlacement() {
    if (!Accept([this] { return InReach(GetPlaceHolder()); })) return;
    // Hiding waits for the end of the slide, so the teddy stays visible on its way.
    SnapTo(curPlaceHolder.get(), [this] {
        gameObject()->SetActive(false);
        if (curPlaceHolder) curPlaceHolder->OnAppear();
    });
}

void HTeddy::OnDoneUsedBooster() {
    gameObject()->SetActive(false);
    if (curPlaceHolder) curPlaceHolder->OnAppear();
}

void HFishDecor::HideAndShowFish() {
    gameObject()->SetActive(false);
    for (const auto& fish : fishs)
        if (fish) fish->SetActive(true);
}

void HFishDecor::CheckItemPlacement() {
    if (!Accept([this] { return InReach(GetPlaceHolder()); })) return;
    // The fish decor never snaps, so this method marks it placed, blocks it and raises its events
    // itself.
    SetIsCorrect(true);
    isFloating = false;
    HideAndShowFish();
    BlockControl(true);
    RaiseArrived();
    OnFinish.Invoke(this);
    PlaySoundAndVibrate(placeSfx.get(), platform::HapticType::MediumImpact);
}

void HFishDecor::OnDoneUsedBooster() {
    HideAndShowFish();
}

void HRoomItemInsizeCabinet505::OnDoneUsedBooster() {
    HRoomItemWithSlot::OnDoneUsedBooster();
    // Whatever its snap type: a cabinet item flown in ends inside the cabinet.
    HandleOnDoneBooster();
}

}  // namespace game
