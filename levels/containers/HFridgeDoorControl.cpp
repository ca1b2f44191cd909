/*
 * Ties the fridge door to its items and starts its timed first state. Taps, pictures and the lock
 * live in the base, whose IEDelay starts here once OnCheckFinish finds all items placed.
 */
#include "levels/containers/HFridgeDoorControl.h"

namespace game {

void HFridgeDoorControl::Start() {
    SetUpItem();
    StartCoroutine(IEInit(HFridgeDoorState::Close));
}

void HFridgeDoorControl::OnDestroy() {
    ListenToFinish(itemsInSide,
                   engine::Action<HRoomItemBase*>::Bind(this, &HFridgeDoorControl::OnCheckFinish),
                   false);
}

void HFridgeDoorControl::SetUpItem() {
    ListenToFinish(itemsInSide,
                   engine::Action<HRoomItemBase*>::Bind(this, &HFridgeDoorControl::OnCheckFinish),
                   true);
}

void HFridgeDoorControl::OnCheckFinish(HRoomItemBase* /*item*/) {
    if (AllPlaced(itemsInSide)) StartCoroutine(IEDelay());
}

}  // namespace game
