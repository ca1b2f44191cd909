#pragma once
// Picks over a room's authored lists (colours, flip-book pictures) that are defined for every
// length: an empty list yields no index instead of dividing by zero, and a list of one has no
// "other" element to retry for.

#include <cstdint>

namespace game {

/// An index of [0, count) other than `last`, each equally likely, in one draw of the engine's
/// random source; any index when `last` is outside the range; 0 when count is 1 (there is no
/// other); -1 when count is 0 or less.
[[nodiscard]] int32_t PickIndexOtherThan(int32_t count, int32_t last);
/// The index after `index`, wrapping to 0 at `count` (and from outside the range); -1 when count
/// is 0 or less.
[[nodiscard]] int32_t NextIndexWrapped(int32_t index, int32_t count);

}  // namespace game
