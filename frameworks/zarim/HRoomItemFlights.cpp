// The item's moves that it does not make under the finger: the jump out of a box and the Hint
// flight to its place, with the outline both boosters use.

#include <algorithm>
#include <array>

#include "engine/math/Quaternion.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenControl.h"
#include "frameworks/zarim/HRoomItemBase.h"

namespace game {

void HRoomItemBase::OnPush(engine::Vector2 targetPosition, float duration) {
    // The growth starts at once and the jump 0.08 s later, so the landing comes at duration + 0.08
    // s. Only then does the item bob, count as appeared and take the pointer.
    engine::tween::Scale(Tf(), sizeInit, duration).SetEase(engine::Ease::OutBack);
    const engine::Vector3 end{targetPosition.x, targetPosition.y, Tf()->position().z};
    engine::tween::Jump(Tf(), end, 2, 1, duration).SetEase(engine::Ease::OutQuad).SetDelay(0.08f).OnComplete([this] {
        isFloating = true;
        SetIsAppeared(true);
        UpdateFloatingAnchor();
        BlockControl(false);
    });
}

void HRoomItemBase::OnStartUsedBooster() { SetIsAppiedMoveBooster(true); }

void HRoomItemBase::OnBeAppliedMoveBooster() {
    if (!IsCanBeUsedMoveBooster()) return;
    isFloating = false;
    isAppliedAutoBooster = true;
    // Must run before GetPlaceHolder: slot and stack items take their position in this call and
    // have no place until they hold one.
    OnStartUsedBooster();
    BlockControl(true);
    // Stops a tilt or other move still running on the transform, which would pull against the
    // flight; it has to precede the new tweens.
    engine::tween::KillTweensOf(Tf());
    curPlaceHolder = GetPlaceHolder();
    const engine::Vector3 start = Tf()->position();
    const engine::Vector3 end = GetEndPosOnAppliedBooster();
    // The flight arcs through a point halfway across and 2 units above the higher end: from (0, 0)
    // to (4, 1) it passes (2, 3).
    const std::array<engine::Vector3, 2> path{engine::Vector3{(start.x + end.x) / 2, std::max(start.y, end.y) + 2, 0}, end};

    engine::Sequence flight = engine::tween::NewSequence();
    flight.Insert(0, engine::tween::Scale(Tf(), sizeIncrease, 0.5f).SetEase(engine::Ease::OutQuad))
        .Insert(0.5f, engine::tween::Path(Tf(), path, 0.8f, engine::PathMode::Full3D, 10).SetEase(engine::Ease::InOutSine))
        .Insert(0.5f, engine::tween::Scale(Tf(), sizeInit, 0.5f).SetEase(engine::Ease::InOutSine))
        .Insert(0.5f, engine::tween::Rotate(Tf(), engine::Quaternion::identity(), 0.5f).SetEase(engine::Ease::OutBack));
    flight.SetTarget(Tf());
    // With this delay the lift fills 0.5 to 1.0 s and the path 1.0 to 1.8 s, while shrinking and
    // righting end at 1.5 s.
    flight.SetDelay(0.5f);
    flight.OnStart([this] {
        ++layer;
        sprite->sortingOrder = layer;
        ApplyOutLineShader({0, 1, 0, 1}, 5);
    });
    flight.OnComplete([this] {
        // Set before the events so their handlers already see the item as placed. Unlike a drop,
        // OnFinish comes here only after the arrival.
        SetIsCorrect(true);
        if (curPlaceHolder) sprite->sortingOrder = curPlaceHolder->GetLayer();
        OnDoneSort.Invoke();
        OnEndSnap.Invoke(this);
        OnFinish.Invoke(this);
        OnDoneUsedBooster();
        ReleaseOutLineShader();
        PlaySoundAndVibrate(placeSfx.get(), platform::HapticType::MediumImpact);
    });
}

void HRoomItemBase::ApplyOutLineShader(engine::Color color, float thickness) {
    sprite->SetSharedMaterial(outLineMaterial.get());
    // The renderer's current block is read first so that writing it back changes just the two
    // outline properties.
    sprite->GetPropertyBlock(propertyBlock);
    propertyBlock.SetColor(OutLineColorID, color);
    propertyBlock.SetFloat(OutLineThicknessID, thickness);
    sprite->SetPropertyBlock(propertyBlock);
}

void HRoomItemBase::ReleaseOutLineShader() {
    sprite->SetSharedMaterial(defaultMaterial.get());
    sprite->GetPropertyBlock(propertyBlock);
    propertyBlock.SetColor(OutLineColorID, engine::Color::white());
    propertyBlock.SetFloat(OutLineThicknessID, 0);
    sprite->SetPropertyBlock(propertyBlock);
}

}  // namespace game
