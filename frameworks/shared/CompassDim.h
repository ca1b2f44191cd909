#pragma once
// The dim that introduces the Compass: the first Compass ever used, in a room of any framework,
// darkens the room beneath its loose objects until the first pick starts the countdown.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include "engine/object/Ref.h"
#include "engine/storage/Prefs.h"
#include "frameworks/shared/PlacedItems.h"

namespace engine {
class GameObject;
}

namespace game {

/// Key-value store: the Compass introduction was shown (one key for every framework).
inline constexpr const char* kFirstCompassKey = "firstCompass";

/// A new object "Background": a black 1 by 1 texel sprite at alpha 0.7, 9000 units wide at the
/// origin, on sorting order `lowestLooseOrder` - 3. The caller owns and destroys it.
engine::GameObject* CreateCompassDim(int32_t lowestLooseOrder);

/// Stores at once that the introduction was shown and returns its dim, beneath the lowest of the
/// loose `items` by `orderOf` (their sorting order); the caller owns and destroys it.
template <typename Item, typename OrderOf>
engine::GameObject* IntroduceCompass(const std::vector<engine::Ref<Item>>& items, OrderOf orderOf) {
    engine::Prefs::SetInt(kFirstCompassKey, 1);
    engine::Prefs::Save();
    int32_t lowest = std::numeric_limits<int32_t>::max();
    for (const auto& item : items)
        if (IsLoose(item)) lowest = std::min(lowest, static_cast<int32_t>(std::invoke(orderOf, *item)));
    return CreateCompassDim(lowest);
}

}  // namespace game
