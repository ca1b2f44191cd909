#pragma once
// "{0}"-style arguments of translated texts.

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

/// Replaces each "{N}" of `text` by arguments[N]. A placeholder without an argument, and any
/// other brace, stays as written.
[[nodiscard]] std::string FormatArguments(std::string_view text,
                                          const std::vector<std::string>& arguments);

/// Shortest text that reads back as the same number: 2.5f gives "2.5", 3.0 gives "3".
[[nodiscard]] std::string FormatNumber(double value);
[[nodiscard]] std::string FormatNumber(float value);

/// An argument as text: texts as they are, booleans "True"/"False", numbers by FormatNumber or
/// in decimal.
template <typename T>
[[nodiscard]] std::string ToFormatArgument(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_floating_point_v<T>) {
        return FormatNumber(value);
    } else if constexpr (std::is_integral_v<T>) {
        return std::to_string(value);
    } else {
        static_assert(std::convertible_to<const T&, std::string_view>,
                      "arguments are texts, numbers or booleans");
        return std::string(std::string_view(value));
    }
}

}  // namespace engine
