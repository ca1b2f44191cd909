#pragma once
// One string table in one locale: translated texts by key, in their authored order.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class StringTableEntry {
public:
    StringTableEntry(std::string key, std::string localizedValue)
        : key_(std::move(key)), localizedValue_(std::move(localizedValue)) {}

    [[nodiscard]] const std::string& Key() const { return key_; }
    /// The translation as authored, "{0}"-style placeholders unreplaced.
    [[nodiscard]] const std::string& LocalizedValue() const { return localizedValue_; }

private:
    std::string key_;
    std::string localizedValue_;
};

class StringTable {
public:
    /// Reads a JSON object of key → text, keeping the file's order. Returns nullptr, with one
    /// error line, when the file is missing, is not JSON or is not such an object; an entry whose
    /// value is not a text is left out, with one error line.
    [[nodiscard]] static std::unique_ptr<StringTable> Load(const std::filesystem::path& file,
                                                           std::string tableName,
                                                           std::string localeCode);

    [[nodiscard]] const std::string& TableCollectionName() const { return tableName_; }
    /// Code of the table's locale.
    [[nodiscard]] const std::string& LocaleIdentifier() const { return localeCode_; }
    /// The entry of that key, or nullptr.
    [[nodiscard]] const StringTableEntry* GetEntry(std::string_view key) const;
    /// Every entry in the authored order.
    [[nodiscard]] const std::vector<StringTableEntry>& Entries() const { return entries_; }

private:
    StringTable(std::string tableName, std::string localeCode)
        : tableName_(std::move(tableName)), localeCode_(std::move(localeCode)) {}

    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };

    std::string tableName_;
    std::string localeCode_;
    std::vector<StringTableEntry> entries_;
    std::unordered_map<std::string, size_t, KeyHash, std::equal_to<>> index_;
};

}  // namespace engine
