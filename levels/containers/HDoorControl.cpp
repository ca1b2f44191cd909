/*
 * Runs the wardrobe door from its first frame to its final lock. Taps and Hints go through
 * ChangeState, which keeps the state, picture and two tap areas in step. Each item's OnFinish
 * leads to OnCheckFinish, and once all are placed IEDelay locks, waits and shuts.
 */
#include "levels/containers/HDoorControl.h"

#include "engine/routine/Waits.h"
#include "levels/common/Sounds.h"
#include "levels/containers/ContainerParts.h"

namespace game {

void HDoorControl::Start() {
    SetUp();
    ChangeState(DoorState::Close);
}

void HDoorControl::OnDestroy() {
    // Names the same object and method as SetUp, so that Remove can match the handler added there.
    ListenToFinish(itemTargets,
                   engine::Action<HRoomItemBase*>::Bind(this, &HDoorControl::OnCheckFinish), false);
}

void HDoorControl::SetUp() {
    ListenToFinish(itemTargets,
                   engine::Action<HRoomItemBase*>::Bind(this, &HDoorControl::OnCheckFinish), true);
}

void HDoorControl::ChangeState(DoorState state) {
    const bool open = state == DoorState::Open;
    PlayOneShot(open ? doorOpen.get() : doorClose.get());
    doorState = open ? DoorState::Open : DoorState::Close;
    ShowPicture(open, openObject.get(), closeObject.get());
    if (collOpen) collOpen->SetEnabled(open);
    if (collClose) collClose->SetEnabled(!open);
}

void HDoorControl::MouseUp(engine::PointerEventData& /*eventData*/) {
    if (!IsTap(isBlock, cam.get())) return;
    ChangeState(doorState == DoorState::Open ? DoorState::Close : DoorState::Open);
}

void HDoorControl::OnCheckFinish(HRoomItemBase* /*item*/) {
    if (AllPlaced(itemTargets)) IEDelay().Forget();
}

engine::Task<> HDoorControl::IEDelay() {
    // Bound to the door: a room unloaded within the delay ends the wait instead of closing a
    // door that is gone.
    co_await engine::BindTo(this);
    // Locks before the wait, so that no tap can toggle the door during it.
    BlockControl();
    co_await engine::Delay(kLockDelayMs, engine::DelayClock::Unscaled);
    ChangeState(DoorState::Close);
    // Closing has just switched collClose on again; this second call turns it off.
    BlockControl();
}

void HDoorControl::BlockControl() {
    isBlock = true;
    if (collOpen) collOpen->SetEnabled(false);
    if (collClose) collClose->SetEnabled(false);
}

}  // namespace game
