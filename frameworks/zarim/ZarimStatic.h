#pragma once
// The Zarim framework's constants.

#include <cstdint>

#include "frameworks/shared/CompassDim.h"

namespace game {

struct ZarimStatic {
    /// Items one Compass use can mark.
    static constexpr int32_t MAX_ITEM_ON_BOOSTER_COMPASS = 3;
    /// A star for every third placed item.
    static constexpr int32_t NUM_ITEMS_TO_COLLECT_STAR = 3;
    static constexpr int32_t NUM_STARS_TO_COLLECT = 1;
    /// Key-value store: the Compass introduction was shown (shared with the other frameworks).
    static constexpr const char* FIRST_TIME_USE_BOOSTER_COMPASS = kFirstCompassKey;
    /// Key-value store: the camera-pan tutorial was done.
    static constexpr const char* KEY_TUT_MOVE_CAMERA = "TutMoveCamera";
};

}  // namespace game
