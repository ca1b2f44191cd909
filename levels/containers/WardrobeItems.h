#pragma once
// The bedroom items that go into the wardrobe: accepted only while its door is open, then hidden
// into their place, at once or after sliding onto it. A Hint opens a shut door first.

#include "levels/containers/HDoorControl.h"
#include "levels/items/LevelItemTypes.h"

namespace game {

class HItemInsideWardrobe : public HRoomItem468 {
public:
    engine::Ref<HDoorControl> doorControl;
    /// Hides at once instead of sliding onto its place first.
    bool isDeactiveImmediately = false;

    /// The door is open.
    [[nodiscard]] bool IsGateOpen() const;
    void CheckItemPlacement() override;
    void OnStartUsedBooster() override;
    /// Hides into the place the flight went to.
    void OnDoneUsedBooster() override;
    /// Hides now and shows the place, then OnDoneSort and OnEndSnap.
    virtual void OnHandleDeactiveImmediately(HPlaceHolder* place);
    /// Slides onto the place (0.15 s), then hides, shows it, OnDoneSort and OnEndSnap.
    virtual void OnHandleDeactiveNotImmediately(HPlaceHolder* place);

protected:
    /// Rejects the drop unless the door is open and the standard rule holds.
    [[nodiscard]] bool AcceptBehindDoor();
};

/// Clothes slide into the wardrobe keeping their own sorting order.
class HClothesInsideWardrobe : public HItemInsideWardrobe {
public:
    void CheckItemPlacement() override;
};

}  // namespace game
