#pragma once
// One name table per enumeration whose member names travel as text (event names, remote keys,
// product identifiers, saved map keys): ToString and TryParse are written over the table.

#include <array>
#include <cstddef>
#include <string_view>

namespace engine {

template <typename E>
struct EnumName {
    E value;
    std::string_view name;
};

/// The member's name, or "" for a value the table lacks.
template <typename E, size_t N>
[[nodiscard]] constexpr std::string_view NameIn(const std::array<EnumName<E>, N>& table, E value) {
    for (const auto& entry : table)
        if (entry.value == value) return entry.name;
    return {};
}

/// The member of that exact name; false (and out unchanged) when there is none.
template <typename E, size_t N>
constexpr bool ParseIn(const std::array<EnumName<E>, N>& table, std::string_view text, E& out) {
    for (const auto& entry : table)
        if (entry.name == text) {
            out = entry.value;
            return true;
        }
    return false;
}

}  // namespace engine
