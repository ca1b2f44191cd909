#pragma once
// A dictionary kept in JSON as two parallel lists: {"keys":[…],"values":[…]}, entry i of one
// belonging to entry i of the other. Keys and values are written with the JSON serializer's own
// conversions, so any type it can write will do.

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/OrderedMap.h"

namespace game::JsonDictionaryUtility {

/// The dictionary in the order it enumerates.
template <typename K, typename V>
using Dictionary = engine::OrderedMap<K, V>;

template <typename K, typename V>
struct JsonDictionary {
    std::vector<K> keys;
    std::vector<V> values;

    void Add(const K& key, const V& value) {
        keys.push_back(key);
        values.push_back(value);
    }

    [[nodiscard]] static JsonDictionary FromDictionary(const Dictionary<K, V>& dict) {
        JsonDictionary record;
        for (const auto& [key, value] : dict) record.Add(key, value);
        return record;
    }

    /// Pairs the entries by position, walking the keys. Lists of different lengths log an error
    /// and still pair what they can: surplus values are ignored, and a key without a value throws
    /// std::out_of_range. A key that occurs twice throws std::invalid_argument.
    [[nodiscard]] Dictionary<K, V> ToDictionary() const {
        if (keys.size() != values.size())
            engine::Log::Error(
                "JSON Dictionary's key and value arrays have different lengths. Cannot convert to "
                "native "
                "dictionary.");
        Dictionary<K, V> dict;
        for (size_t i = 0; i < keys.size(); ++i) {
            if (dict.contains(keys[i]))
                throw std::invalid_argument("JSON Dictionary: a key occurs twice");
            dict.Set(keys[i], values.at(i));
        }
        return dict;
    }
};

template <typename K, typename V>
void to_json(nlohmann::ordered_json& json, const JsonDictionary<K, V>& record) {
    json = nlohmann::ordered_json::object();
    json["keys"] = record.keys;
    json["values"] = record.values;
}

/// A list the text lacks stays empty; anything but an object throws std::invalid_argument.
template <typename K, typename V>
void from_json(const nlohmann::ordered_json& json, JsonDictionary<K, V>& record) {
    if (!json.is_object())
        throw std::invalid_argument("JSON Dictionary: the text is not an object");
    if (json.contains("keys")) json.at("keys").get_to(record.keys);
    if (json.contains("values")) json.at("values").get_to(record.values);
}

/// Reads the two lists and pairs them as ToDictionary does; text that is not such JSON throws the
/// serializer's error.
template <typename K, typename V>
[[nodiscard]] Dictionary<K, V> FromJson(const std::string& json) {
    return nlohmann::ordered_json::parse(json).get<JsonDictionary<K, V>>().ToDictionary();
}

/// The dictionary as the two lists; indented by four spaces when prettyPrint.
template <typename K, typename V>
[[nodiscard]] std::string ToJson(const Dictionary<K, V>& dict, bool prettyPrint = false) {
    const nlohmann::ordered_json json = JsonDictionary<K, V>::FromDictionary(dict);
    return prettyPrint ? json.dump(4) : json.dump();
}

}  // namespace game::JsonDictionaryUtility
