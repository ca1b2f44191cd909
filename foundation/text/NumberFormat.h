#pragma once
// The standard numeric formats the game's texts use, in the invariant culture: "00"/"D2"/"D4" (at
// least that many digits, the minus sign before them), "F1"/"F2"/"F5" (fixed decimals, the exact value
// rounded to nearest) and "x" (lower-case hexadecimal).

#include <cstdint>
#include <string>

namespace game {

/// "D<minDigits>" (and "00" for two): the minus sign, then at least minDigits digits with leading
/// zeros: (-5, 2) gives "-05", (123, 2) gives "123", (7, 4) gives "0007".
[[nodiscard]] std::string FormatDigits(int64_t value, int minDigits);
/// Fixed-point with `decimals` decimals.
[[nodiscard]] std::string FormatFixed(double value, int decimals);
/// "x": lower-case hexadecimal without leading zeros.
[[nodiscard]] std::string FormatHexLower(uint32_t value);

}  // namespace game
