#include "levels/containers/Curtains.h"

#include "engine/routine/Waits.h"
#include "levels/common/Sounds.h"
#include "levels/containers/ContainerParts.h"

namespace game {

void HWindowCurtain::ChangeState(HBathCurtainState state) {
    const bool open = state == HBathCurtainState::Open;
    curtainState = open ? HBathCurtainState::Open : HBathCurtainState::Close;
    ShowPicture(open, openObj.get(), closeObj.get());
}

void HWindowCurtain::MouseUp(engine::PointerEventData& /*eventData*/) {
    if (!IsTap(isBlock, cam.get())) return;
    const bool open = curtainState != HBathCurtainState::Open;
    PlayOneShot(open ? curtainOpen.get() : curtainClose.get());
    ChangeState(open ? HBathCurtainState::Open : HBathCurtainState::Close);
}

void HBathCurtain::ChangeState(HBathCurtainState state) {
    const bool open = state == HBathCurtainState::Open;
    PlayOneShot(open ? curtainOpen.get() : curtainClose.get());
    curtainState = open ? HBathCurtainState::Open : HBathCurtainState::Close;
    ShowPicture(open, openObj.get(), closeObj.get());
}

engine::Routine HBathCurtain::IEInit() {
    co_await engine::Seconds(0.5f);
    ChangeState(HBathCurtainState::Open);
}

void HWCButton::MouseUp(engine::PointerEventData& /*eventData*/) {
    PlayOneShot(clickSfx.get());
}

}  // namespace game
