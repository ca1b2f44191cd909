#pragma once
// The standard numeric formats the game's texts use, in the invariant culture: "00"/"D2" (at
// least two digits, the minus sign before them), "F1"/"F2"/"F5" (fixed decimals, the exact value
// rounded to nearest) and "x" (lower-case hexadecimal).

#include <cstdint>
#include <string>

namespace game {

/// "D2" and "00": -5 gives "-05", 123 gives "123".
[[nodiscard]] std::string FormatD2(int64_t value);
/// Fixed-point with `decimals` decimals.
[[nodiscard]] std::string FormatFixed(double value, int decimals);
/// "x": lower-case hexadecimal without leading zeros.
[[nodiscard]] std::string FormatHexLower(uint32_t value);

}  // namespace game
