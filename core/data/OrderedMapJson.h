#pragma once
// JSON of the saved maps: an object whose keys are text, a level identifier in decimal and a
// currency (or any other enum with a name table) by its member name. Reading replaces the whole
// map and keeps the order of the text; a key that is neither, or a value out of its type's range,
// throws, so the record reads as damaged.

#include <concepts>
#include <optional>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include <nlohmann/json.hpp>

#include "core/vocabulary/GameEnums.h"
#include "engine/core/JsonInput.h"
#include "engine/core/OrderedMap.h"
#include "foundation/text/NumberParse.h"

namespace game::detail {

template <typename K>
concept NamedEnum = std::is_enum_v<K> && requires(K k, std::string_view text) {
    { ToString(k) } -> std::convertible_to<std::string_view>;
    { TryParse(text, k) } -> std::same_as<bool>;
};

template <typename K>
std::string MapKeyText(K key) {
    if constexpr (std::same_as<K, int32_t>) {
        return std::to_string(key);
    } else {
        const std::string_view name = ToString(key);
        if (name.empty()) throw std::invalid_argument("a map key without a member name");
        return std::string(name);
    }
}

template <typename K>
K ParseMapKey(std::string_view text) {
    K key{};
    if constexpr (std::same_as<K, int32_t>) {
        const std::optional<int32_t> number = ParseDecimal(text);
        if (!number) throw std::invalid_argument("a map key that is not a decimal integer");
        key = *number;
    } else {
        if (!TryParse(text, key)) throw std::invalid_argument("a map key that names no member");
    }
    return key;
}

}  // namespace game::detail

namespace nlohmann {

template <typename K, typename V>
    requires(std::same_as<K, int32_t> || game::detail::NamedEnum<K>)
struct adl_serializer<engine::OrderedMap<K, V>, void> {
    template <typename Json>
    static void to_json(Json& j, const engine::OrderedMap<K, V>& map) {
        j = Json::object();
        for (const auto& [key, value] : map) j[game::detail::MapKeyText(key)] = value;
    }
    template <typename Json>
    static void from_json(const Json& j, engine::OrderedMap<K, V>& map) {
        if (!j.is_object()) throw std::invalid_argument("a saved map must be a JSON object");
        map.clear();
        for (auto it = j.begin(); it != j.end(); ++it) {
            V value{};
            engine::ReadJson(it.value(), value);
            map.Set(game::detail::ParseMapKey<K>(it.key()), std::move(value));
        }
    }
};

}  // namespace nlohmann
