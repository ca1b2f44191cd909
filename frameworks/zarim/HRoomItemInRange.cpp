#include "frameworks/zarim/HRoomItemInRange.h"

#include "engine/math/Bounds.h"

namespace game {

bool RangeHolds(const engine::Collider2D* range, engine::Vector3 point) {
    if (!range) return false;
    // The area's bounds have no depth, so only x and y are compared.
    const engine::Bounds bounds = range->bounds();
    const engine::Vector3 low = bounds.min();
    const engine::Vector3 high = bounds.max();
    return point.x >= low.x && point.x <= high.x && point.y >= low.y && point.y <= high.y;
}

bool HRoomItemInRange::IsCanSnap() { return RangeHolds(validRange.get(), Tf()->position()); }

void HRoomItemInRange::CheckItemPlacement() {
    if (Accept([this] { return IsCanSnap(); })) SnapTo(curPlaceHolder.get());
}

}  // namespace game
