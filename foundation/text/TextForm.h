#pragma once
// The ordinary invariant text of a value, as keys, labels and paths are joined from: a text as it
// is, an integer in decimal, a float in its shortest round-trip form, a bool as "True"/"False",
// an enumeration member by its name (the enum's own ToString, found by argument lookup).

#include <charconv>
#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace game {

template <typename T>
concept NamedEnum = std::is_enum_v<T> && requires(T v) {
    { ToString(v) } -> std::convertible_to<std::string_view>;
};

template <typename T>
void AppendTextForm(std::string& out, const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
        out += value ? "True" : "False";
    } else if constexpr (std::is_same_v<T, char>) {
        out += value;
    } else if constexpr (std::is_integral_v<T> || std::is_floating_point_v<T>) {
        char buffer[64];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
        out.append(buffer, result.ptr);
    } else if constexpr (NamedEnum<T>) {
        out += std::string_view(ToString(value));
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        out += std::string_view(value);
    } else {
        static_assert(sizeof(T) == 0, "no text form for this type");
    }
}

/// A null text pointer has no text form; Joint skips it and JoinString refuses it.
inline bool IsMissingText(const char* value) { return value == nullptr; }
template <typename T>
bool IsMissingText(const T&) {
    return false;
}

template <typename T>
[[nodiscard]] std::string TextForm(const T& value) {
    std::string out;
    AppendTextForm(out, value);
    return out;
}

}  // namespace game
