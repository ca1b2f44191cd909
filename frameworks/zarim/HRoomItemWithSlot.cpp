/*
 * Matches an item to the nearest empty slot and then to the place nearest that slot. Slots are
 * shared between items, so a drop or a Hint flight marks its slot as taken before the item moves.
 * An accepted drop ends in one of three ways by snapType; a Hint flight ends in OnDoneUsedBooster.
 */
#include "frameworks/zarim/HRoomItemWithSlot.h"

#include <limits>

#include "engine/object/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenControl.h"

namespace game {

HSlotItemSort* HRoomItemWithSlot::GetNearestEmpySlot() {
    HSlotItemSort* best = nullptr;
    float bestDistance = std::numeric_limits<float>::infinity();
    const engine::Vector3 at = Tf()->position();
    for (const auto& slot : slots) {
        if (!slot || !slot->IsEmpty()) continue;
        const float d = FlatDistance(at, slot->Tf()->position());
        if (d < bestDistance) {
            bestDistance = d;
            best = slot.get();
        }
    }
    return best;
}

bool HRoomItemWithSlot::IsCanSnapToSlot() {
    HSlotItemSort* slot = GetNearestEmpySlot();
    // With a dropDistance of 0.5, a slot 0.49 away is taken and one exactly 0.5 away is refused.
    if (!slot || FlatDistance(Tf()->position(), slot->Tf()->position()) >= dropDistance) return false;
    curSlot = slot;
    // The test itself takes the slot, so it must not be called just to ask; Accept runs it only
    // once the prerequisite is placed.
    slot->SetIsEmpty(false);
    return true;
}

HPlaceHolder* HRoomItemWithSlot::PlaceNearestSlot() const {
    return curSlot ? NearestPlaceTo(curSlot->Tf()->position()) : nullptr;
}

HPlaceHolder* HRoomItemWithSlot::GetPlaceHolder() { return PlaceNearestSlot(); }

engine::Vector3 HRoomItemWithSlot::GetEndPosOnAppliedBooster() {
    HPlaceHolder* place = PlaceNearestSlot();
    return place ? place->GetPosition() : HRoomItemBase::GetEndPosOnAppliedBooster();
}

engine::Vector3 HRoomItemWithSlot::GetPlaceHolderPosition() {
    if (HSlotItemSort* slot = GetNearestEmpySlot()) return slot->Tf()->position();
    return HRoomItemBase::GetPlaceHolderPosition();
}

// The item's own slot counts, since it is no longer empty and the search would miss it.
bool HRoomItemWithSlot::HasFreePlace() { return !placeHolders.empty() && (curSlot || GetNearestEmpySlot()); }

void HRoomItemWithSlot::OnStartUsedBooster() {
    SetIsAppiedMoveBooster(true);
    // A Hint has no distance limit: the nearest empty slot is taken however far it lies.
    if (HSlotItemSort* slot = GetNearestEmpySlot()) {
        curSlot = slot;
        slot->SetIsEmpty(false);
    }
}

void HRoomItemWithSlot::OnDoneUsedBooster() {
    // A NormalSnap item stays visible on its place; the other two types give way to it.
    if (snapType != SnapType::NormalSnap) HandleOnDoneBooster();
}

void HRoomItemWithSlot::HandleOnDoneBooster() {
    if (!curSlot) return;
    gameObject()->SetActive(false);
    if (HPlaceHolder* place = GetPlaceHolder()) place->OnAppear();
}

void HRoomItemWithSlot::CheckItemPlacement() {
    if (Accept([this] { return IsCanSnapToSlot(); })) SnapBySnapType();
}

void HRoomItemWithSlot::SnapBySnapType() {
    switch (snapType) {
        case SnapType::NormalSnap: OnNormalSnap(); break;
        case SnapType::SnapDeactive: OnSnapDeactive(); break;
        case SnapType::DeactiveImmediately: OnDeactiveImmediately(); break;
    }
}

void HRoomItemWithSlot::OnNormalSnap() { SnapTo(curPlaceHolder.get()); }

void HRoomItemWithSlot::OnSnapDeactive() {
    // Passed as onArrive, so the item is hidden and the place shown before OnDoneSort and
    // OnEndSnap run.
    SnapTo(curPlaceHolder.get(), [this] {
        gameObject()->SetActive(false);
        if (curPlaceHolder) curPlaceHolder->OnAppear();
    });
}

void HRoomItemWithSlot::OnDeactiveImmediately() {
    isFloating = false;
    SetIsCorrect(true);
    BlockControl(true);
    engine::tween::KillTweensOf(Tf());
    engine::tween::Scale(Tf(), sizeInit, 0.3f);
    gameObject()->SetActive(false);
    // Relies on Accept having set curPlaceHolder; there is no null check here.
    curPlaceHolder->OnAppear();
    PlaySoundAndVibrate(placeSfx.get(), platform::HapticType::MediumImpact);
    OnFinish.Invoke(this);
    // Nothing slides here, so the arrival is raised in the same call, right after OnFinish.
    RaiseArrived();
}

}  // namespace game
