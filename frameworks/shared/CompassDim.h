#pragma once
// The dim that introduces the Compass: the first Compass ever used, in a room of any framework,
// darkens the room beneath its loose objects until the first pick starts the countdown.

#include <cstdint>

namespace engine {
class GameObject;
}

namespace game {

/// Key-value store: the Compass introduction was shown (one key for every framework).
inline constexpr const char* kFirstCompassKey = "firstCompass";

/// A new object "Background": a black 1 by 1 texel sprite at alpha 0.7, 9000 units wide at the
/// origin, on sorting order `lowestLooseOrder` - 3. The caller owns and destroys it.
engine::GameObject* CreateCompassDim(int32_t lowestLooseOrder);

}  // namespace game
