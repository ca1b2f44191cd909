#pragma once
// The level-504 carpets and the tables they lie on. A table is a slot item the player places
// first; a carpet may then go onto its own free slot as long as some placed table has no carpet
// yet, and that table (the nearest such one) keeps the carpet for good.

#include <vector>

#include "frameworks/zarim/HRoomItemWithSlot.h"

namespace game {

class HCarpet504;

class HTable504 : public HRoomItemWithSlot {
public:
    /// The carpet lying on this table; none at start.
    engine::Ref<HCarpet504> currentCarpet;

    [[nodiscard]] bool IsHavingCarpet() const { return static_cast<bool>(currentCarpet); }
    void SetCurrentCarpet(HCarpet504* carpet) { currentCarpet = carpet; }
};

class HCarpet504 : public HRoomItemWithSlot {
public:
    std::vector<engine::Ref<HTable504>> tables;

    /// Placed, not yet flown, and a placed table without a carpet and a free slot exist; the
    /// prerequisite is not asked.
    [[nodiscard]] bool IsCanBeUsedMoveBooster() override;
    void CheckItemPlacement() override;
    void OnStartUsedBooster() override;
    /// The placed table without a carpet nearest the carpet (3D); null when there is none.
    [[nodiscard]] HTable504* GetTheNearestTable() const;
};

}  // namespace game
