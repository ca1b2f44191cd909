#pragma once
// An item accepted anywhere inside an authored area.

#include "engine/physics/2d/Collider2D.h"
#include "frameworks/zarim/HRoomItemBase.h"

namespace game {

class HRoomItemInRange : public HRoomItemBase {
public:
    /// The accepting area.
    engine::Ref<engine::Collider2D> validRange;

    void CheckItemPlacement() override;
    /// Whether the area's bounds hold the item's position.
    [[nodiscard]] bool IsCanSnap();
};

/// Whether the collider's world bounds hold the point in x and y.
[[nodiscard]] bool RangeHolds(const engine::Collider2D* range, engine::Vector3 point);

}  // namespace game
