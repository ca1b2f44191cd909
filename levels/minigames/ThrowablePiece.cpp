/*
 * Handles a piece that is picked up, dragged and either thrown over the bin or put down. A press
 * raises it above the others and starts a short lift, Update takes over with the smoothed drag,
 * and the release decides between Throw and settling back at normal size with a new tilt. Blocking
 * stops the pointer handlers and the drag alike.
 */
#include "levels/minigames/ThrowablePiece.h"

#include "engine/math/Quaternion.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenControl.h"
#include "levels/common/Sounds.h"

namespace game {

void ThrowablePiece::Start() {
    // Every piece's first frame starts its kind's counter again.
    SortingCounter() = kFirstLayer;
    const float angle = engine::Random::Range(0, 2) == 0 ? angle1 : angle2;
    Tf()->SetEulerAngles({0, 0, angle});
}

void ThrowablePiece::Update() {
    if (!isDragging || isBlocked) return;
    // The lift and the drag both move the piece, so the lift gives way as soon as dragging updates
    // begin.
    if (tweenMoveUp.IsActive()) tweenMoveUp.Kill();
    SmoothTowards(DragGoal(offSet, minnY), velocity, timeSmooth);
}

void ThrowablePiece::MouseDown(engine::PointerEventData& /*eventData*/) {
    if (!isBlocked) OnHandleMouseDown();
}

void ThrowablePiece::MouseUp(engine::PointerEventData& /*eventData*/) {
    if (!isBlocked) CheckItemPlacement();
}

void ThrowablePiece::BlockControl(bool isBlock) {
    isBlocked = isBlock;
    if (coll2d) coll2d->SetEnabled(!isBlock);
}

void ThrowablePiece::InitCollAndSprite() {
    coll2d = gameObject()->GetComponent<engine::Collider2D>();
    spriteRenderer = gameObject()->GetComponent<engine::SpriteRenderer>();
}

void ThrowablePiece::PlaySoundAndVibrate(engine::AudioClip* clip, platform::HapticType type) {
    PlayWithHaptic(clip, type);
}

void ThrowablePiece::OnHandleMouseDown() {
    isDragging = true;
    PlaySoundAndVibrate(pickSfx.get(), platform::HapticType::MediumImpact);
    offSet = Tf()->position() - GetMouseWorldPos() + offSetVector;
    int32_t& counter = SortingCounter();
    // The counter ends equal to the order just given: from 5, this piece gets 6 and the next one
    // picked gets 7, so the latest is on top.
    spriteRenderer->sortingOrder = counter + 1;
    ++counter;
    // Has to come before the new tweens, which act on the same transform and would be killed too.
    engine::tween::KillTweensOf(Tf());
    engine::tween::Scale(Tf(), sizeIncrease, 0.2f);
    engine::tween::Rotate(Tf(), engine::Quaternion::Euler({0, 0, PickAngle()}), 0.2f);
    tweenMoveUp =
        engine::tween::Move(Tf(), LiftGoal(offSet, minnY), 0.1f).SetEase(engine::Ease::InOutSine);
}

void ThrowablePiece::RandomAngle() {
    const float angle = engine::Random::Range(0, 2) == 0 ? angle1 : angle2;
    engine::tween::Rotate(Tf(), engine::Quaternion::Euler({0, 0, angle}), 0.3f);
}

void ThrowablePiece::CheckItemPlacement() {
    // Cleared first on both outcomes, so Update no longer pulls the piece to the pointer.
    isDragging = false;
    if (IsOverBin()) {
        Throw();
        return;
    }
    engine::tween::Scale(Tf(), sizeInit, 0.2f);
    RandomAngle();
}

}  // namespace game
