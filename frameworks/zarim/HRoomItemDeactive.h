#pragma once
// An item accepted by the first of its places within reach, into which it hides.

#include "frameworks/zarim/HRoomItemBase.h"
#include "platform/haptics/Haptics.h"

namespace game {

class HRoomItemDeactive : public HRoomItemBase {
public:
    /// Hides at once instead of moving onto the place first.
    bool isDeactiveImmediately = false;

    void CheckItemPlacement() override;
    void OnDoneUsedBooster() override;
    /// Hides now, shows the place, then OnDoneSort and OnEndSnap.
    virtual void OnHandleDeactiveImmediately(HPlaceHolder* place);
    /// Moves onto the place (0.15 s), then hides, shows the place, OnDoneSort and OnEndSnap.
    virtual void OnHandleDeactiveNotImmediately(HPlaceHolder* place);
};

/// The placement a hiding item ends with once its drop is taken into curPlaceHolder: placed,
/// locked, hidden into the place (at once or after sliding onto it, as isDeactiveImmediately
/// says), then OnFinish and the place sound.
template <typename Item>
void HideIntoAcceptedPlace(Item& item) {
    item.isFloating = false;
    item.SetIsCorrect(true);
    item.BlockControl(true);
    if (item.isDeactiveImmediately)
        item.OnHandleDeactiveImmediately(item.curPlaceHolder.get());
    else
        item.OnHandleDeactiveNotImmediately(item.curPlaceHolder.get());
    item.OnFinish.Invoke(&item);
    item.PlaySoundAndVibrate(item.placeSfx.get(), platform::HapticType::MediumImpact);
}

}  // namespace game
