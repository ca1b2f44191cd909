#pragma once
// UTF-8 decoding for texts: every malformed sequence (a stray continuation byte, a truncated or
// overlong sequence, a surrogate, a value past U+10FFFF) decodes to one U+FFFD, and decoding goes
// on at the first byte that could not belong to it, so one bad byte never swallows good text.

#include <cstddef>
#include <string_view>

namespace engine {

/// Drawn in place of every malformed sequence.
inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// The code point at text[i], advancing i past it (by 1 to 4 bytes); i < text.size().
[[nodiscard]] char32_t DecodeUtf8(std::string_view text, size_t& i);

}  // namespace engine
