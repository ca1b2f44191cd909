#pragma once
// Number, range and random-value helpers of the general helper library.

#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"

namespace game::OrvExtensionMethods {

/// -1 below 0, 0 at 0, else 1 (NaN gives 1).
[[nodiscard]] int32_t Sign(float f);
/// (|f| + increment) with the sign of f, where 0 counts as negative: (0, 2) gives -2.
[[nodiscard]] float PlusAbsolute(float f, float increment);
[[nodiscard]] int32_t PlusAbsolute(int32_t f, int32_t increment);
[[nodiscard]] bool IsInRange(float f, float min, float max);
/// The first i with lower <= x <= bounds[i] (lower: 0, then bounds[i - 1]); -1 when none.
[[nodiscard]] int32_t GetIndexInRangeArray(float x, const std::vector<float>& bounds);
[[nodiscard]] int32_t GetIndexInRangeArray(int32_t x, const std::vector<int32_t>& bounds);
/// A float draw between v.x and v.y, both included.
[[nodiscard]] float GetRandomWithin(engine::Vector2 v);
/// A float draw between values[0] and values[1] for exactly two values; 0 otherwise.
[[nodiscard]] float GetRandomWithin(const std::vector<float>& values);
/// An integer draw in [pair[0], pair[1]], both included.
[[nodiscard]] int32_t GetRandomBetween(const std::vector<int32_t>& pair);
/// value × a draw in [1 - offset, 1 + offset], rounded half to even.
[[nodiscard]] int32_t ApplyOffset(int32_t value, float offset);
/// The decimal digit at position index (0: units) of a value whose quotient fits in 31 bits;
/// 0 for a negative index.
[[nodiscard]] int32_t GetValueAt(uint64_t value, int32_t index);
/// (value / 10^index) mod 10, truncated toward zero (a negative value gives a negative digit);
/// index 0 to 9, 0 for a negative index.
[[nodiscard]] int32_t GetValueAt(int32_t value, int32_t index);

}  // namespace game::OrvExtensionMethods
