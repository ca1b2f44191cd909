#pragma once
// What a Kestrum drop needs: where the held item's pivot must float for the drop ray (along the
// camera's view) to meet a slot before any wall, and where the finger puts it there; also for a
// camera turned further about its pivot, to find the angle from which a hidden slot shows.

#include <optional>

#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace game::kestrum {
class DragController;
class DraggableItem;
class DraggableSlot;
}  // namespace game::kestrum

namespace game::autoplay {

struct DropAim {
    /// World point where the item's pivot must be.
    engine::Vector3 item;
    /// Screen pixels of the held point that the finger plus the grab offset must reach.
    engine::Vector2 point;
};

/// The aim for dropping `item` into `slot` with the camera turned `turn` degrees further about
/// its pivot's vertical axis (screen points only mean something at 0); none when a wall is the
/// nearest thing the ray meets, the slot is past the hits a drop looks at, or the point lies
/// outside the drag margins.
[[nodiscard]] std::optional<DropAim> AimAt(const kestrum::DragController& drag, const kestrum::DraggableItem& item,
                                           const kestrum::DraggableSlot& slot, float turn = 0);

}  // namespace game::autoplay
