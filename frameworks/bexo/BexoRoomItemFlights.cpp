// The object's moves that it does not make under the finger: the jump out of a box and the Hint
// flight to a holder.

#include <algorithm>
#include <array>

#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenControl.h"
#include "frameworks/bexo/BexoLevelRoomBase.h"
#include "frameworks/bexo/BexoRoomItemBase.h"

namespace game {

void BexoRoomItemBase::OnPush(engine::Vector2 pos, float duration) {
    OnChangeLayerWhenPick();
    // Set when the jump starts, so the object can be hinted while still in the air, although
    // presses stay blocked until it lands.
    isAppeared_ = true;
    engine::tween::Scale(TF(), sizeInit, duration).SetEase(engine::Ease::OutBack);
    // The delay holds back only the jump, not the scaling: with a duration of 0.5 the object lands
    // and unlocks after 0.58 s.
    engine::tween::Jump(TF(), {pos.x, pos.y, 0}, 2, 1, duration).SetEase(engine::Ease::OutQuad).SetDelay(0.08f).OnComplete([this] {
        isFloating = true;
        UpdateFloatingAnchor();
        SetBlockControl(false);
    });
}

void BexoRoomItemBase::OnApplyBoosterMoveTarget() {
    if (!IsCanBeUsedBooster()) return;
    isFloating = false;
    isAppliedBooster = true;
    OnStartUsedBooster();
    SetBlockControl(true);
    engine::tween::KillTweensOf(TF());

    const engine::Vector3 start = TF()->position();
    // Not null, because the check at the top found a ready holder and distance is ignored here.
    engine::Ref<RoomHolder> holder = HolderNearest(false, true);
    // Reserves the holder for the whole flight, so no drop or other Hint can take it meanwhile.
    holder->isReady = false;
    const engine::Vector3 end = holder->TF()->position();
    // The path starts where the object stands when the flight begins: here, since it waits.
    const std::array<engine::Vector3, 2> path{engine::Vector3{(start.x + end.x) / 2, std::max(start.y, end.y) + 2, 0}, end};
    // The joined tweens start together with the path. The total is 0.5 s of delay, 0.5 s of
    // growing and 0.8 s of path, which makes 1.8 s.
    const engine::Vector3 upright{0, TF()->eulerAngles().y, 0};

    engine::Sequence flight = engine::tween::NewSequence();
    flight.Append(engine::tween::Scale(TF(), sizeIncrease, 0.5f).SetEase(engine::Ease::OutQuad))
        .Append(engine::tween::Path(TF(), path, 0.8f, engine::PathMode::Full3D, 10).SetEase(engine::Ease::InOutSine))
        .Join(engine::tween::Scale(TF(), sizeInit, 0.5f).SetEase(engine::Ease::InOutSine))
        .Join(engine::tween::Rotate(TF(), upright, 0.5f).SetEase(engine::Ease::OutBack));
    flight.SetTarget(TF());
    flight.SetDelay(0.5f);
    flight.OnStart([this] {
        OnChangeLayerWhenPick();
        ApplyOutLineShader({0, 1, 0, 1}, 5);
    });
    // Here OnSortDone and OnEndSnap are raised before the holder takes the object, whereas a drop
    // raises them from the holder's callback.
    flight.OnComplete([this, holder] {
        if (!holder) return;
        const BexoLevelRoomBase* level = BexoLevelRoomBase::Ins.get();
        if (level && level->IsTimedOut()) {
            ReturnFromHint(holder.get());
            return;
        }
        OnJoinHolder(holder.get());
        OnDoneUsedBooster();
        ReleaseOutLineShader();
        OnSortDone.Invoke();
        OnEndSnap.Invoke(this);
        holder->OnItemJoin(this);
    });
}

// Undoes what the start of the flight changed: the holder is free again, the object can be hinted
// and pressed, and the outline is gone. OnFailedSnap comes last and anchors the bob where the
// flight ended.
void BexoRoomItemBase::ReturnFromHint(RoomHolder* holder) {
    holder->isReady = true;
    isAppliedBooster = false;
    OnDoneUsedBooster();
    ReleaseOutLineShader();
    SetBlockControl(false);
    OnFailedSnap();
}

}  // namespace game
