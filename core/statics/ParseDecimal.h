#pragma once
// The 32-bit decimal integers of the game's texts (level maps, remote values, saved map keys):
// an optional sign, digits, and white space around them, as the texts' authors write them.

#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

namespace game {

/// Nullopt for anything else, and for a value out of the 32-bit range.
[[nodiscard]] inline std::optional<int32_t> ParseDecimal(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\n";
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

}  // namespace game
