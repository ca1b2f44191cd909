#pragma once
// How much the Compass marker grows for items of one size.

#include "core/vocabulary/GameEnums.h"

namespace game {

struct ConfigCompassScale {
    ItemSize itemSize = ItemSize::Small;
    /// Uniform scale the marker grows to.
    float sizeAppearScale = 1.2f;
    /// Uniform scale it grows from.
    float sizeDisappearScale = 0.8f;
};

}  // namespace game
