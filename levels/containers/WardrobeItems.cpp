#include "levels/containers/WardrobeItems.h"

#include "engine/math/Quaternion.h"
#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenControl.h"

namespace game {

bool HItemInsideWardrobe::IsGateOpen() const {
    return doorControl && doorControl->State() == DoorState::Open;
}

bool HItemInsideWardrobe::AcceptBehindDoor() {
    return Accept([this] { return IsGateOpen() && InReach(GetPlaceHolder()); });
}

void HItemInsideWardrobe::HideInto(HPlaceHolder* place) {
    gameObject()->SetActive(false);
    if (place) place->OnAppear();
    RaiseArrived();
}

void HItemInsideWardrobe::CheckItemPlacement() {
    if (!AcceptBehindDoor()) return;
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

void HItemInsideWardrobe::OnHandleDeactiveImmediately(HPlaceHolder* place) {
    HideInto(place);
}

void HItemInsideWardrobe::OnHandleDeactiveNotImmediately(HPlaceHolder* place) {
    sprite->sortingOrder = place->GetLayer();
    engine::tween::KillTweensOf(Tf());
    Tf()->SetRotation(engine::Quaternion::identity());
    engine::tween::Scale(Tf(), sizeInit, 0.3f);
    engine::Ref<HPlaceHolder> target = place;
    engine::tween::Move(Tf(), place->GetPosition(), 0.15f).OnComplete([this, target] {
        HideInto(target.get());
    });
}

void HItemInsideWardrobe::OnStartUsedBooster() {
    HRoomItem468::OnStartUsedBooster();
    if (doorControl && doorControl->State() != DoorState::Open)
        doorControl->ChangeState(DoorState::Open);
}

void HItemInsideWardrobe::OnDoneUsedBooster() {
    gameObject()->SetActive(false);
    if (curPlaceHolder) curPlaceHolder->OnAppear();
}

void HClothesInsideWardrobe::CheckItemPlacement() {
    if (!AcceptBehindDoor()) return;
    isFloating = false;
    engine::tween::KillTweensOf(Tf());
    Tf()->SetRotation(engine::Quaternion::identity());
    engine::Ref<HPlaceHolder> target = curPlaceHolder;
    engine::tween::Move(Tf(), target->GetPosition(), 0.15f).OnComplete([this, target] {
        HideInto(target.get());
    });
    engine::tween::Scale(Tf(), sizeInit, 0.3f);
    SetIsCorrect(true);
    BlockControl(true);
    PlaySoundAndVibrate(placeSfx.get(), platform::HapticType::MediumImpact);
    OnFinish.Invoke(this);
}

}  // namespace game
