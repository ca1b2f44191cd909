#pragma once
// 32-bit masks over enumerations, in two conventions. IsEnumPositive, SetPositive and SetNegative
// take a member's numeric value (mod 32) as its bit; GetEnumValues, ForeachEnum and GetRandomEnum
// take its position in the enumeration's value list. They agree for enumerations numbered
// 0, 1, 2, … without gaps.

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include "engine/math/Random.h"

namespace game {

/// Specialise for an enumeration E to use the generic mask operations:
///   template <> struct EnumValueList<Fruit> { static constexpr std::array values{Fruit::A,
///   Fruit::B}; };
/// The members may be listed in any order; the value list is ordered by value as unsigned.
template <typename E>
struct EnumValueList;

template <typename E>
concept ListedEnum = std::is_enum_v<E> && requires {
    EnumValueList<E>::values;
};

namespace EnumMaskUtility {

/// Bit (enumValue mod 32) of the mask.
[[nodiscard]] inline bool IsEnumPositive(int32_t mask, int32_t enumValue) {
    return ((static_cast<uint32_t>(mask) >> (static_cast<uint32_t>(enumValue) & 31u)) & 1u) != 0;
}
inline void SetPositive(int32_t& mask, int32_t enumValue) {
    mask = static_cast<int32_t>(static_cast<uint32_t>(mask) |
                                (1u << (static_cast<uint32_t>(enumValue) & 31u)));
}
inline void SetNegative(int32_t& mask, int32_t enumValue) {
    mask = static_cast<int32_t>(static_cast<uint32_t>(mask) &
                                ~(1u << (static_cast<uint32_t>(enumValue) & 31u)));
}

/// E's members ordered by value compared as unsigned.
template <ListedEnum E>
[[nodiscard]] constexpr auto ValueList() {
    auto values = EnumValueList<E>::values;
    using U = std::make_unsigned_t<std::underlying_type_t<E>>;
    std::sort(values.begin(), values.end(),
              [](E a, E b) { return static_cast<U>(a) < static_cast<U>(b); });
    return values;
}

/// The members whose position k (below 32) in the value list has bit k set, in list order.
template <ListedEnum E>
[[nodiscard]] std::vector<E> GetEnumValues(int32_t mask) {
    static constexpr auto kValues = ValueList<E>();
    std::vector<E> chosen;
    for (size_t k = 0; k < kValues.size() && k < 32; ++k)
        if (IsEnumPositive(mask, static_cast<int32_t>(k))) chosen.push_back(kValues[k]);
    return chosen;
}

/// Each of the first 32 members of the value list, with whether its bit is set.
template <ListedEnum E>
void ForeachEnum(int32_t mask, const std::function<void(E, bool)>& onIterate) {
    static constexpr auto kValues = ValueList<E>();
    for (size_t k = 0; k < kValues.size() && k < 32; ++k)
        onIterate(kValues[k], IsEnumPositive(mask, static_cast<int32_t>(k)));
}

/// One of the masked members drawn at random; defaultValue without a draw when none is masked.
template <ListedEnum E>
[[nodiscard]] E GetRandomEnum(int32_t mask, E defaultValue) {
    const std::vector<E> candidates = GetEnumValues<E>(mask);
    if (candidates.empty()) return defaultValue;
    return candidates[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int32_t>(candidates.size())))];
}

}  // namespace EnumMaskUtility
}  // namespace game
