#pragma once
// Where the gym's items of level 534 can go at the moment: a stair once the deck or the other
// stair is up, a dumbbell on the free board of the rack its colour chooses, a towel on a free
// seat while a bench has room for it.

#include <optional>

#include "engine/math/Vector3.h"

namespace game {
class HRoomItemBase;
}  // namespace game

namespace game::autoplay {

/// Whether `item` is one of the gym's items; if so `drop` is the point a release should reach,
/// none while it can go nowhere.
bool GymDropPoint(HRoomItemBase& item, std::optional<engine::Vector3>& drop);

}  // namespace game::autoplay
