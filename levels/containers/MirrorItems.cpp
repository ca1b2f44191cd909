/*
 * Puts a gate on the cabinet's state in front of the standard drop check, with opposite gates for
 * boxes and glass.
 */
#include "levels/containers/MirrorItems.h"

#include "levels/containers/ContainerParts.h"

namespace game {

bool HIndividualBox::IsGateOpen() const {
    // None passes too, so a box can go in before the cabinet's first timed state; a missing
    // cabinet refuses it.
    return mirrorFrame && mirrorFrame->State() != HMirrorFrameState::Close;
}

void HIndividualBox::CheckItemPlacement() {
    if (!IsGateOpen()) {
        // The base check is skipped on this path, so the drag is ended here.
        isDragging = false;
        OnFailedSnap();
        return;
    }
    HRoomItemWithSlot::CheckItemPlacement();
}

void HIndividualBox::OnStartUsedBooster() {
    if (mirrorFrame && mirrorFrame->State() == HMirrorFrameState::Close)
        mirrorFrame->ChangeState(HMirrorFrameState::Open);
    HRoomItemWithSlot::OnStartUsedBooster();
}

bool HMirrorGlass::IsGateOpen() const {
    return mirrorFrame && mirrorFrame->State() == HMirrorFrameState::Close;
}

void HMirrorGlass::CheckItemPlacement() {
    if (IsGateOpen()) {
        HRoomItem467::CheckItemPlacement();
        return;
    }
    isDragging = false;
    OnFailedSnap();
}

void HMirrorGlass::OnStartUsedBooster() {
    HRoomItem467::OnStartUsedBooster();
    if (!mirrorFrame || mirrorFrame->State() != HMirrorFrameState::Open) return;
    mirrorFrame->ChangeState(HMirrorFrameState::Close);
    // While boxes are still out the cabinet stays unlocked, since it must open again for them.
    if (AllPlaced(itemsInside)) mirrorFrame->BlockContrl();
}

}  // namespace game
