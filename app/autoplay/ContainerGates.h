#pragma once
// The furniture a player must tap before an item can go in: the wardrobe door and the fridge
// opened for what goes inside, the mirror cabinet opened for its boxes and shut for its glass.

#include <optional>

#include "engine/math/Bounds.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {
class HRoomItemBase;
}  // namespace game

namespace game::autoplay {

struct Gate {
    /// The furniture that takes the tap.
    engine::GameObject* furniture = nullptr;
    /// Its tap area as it stands now.
    engine::Bounds area;
};

/// The gate to tap for `item`; none when the item has no gate, its gate already stands as the
/// item needs, or the gate is locked.
[[nodiscard]] std::optional<Gate> GateToTap(HRoomItemBase& item);

}  // namespace game::autoplay
