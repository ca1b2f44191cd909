#pragma once
// How many stars open the star chest: the remote value "star_required_openchest", or its default
// when the value cannot serve as a divisor (0 or less).

#include <cstdint>

namespace game {

/// The default of "star_required_openchest".
inline constexpr int32_t kDefaultStarRequiredOpenChest = 200;

/// Always at least 1. A value of 0 or less is named in one warning per run.
[[nodiscard]] int32_t StarRequiredOpenChest();

/// stars ÷ required as a real number: the chest's fill and its fill time factor.
[[nodiscard]] float ChestShare(int32_t stars, int32_t required);

}  // namespace game
