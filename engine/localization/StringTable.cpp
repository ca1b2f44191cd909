/*
 * Builds a table from a JSON file and answers lookups by key. Entries live in a vector in file
 * order, while a hash index maps each key to its position there.
 */
#include "engine/localization/StringTable.h"

#include <nlohmann/json.hpp>

#include "engine/core/JsonInput.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace engine {

std::unique_ptr<StringTable> StringTable::Load(const std::filesystem::path& file,
                                               std::string tableName, std::string localeCode) {
    const std::optional<std::string> text = ReadFileBytes(file);
    if (!text) {
        Log::Error("String table '" + tableName + "' (" + localeCode + "): cannot read " +
                   file.string());
        return nullptr;
    }
    // A failed parse becomes a null value, so the object test below reports it too.
    const nlohmann::ordered_json json =
        ParseJsonInput<nlohmann::ordered_json>(*text).value_or(nlohmann::ordered_json());
    if (!json.is_object()) {
        Log::Error("String table '" + tableName + "' (" + localeCode + "): " + file.string() +
                   " is not a JSON object of texts");
        return nullptr;
    }
    // The constructor is private, which rules out make_unique. Both names are moved from here on,
    // so later messages read them from the table.
    std::unique_ptr<StringTable> table(
        new StringTable(std::move(tableName), std::move(localeCode)));
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) {
            Log::Error("String table '" + table->tableName_ + "' (" + table->localeCode_ +
                       "): the entry '" + key + "' is not a text");
            continue;
        }
        // Taken before the append, size() is the position the new entry will get. Positions stay
        // valid when the vector reallocates; pointers would not.
        table->index_.emplace(key, table->entries_.size());
        table->entries_.emplace_back(key, value.get<std::string>());
    }
    return table;
}

const StringTableEntry* StringTable::GetEntry(std::string_view key) const {
    // The transparent hash and comparison let a string_view be looked up without building a
    // string.
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second];
}

}  // namespace engine
