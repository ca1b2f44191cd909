#pragma once
// Small types of the Kestrum framework.

#include <cstdint>

#include "engine/math/Vector3.h"

namespace game::kestrum {

/// A set of flags.
enum class Direction : int32_t { Up = 1, Right = 2, Down = 4, Left = 8 };

[[nodiscard]] constexpr Direction operator|(Direction a, Direction b) {
    return static_cast<Direction>(static_cast<int32_t>(a) | static_cast<int32_t>(b));
}
[[nodiscard]] constexpr bool HasFlag(Direction set, Direction flag) {
    return (static_cast<int32_t>(set) & static_cast<int32_t>(flag)) != 0;
}

/// One finger that went down: its index in the touch list and where, with z 0.
struct TouchData {
    int32_t Index = 0;
    engine::Vector3 Position;
};

/// No other part of the game reads it.
enum class BotMode : int32_t { Easy = 0, Normal = 1, Hard = 2 };

}  // namespace game::kestrum
