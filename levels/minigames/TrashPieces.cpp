/*
 * Decides whether a released piece counts as thrown and carries the throw out. Both kinds mark
 * themselves done and raise OnThrowTrash within the same call; a bin piece is still moving then,
 * as its two 0.2 s moves are chained through completion callbacks.
 */
#include "levels/minigames/TrashPieces.h"

#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenControl.h"
#include "frameworks/zarim/HRoomItemBase.h"
#include "frameworks/zarim/HRoomItemInRange.h"

namespace game {

bool HPaperTrash::IsOverBin() {
    return target && FlatDistance(Tf()->position(), target->position()) < dropDistance;
}

void HPaperTrash::Throw() {
    SetIsDone(true);
    gameObject()->SetActive(false);
    if (placeHolder) placeHolder->SetActive(true);
    PlaySoundAndVibrate(placeSfx.get(), platform::HapticType::MediumImpact);
    OnThrowTrash.Invoke();
}

bool BinTrash::IsOverBin() {
    return RangeHolds(sizeBin.get(), Tf()->position());
}

void BinTrash::Throw() {
    SetIsDone(true);
    BlockControl(true);
    // Tweens still running on the transform end first, so they cannot pull against the throw's own
    // scale and move.
    engine::tween::KillTweensOf(Tf());
    engine::tween::Scale(Tf(), sizeInit, 0.2f);
    engine::tween::Move(Tf(), targetToStartThrow->position(), 0.2f).OnComplete([this] {
        StartThrow();
    });
    PlaySoundAndVibrate(placeSfx.get(), platform::HapticType::MediumImpact);
    OnThrowTrash.Invoke();
}

void BinTrash::StartThrow() {
    spriteRenderer->maskInteraction = engine::SpriteMaskInteraction::VisibleInsideMask;
    engine::tween::Move(Tf(), placeHolder->position(), 0.2f).OnComplete([this] {
        if (HidesInBin()) gameObject()->SetActive(false);
    });
}

}  // namespace game
