#pragma once
// Conversions between number types that refuse what the target cannot hold, instead of the
// undefined or wrapped result of a plain cast. Every number that comes from a file, a setting or
// the network goes through here before it becomes an integer.

#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <type_traits>
#include <utility>

namespace engine {

template <typename T>
concept PlainNumber = std::is_arithmetic_v<T> && !std::same_as<T, bool>;

/// `value` as a To, or nullopt when To cannot hold it: an integer target refuses values out of
/// its range, fractions, NaN and infinities; a floating target refuses finite values beyond its
/// largest (NaN and infinities stay what they are).
template <PlainNumber To, PlainNumber From>
[[nodiscard]] constexpr std::optional<To> CheckedNumber(From value) {
    if constexpr (std::is_integral_v<To> && std::is_integral_v<From>) {
        if (!std::in_range<To>(value)) return std::nullopt;
        return static_cast<To>(value);
    } else if constexpr (std::is_integral_v<To>) {
        if (!std::isfinite(value) || std::trunc(value) != value) return std::nullopt;
        // Both bounds are powers of two, so From holds them exactly.
        constexpr From lower = static_cast<From>(std::numeric_limits<To>::min());
        constexpr From upper = static_cast<From>(std::numeric_limits<To>::max() / 2 + 1) * 2;
        if (value < lower || value >= upper) return std::nullopt;
        return static_cast<To>(value);
    } else if constexpr (std::is_integral_v<From>) {
        return static_cast<To>(value);
    } else {
        if (std::isfinite(value) && std::fabs(value) > static_cast<From>(std::numeric_limits<To>::max()))
            return std::nullopt;
        return static_cast<To>(value);
    }
}

/// a + b, held at the type's limit instead of overflowing.
template <std::integral T>
[[nodiscard]] constexpr T SaturatingAdd(T a, T b) {
    T sum{};
    if (!__builtin_add_overflow(a, b, &sum)) return sum;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
}

}  // namespace engine
