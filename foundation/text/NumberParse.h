#pragma once
// The integers of the game's texts: decimal numbers as authors write them (level maps, remote
// values, saved map keys, lists of numbers), and the fixed-width digit fields of dates.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

/// An optional sign, decimal digits, and white space around them; nullopt for anything else and
/// for a value out of the 32-bit range.
[[nodiscard]] inline std::optional<int32_t> ParseDecimal(std::string_view text) {
    constexpr std::string_view kSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(kSpace) - first + 1);
    if (text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() == '-') return std::nullopt;
    }
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

/// Exactly `width` (at most 9) ASCII digits at `at`; false when the text is shorter or one is no digit.
[[nodiscard]] inline bool ParseDigits(std::string_view text, size_t at, size_t width, int32_t& out) {
    if (at > text.size() || text.size() - at < width) return false;
    int32_t value = 0;
    for (size_t i = at; i < at + width; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        value = value * 10 + (text[i] - '0');
    }
    out = value;
    return true;
}

}  // namespace game
