#pragma once
// JSON of registered records: the public fields in declaration order. Reading into a constructed
// record overwrites the fields the JSON holds and leaves the others at their constructor values;
// a number that its field cannot hold throws engine::JsonInputError, so the record reads as bad.

#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/JsonInput.h"
#include "foundation/util/FieldRegistry.h"

namespace nlohmann {

template <typename T>
    requires game::HasFields<T>
struct adl_serializer<T, void> {
    template <typename Json>
    static void to_json(Json& j, const T& value) {
        j = Json::object();
        game::ForEachField<T>([&](const auto& field) { j[std::string(field.name)] = value.*(field.member); });
    }
    template <typename Json>
    static void from_json(const Json& j, T& value) {
        if (!j.is_object()) throw std::invalid_argument("a record's JSON must be an object");
        game::ForEachField<T>([&](const auto& field) {
            if (auto it = j.find(std::string(field.name)); it != j.end()) engine::ReadJson(*it, value.*(field.member));
        });
    }
};

}  // namespace nlohmann
