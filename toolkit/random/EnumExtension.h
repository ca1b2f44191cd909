#pragma once
// Membership tests of a value against a list of values.

#include <algorithm>
#include <span>
#include <type_traits>

namespace game::EnumExtension {

/// True when some entry equals self; false for an empty list.
template <typename T>
[[nodiscard]] bool IsOneOf(const T& self, std::type_identity_t<std::span<const T>> values) {
    return std::find(values.begin(), values.end(), self) != values.end();
}

/// True when no entry equals self; true for an empty list.
template <typename T>
[[nodiscard]] bool IsNotOf(const T& self, std::type_identity_t<std::span<const T>> values) {
    return !IsOneOf(self, values);
}

}  // namespace game::EnumExtension
