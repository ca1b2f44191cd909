#pragma once
// One full-screen ad request as it was made: the placement and the chapter and level current at
// that moment. The completion events are sent with these values, not with the level current
// when the ad pays.

#include <cstdint>

#include "core/vocabulary/GameEnums.h"

namespace game {

struct AdsConfig {
    RewardPos adsPos = RewardPos::None;
    int32_t chapter = 0;
    int32_t level = 0;

    /// The placement with LevelManager's current chapter and level.
    [[nodiscard]] static AdsConfig Current(RewardPos pos);
};

}  // namespace game
