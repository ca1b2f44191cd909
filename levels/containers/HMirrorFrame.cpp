#include "levels/containers/HMirrorFrame.h"

#include "engine/routine/Waits.h"
#include "levels/common/Sounds.h"
#include "levels/containers/ContainerParts.h"
#include "levels/containers/MirrorItems.h"

namespace game {

void HMirrorFrame::Start() {
    SetUpItem();
    StartCoroutine(IEInit());
}

void HMirrorFrame::OnDestroy() {
    ListenToFinish(itemInside,
                   engine::Action<HRoomItemBase*>::Bind(this, &HMirrorFrame::OnCheckFinish), false);
}

void HMirrorFrame::SetUpItem() {
    ListenToFinish(itemInside,
                   engine::Action<HRoomItemBase*>::Bind(this, &HMirrorFrame::OnCheckFinish), true);
}

engine::Routine HMirrorFrame::IEInit() {
    co_await engine::Seconds(0.3f);
    ChangeState(HMirrorFrameState::Open);
}

void HMirrorFrame::ChangeState(HMirrorFrameState state) {
    const bool open = state == HMirrorFrameState::Open;
    PlayOneShot(open ? mirrorOpen.get() : mirrorClose.get());
    mirrorState = open ? HMirrorFrameState::Open : HMirrorFrameState::Close;
    ShowPicture(open, openObj.get(), closeObj.get());
    ActiveGlassMirror();
}

void HMirrorFrame::ActiveGlassMirror() {
    if (glassMirror && glassMirror->IsCorrect())
        glassMirror->gameObject()->SetActive(mirrorState == HMirrorFrameState::Close);
}

void HMirrorFrame::MouseUp(engine::PointerEventData& /*eventData*/) {
    if (!IsTap(isBlock, cam.get())) return;
    ChangeState(mirrorState == HMirrorFrameState::Open ? HMirrorFrameState::Close
                                                       : HMirrorFrameState::Open);
}

void HMirrorFrame::OnCheckFinish(HRoomItemBase* /*item*/) {
    if (AllPlaced(itemInside)) StartCoroutine(IEDelay());
}

engine::Routine HMirrorFrame::IEDelay() {
    BlockContrl();
    co_await engine::Seconds(0.25f);
    ChangeState(HMirrorFrameState::Close);
    BlockContrl();
}

void HMirrorFrame::BlockContrl() {
    isBlock = true;
    SetTapAreas(colls, false);
}

void HMirrorFrame::UnBlockCtrl() {
    isBlock = false;
    SetTapAreas(colls, true);
}

}  // namespace game
