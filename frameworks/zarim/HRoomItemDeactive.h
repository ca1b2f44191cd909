#pragma once
// An item accepted by the first of its places within reach, into which it hides.

#include "frameworks/zarim/HRoomItemBase.h"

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

}  // namespace game
