#pragma once
// How a slot item ends its placement.

#include <cstdint>

namespace game {

enum class SnapType : int32_t {
    /// Moves onto its place and stays visible.
    NormalSnap = 0,
    /// Moves onto its place, then hides and the place shows.
    SnapDeactive = 1,
    /// Hides at once and the place shows.
    DeactiveImmediately = 2,
};

}  // namespace game
