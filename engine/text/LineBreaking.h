#pragma once
// Where a wrapped line may end. Between words at spaces, in every script that has them; between
// any two characters of Chinese and Japanese (Korean keeps its words whole, as it spaces them),
// except before closing punctuation and small kana, and after opening brackets.

#include <cstdint>

namespace engine {

/// A space that ends a word: a line may break after it, and it does not count at a line's end.
[[nodiscard]] bool IsBreakingSpace(uint32_t c);

/// Whether a line may break between these two neighbours (neither a space).
[[nodiscard]] bool MayBreakBetween(uint32_t before, uint32_t after);

}  // namespace engine
