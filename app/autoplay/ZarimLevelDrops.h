#pragma once
// The drop points of room items whose level adds its own rule to the framework's: a cloth of the
// café corner goes only onto a placed table that has none yet.

#include <optional>

#include "engine/math/Vector3.h"

namespace game {
class HRoomItemBase;
}  // namespace game

namespace game::autoplay {

struct LevelDrop {
    /// The level has a rule for the item; otherwise the framework's rules choose.
    bool applies = false;
    /// Where a release puts it; none while the rule leaves it nowhere to go.
    std::optional<engine::Vector3> at;
};

[[nodiscard]] LevelDrop LevelDropPoint(HRoomItemBase& item);

}  // namespace game::autoplay
