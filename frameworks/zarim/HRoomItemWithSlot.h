#pragma once
// An item that fills the nearest free slot among those interchangeable items share, and may
// hide into its place.

#include <vector>

#include "frameworks/zarim/HRoomItemBase.h"
#include "frameworks/zarim/HSlotItemSort.h"
#include "frameworks/zarim/SnapType.h"

namespace game {

class HRoomItemWithSlot : public HRoomItemBase {
public:
    std::vector<engine::Ref<HSlotItemSort>> slots;
    SnapType snapType = SnapType::NormalSnap;
    /// The slot this item has taken; kept for good.
    engine::Ref<HSlotItemSort> curSlot;

    void CheckItemPlacement() override;
    /// The place nearest to the taken slot; null without one.
    [[nodiscard]] HPlaceHolder* GetPlaceHolder() override;
    [[nodiscard]] engine::Vector3 GetEndPosOnAppliedBooster() override;
    /// The nearest free slot; the base's place when every slot is taken.
    [[nodiscard]] engine::Vector3 GetPlaceHolderPosition() override;
    void OnDoneUsedBooster() override;
    void OnStartUsedBooster() override;
    /// A slot taken, or one still free.
    [[nodiscard]] bool HasFreePlace() override;
    /// Takes the nearest free slot when it lies strictly within dropDistance.
    [[nodiscard]] virtual bool IsCanSnapToSlot();
    /// The nearest free slot (the first of equals); null when every slot is taken.
    [[nodiscard]] virtual HSlotItemSort* GetNearestEmpySlot();

    void OnNormalSnap();
    void OnSnapDeactive();
    void OnDeactiveImmediately();
    /// Hides the item into the place nearest its slot, when it has one.
    void HandleOnDoneBooster();

protected:
    /// The accepted drop's ending, by snapType.
    void SnapBySnapType();

private:
    [[nodiscard]] HPlaceHolder* PlaceNearestSlot() const;
};

}  // namespace game
