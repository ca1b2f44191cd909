/*
 * Keeps the selected language and returns its texts, loading a language's table on first use. A
 * text request goes from the selected locale to its table, then to the entry, and fills in any
 * arguments; a missing entry yields a readable message instead of an error. All of this shares one
 * file-level state, which the registered reset replaces as a whole.
 */
#include "engine/localization/LocalizationSettings.h"

#include <map>
#include <memory>
#include <set>
#include <stdexcept>

#include "engine/assets/ContentFolder.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// A position in the list below, where "ar" is 0, "zh-Hans" 1 and "en-GB" 2; inserting a locale
// before it would change the default.
constexpr int kEnglish = 2;  // the start-up default

std::filesystem::path DefaultStringsFolder() {
    const std::filesystem::path& content = ContentFolder::Path();
    // An empty path stays empty, as plain "strings" would point into the working directory.
    return content.empty() ? std::filesystem::path() : content / "strings";
}

struct State {
    int selected = kEnglish;
    std::filesystem::path folder = DefaultStringsFolder();
    /// By locale code; a null entry is a table that could not be read (and was logged).
    std::map<std::string, std::unique_ptr<StringTable>, std::less<>> tables;
    std::set<std::string, std::less<>> reportedTables;
    // Keyed by table and key without the locale, so a key missing in several languages is logged
    // once.
    std::set<std::string, std::less<>> reportedKeys;
};

State state;
const bool stateReset = (Statics::Register([] { state = State{}; }), true);

}  // namespace

const LocalesProvider& LocalizationSettings::AvailableLocales() {
    static const LocalesProvider locales({
        {"ar", "Arabic"},
        {"zh-Hans", "Chinese (Simplified)"},
        {"en-GB", "English (United Kingdom)"},
        {"fr", "French"},
        {"de", "German"},
        {"id", "Indonesian"},
        {"it", "Italian"},
        {"ja", "Japanese"},
        {"ko", "Korean"},
        {"pt", "Portuguese"},
        {"ru", "Russian"},
        {"es", "Spanish"},
        {"th", "Thai"},
        {"vi", "Vietnamese"},
    });
    return locales;
}

const Locale& LocalizationSettings::SelectedLocale() {
    // `selected` is only set to the default or to an index found in the list, so the lookup cannot
    // give null.
    return *AvailableLocales().LocaleAt(state.selected);
}

void LocalizationSettings::SetSelectedLocale(const Locale& locale) {
    const int index = AvailableLocales().IndexOf(locale);
    if (index < 0) throw std::invalid_argument("the locale '" + locale.code + "' is not available");
    if (index == state.selected) return;
    // Stored before the event, so listeners that ask for the selected locale get the new one.
    state.selected = index;
    SelectedLocaleChanged.Invoke(SelectedLocale());
}

const StringTable* LocalizationSettings::GetStringTable(std::string_view tableName) {
    const Locale& locale = SelectedLocale();
    if (tableName != kStringTableName) {
        std::string report = std::string(tableName) + "\n" + locale.code;
        // `insert` reports true only for a new entry, which limits the error to once per table and
        // locale.
        if (state.reportedTables.insert(std::move(report)).second)
            Log::Error("No string table '" + std::string(tableName) + "' for " + locale.code);
        return nullptr;
    }
    auto it = state.tables.find(locale.code);
    if (it == state.tables.end()) {
        std::unique_ptr<StringTable> table = ReadStringTable(locale.code);
        // A failed load is stored as null too, so later lookups do not read the file again.
        it = state.tables.emplace(locale.code, std::move(table)).first;
    }
    return it->second.get();
}

std::string LocalizationSettings::GetLocalizedString(std::string_view tableName,
                                                     std::string_view key,
                                                     const std::vector<std::string>& arguments) {
    const StringTable* table = GetStringTable(tableName);
    const StringTableEntry* entry = table ? table->GetEntry(key) : nullptr;
    if (!entry) {
        std::string missing =
            "No translation found for '" + std::string(key) + "' in " + std::string(tableName);
        if (state.reportedKeys.insert(std::string(tableName) + "\n" + std::string(key)).second)
            Log::Warning(missing + " (" + SelectedLocale().code + ")");
        return missing;
    }
    // Without arguments the stored text is returned as it is, skipping the formatting step.
    return arguments.empty() ? entry->LocalizedValue()
                             : FormatArguments(entry->LocalizedValue(), arguments);
}

std::unique_ptr<StringTable> LocalizationSettings::ReadStringTable(const std::string& localeCode) {
    const std::string tableName(kStringTableName);
    if (state.folder.empty()) {
        Log::Error("String table '" + tableName + "' (" + localeCode +
                   "): no content folder beside the executable");
        return nullptr;
    }
    return StringTable::Load(state.folder / (localeCode + ".json"), tableName, localeCode);
}

const std::filesystem::path& LocalizationSettings::StringsFolder() {
    return state.folder;
}

void LocalizationSettings::SetStringsFolder(std::filesystem::path folder) {
    state.folder = std::move(folder);
    // Drops failed loads as well, so they are tried again in the new folder. Table pointers handed
    // out earlier become invalid here.
    state.tables.clear();
    state.reportedTables.clear();
}

}  // namespace engine
