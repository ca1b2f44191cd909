#pragma once
// UTF-8 text by characters (code points): decoding, encoding, counting and case. Every
// malformed sequence (a stray continuation byte, a truncated or overlong sequence, a surrogate,
// a value past U+10FFFF) counts as one character and decodes as U+FFFD, and decoding goes on at
// the first byte that could not belong to it, so one bad byte never swallows good text.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// The code point at text[i], advancing i past it; i must be below text.size().
char32_t DecodeUtf8(std::string_view text, size_t& i);
/// Appends the UTF-8 bytes of a code point; one that has none (a surrogate, above U+10FFFF) is
/// written as U+FFFD.
void AppendUtf8(std::string& out, char32_t codePoint);
/// The number of characters in the text.
[[nodiscard]] size_t Utf8Length(std::string_view text);
/// The byte offset of the character at `index`, or text.size() when there are no more.
[[nodiscard]] size_t Utf8Offset(std::string_view text, size_t index);
/// The upper case of a character by Unicode's simple case mapping, the same on every device.
[[nodiscard]] char32_t ToUpperCase(char32_t codePoint);
[[nodiscard]] bool IsUpperCase(char32_t codePoint);

}  // namespace engine
