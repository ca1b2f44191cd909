/*
 * Keeps the add-on record in memory and mirrors it as JSON in the preferences. Load takes the
 * stored text as a whole or not at all, and falls back to a fresh record. Set writes through to
 * the store at once, while Get reads only the copy in memory.
 */
#include "frameworks/home/Level495Data.h"

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/CheckedNumber.h"
#include "engine/core/EnumNames.h"
#include "engine/core/JsonInput.h"
#include "engine/core/Log.h"
#include "engine/storage/Prefs.h"

namespace game {

namespace {
constexpr const char* kMapMember = "dicrItemAddMore";

std::optional<int32_t> AsInt32(const nlohmann::json& value) {
    // The unsigned test comes first because the library's is_number_integer is also true for
    // unsigned values, and reading a very large one as int64_t would change it. 3000000000 does
    // not fit an int32_t and gives nothing; 1.0 is parsed as a float and gives nothing either.
    if (value.is_number_unsigned()) return engine::CheckedNumber<int32_t>(value.get<uint64_t>());
    if (value.is_number_integer()) return engine::CheckedNumber<int32_t>(value.get<int64_t>());
    return std::nullopt;
}

// The stored text as a record; nothing when it is not one (bad JSON, a name no animal has, a
// value that is no whole number an int holds).
std::optional<Level495Data> Read(const std::string& text) {
    const std::optional<nlohmann::json> parsed = engine::ParseJsonInput(text);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const nlohmann::json& json = *parsed;
    const auto map = json.find(kMapMember);
    if (map == json.end() || !map->is_object()) return std::nullopt;
    Level495Data record;
    for (auto it = map->begin(); it != map->end(); ++it) {
        Level495ItemAddMoreName name{};
        const std::optional<int32_t> value = AsInt32(it.value());
        // One bad entry rejects the whole record: with "Horse" at 1 and an unknown "Dog" at 0, the
        // 1 for Horse is dropped too.
        if (!TryParse(it.key(), name) || !value) return std::nullopt;
        record.dicrItemAddMore.Set(name, *value);
    }
    return record;
}
}  // namespace

std::string_view ToString(Level495ItemAddMoreName value) { return engine::EnumToString(value); }

bool TryParse(std::string_view text, Level495ItemAddMoreName& value) { return engine::EnumTryParse(text, value); }

Level495Data Level495Data::Fresh() {
    Level495Data record;
    for (const auto& entry : engine::kEnumMembers<Level495ItemAddMoreName>) record.dicrItemAddMore.Set(entry.value, 0);
    return record;
}

Level495Data Level495Data::Load() {
    if (engine::Prefs::HasKey(kKey)) {
        if (std::optional<Level495Data> stored = Read(engine::Prefs::GetString(kKey))) return *stored;
        engine::Log::Warning(std::string("[Level495Data] \"") + kKey + "\" does not read; the add-ons start afresh");
    }
    Level495Data record = Fresh();
    // Overwrites a text that did not read, so the next Load finds a good record and does not warn
    // again.
    record.Save();
    return record;
}

void Level495Data::Save() const {
    nlohmann::ordered_json map = nlohmann::ordered_json::object();
    // ordered_json keeps insertion order where the plain type sorts its keys, so the text follows
    // the map's own order.
    for (const auto& [name, value] : dicrItemAddMore) map[std::string(ToString(name))] = value;
    nlohmann::ordered_json json = nlohmann::ordered_json::object();
    json[kMapMember] = std::move(map);
    engine::Prefs::SetString(kKey, json.dump());
    engine::Prefs::Save();
}

void Level495Data::Set(Level495ItemAddMoreName name) {
    dicrItemAddMore.Set(name, 1);
    Save();
}

int32_t Level495Data::Get(Level495ItemAddMoreName name) const {
    const auto it = dicrItemAddMore.find(name);
    // Read accepts a map that lacks some names, so a missing animal has to count as not yet
    // appeared.
    return it == dicrItemAddMore.end() ? 0 : it->second;
}

}  // namespace game
