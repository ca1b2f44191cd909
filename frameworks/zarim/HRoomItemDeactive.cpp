#include "frameworks/zarim/HRoomItemDeactive.h"

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenControl.h"

namespace game {

void HRoomItemDeactive::CheckItemPlacement() {
    isDragging = false;
    curPlaceHolder = nullptr;
    // The first place in reach, in list order, not the nearest one.
    for (const auto& place : placeHolders)
        if (place && FlatDistance(Tf()->position(), place->GetPosition()) < dropDistance) {
            curPlaceHolder = place;
            break;
        }
    if (!curPlaceHolder || !PrerequisiteMet()) {
        OnFailedSnap();
        return;
    }
    isFloating = false;
    SetIsCorrect(true);
    BlockControl(true);
    if (isDeactiveImmediately)
        OnHandleDeactiveImmediately(curPlaceHolder.get());
    else
        OnHandleDeactiveNotImmediately(curPlaceHolder.get());
    OnFinish.Invoke(this);
    PlaySoundAndVibrate(placeSfx.get(), platform::HapticType::MediumImpact);
}

void HRoomItemDeactive::HideInto(HPlaceHolder* place) {
    gameObject()->SetActive(false);
    place->OnAppear();
    RaiseArrived();
}

void HRoomItemDeactive::OnHandleDeactiveImmediately(HPlaceHolder* place) { HideInto(place); }

void HRoomItemDeactive::OnHandleDeactiveNotImmediately(HPlaceHolder* place) {
    engine::tween::KillTweensOf(Tf());
    Tf()->SetRotation(engine::Quaternion::identity());
    sprite->sortingOrder = place->GetLayer();
    engine::tween::Scale(Tf(), sizeInit, 0.3f);
    engine::Ref<HPlaceHolder> target = place;
    engine::tween::Move(Tf(), place->GetPosition(), 0.15f).OnComplete([this, target] {
        if (target) HideInto(target.get());
    });
}

void HRoomItemDeactive::OnDoneUsedBooster() {
    gameObject()->SetActive(false);
    if (curPlaceHolder) curPlaceHolder->OnAppear();
}

}  // namespace game
