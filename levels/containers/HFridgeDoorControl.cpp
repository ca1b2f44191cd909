#include "levels/containers/HFridgeDoorControl.h"

#include "engine/routine/Waits.h"
#include "levels/common/Sounds.h"
#include "levels/containers/ContainerParts.h"

namespace game {

void HFridgeDoorControl::Start() {
    SetUpItem();
    StartCoroutine(IEInit());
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

engine::Routine HFridgeDoorControl::IEInit() {
    co_await engine::Seconds(0.3f);
    ChangeState(HFridgeDoorState::Close);
}

void HFridgeDoorControl::ChangeState(HFridgeDoorState state) {
    const bool open = state == HFridgeDoorState::Open;
    PlayOneShot(open ? openSfx.get() : closeSfx.get());
    doorState = open ? HFridgeDoorState::Open : HFridgeDoorState::Close;
    ShowPicture(open, openObj.get(), closeObj.get());
}

void HFridgeDoorControl::MouseUp(engine::PointerEventData& /*eventData*/) {
    if (!IsTap(isBlock, cam.get())) return;
    ChangeState(doorState == HFridgeDoorState::Open ? HFridgeDoorState::Close
                                                    : HFridgeDoorState::Open);
}

void HFridgeDoorControl::OnCheckFinish(HRoomItemBase* /*item*/) {
    if (AllPlaced(itemsInSide)) StartCoroutine(IEDelay());
}

engine::Routine HFridgeDoorControl::IEDelay() {
    BlockContrl();
    co_await engine::Seconds(0.25f);
    ChangeState(HFridgeDoorState::Close);
    BlockContrl();
}

void HFridgeDoorControl::BlockContrl() {
    isBlock = true;
    SetTapAreas(colls, false);
}

void HFridgeDoorControl::UnBlockCtrl() {
    isBlock = false;
    SetTapAreas(colls, true);
}

}  // namespace game
