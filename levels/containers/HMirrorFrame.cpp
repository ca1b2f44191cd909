/*
 * Keeps the cabinet and its glass in step. Taps, Hints, the opening delay and the final shutting
 * all pass through ChangeState, which refreshes the glass.
 */
#include "levels/containers/HMirrorFrame.h"

#include "levels/containers/MirrorItems.h"

namespace game {

void HMirrorFrame::Start() {
    SetUpItem();
    StartCoroutine(IEInit(HMirrorFrameState::Open));
}

void HMirrorFrame::OnDestroy() {
    ListenToFinish(itemInside,
                   engine::Action<HRoomItemBase*>::Bind(this, &HMirrorFrame::OnCheckFinish), false);
}

void HMirrorFrame::SetUpItem() {
    ListenToFinish(itemInside,
                   engine::Action<HRoomItemBase*>::Bind(this, &HMirrorFrame::OnCheckFinish), true);
}

void HMirrorFrame::ChangeState(HMirrorFrameState state) {
    mirrorState = Show(state, mirrorOpen.get(), mirrorClose.get());
    // Reads mirrorState, so it must follow the assignment above.
    ActiveGlassMirror();
}

void HMirrorFrame::ActiveGlassMirror() {
    // A glass not yet placed is left alone, whatever the cabinet's state.
    if (glassMirror && glassMirror->IsCorrect())
        glassMirror->gameObject()->SetActive(mirrorState == HMirrorFrameState::Close);
}

void HMirrorFrame::OnCheckFinish(HRoomItemBase* /*item*/) {
    if (AllPlaced(itemInside)) StartCoroutine(IEDelay());
}

}  // namespace game
