/*
 * Animation changes go through PlayAnim, so asking again for the last requested one does not
 * restart it.
 */
#include "levels/animals/HWumbaItem422.h"

#include "engine/math/Quaternion.h"
#include "engine/tween/TransformTweens.h"

namespace game {

void HWumbaItem422::Awake() {
    SkeletalRoomItem::Awake();
    Tf()->SetRotation(engine::Quaternion::identity());
}

void HWumbaItem422::OnHandleMouseDown() {
    SkeletalRoomItem::OnHandleMouseDown();
    PlayAnim(animPick, false);
}

void HWumbaItem422::CheckItemPlacement() {
    if (!AcceptStandardDrop()) return;
    // Set before the snap, so the mascot is already sitting while it goes to its place.
    PlayAnim(animSit, true);
    SnapWithMesh();
}

void HWumbaItem422::OnFailedSnap() {
    // Unlike other items it keeps its running tweens and stays upright.
    isFloating = true;
    // The base handler is not called, so the drag flag, the correct flag, the scale and the
    // floating anchor are restored here.
    isDragging = false;
    SetIsCorrect(false);
    engine::tween::Scale(Tf(), sizeInit, 0.3f);
    PlayAnim(animSleep, true);
    UpdateFloatingAnchor();
}

void HWumbaItem422::OnStartUsedBooster() {
    SkeletalRoomItem::OnStartUsedBooster();
    PlayAnim(animPick, false);
}

void HWumbaItem422::OnDoneUsedBooster() {
    PlayAnim(animSit, true);
    TakePlaceOrder();
}

}  // namespace game
