#pragma once
// How the Bexo Compass marker settles for objects of one size: it shrinks from the disappear
// scale to the appear scale (the Bexo twin of the Zarim record, with its own defaults).

#include "core/vocabulary/GameEnums.h"

namespace game::bexo {

struct ConfigCompassScale {
    ItemSize itemSize = ItemSize::Small;
    /// Uniform scale the marker settles at.
    float sizeAppearScale = 0.7f;
    /// Uniform scale it starts from.
    float sizeDisappearScale = 1.2f;
};

}  // namespace game::bexo
