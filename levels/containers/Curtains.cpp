/*
 * Runs the curtains' taps, timed opening and sounds, with ShowState in the base keeping state and
 * picture together.
 */
#include "levels/containers/Curtains.h"

#include "engine/routine/Waits.h"
#include "levels/common/Sounds.h"
#include "levels/containers/ContainerParts.h"

namespace game {

void HWindowCurtain::MouseUp(engine::PointerEventData& /*eventData*/) {
    if (!IsTap(isBlock, cam.get())) return;
    const bool open = curtainState != HBathCurtainState::Open;
    // The window curtain's ChangeState is silent, so the tap plays the sound; that is why Start
    // can shut it without one.
    PlayOneShot(open ? curtainOpen.get() : curtainClose.get());
    ChangeState(open ? HBathCurtainState::Open : HBathCurtainState::Close);
}

void HBathCurtain::ChangeState(HBathCurtainState state) {
    PlayOneShot(state == HBathCurtainState::Open ? curtainOpen.get() : curtainClose.get());
    ShowState(state);
}

engine::Routine HBathCurtain::IEInit() {
    co_await engine::Seconds(0.5f);
    ChangeState(HBathCurtainState::Open);
}

void HWCButton::MouseUp(engine::PointerEventData& /*eventData*/) {
    PlayOneShot(clickSfx.get());
}

}  // namespace game
