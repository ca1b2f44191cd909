#pragma once
// How a Compass marker settles when it is shown: from one scale to another by the size of the
// object it marks, as the framework's scale table for that size says.

#include <vector>

#include "core/vocabulary/GameEnums.h"

namespace engine {
class Transform;
}

namespace game {

/// The first entry of `config` for objects of `size`, or null.
template <typename Config>
[[nodiscard]] const Config* FirstScaleFor(const std::vector<Config>& config, ItemSize size) {
    for (const Config& entry : config)
        if (entry.itemSize == size) return &entry;
    return nullptr;
}

/// Sets the marker's scale to `from`, tweens it to `to` over `seconds` (out-back) and resets its
/// local rotation.
void SettleMarker(engine::Transform* marker, float from, float to, float seconds);

}  // namespace game
