#pragma once
// The translated strings: the available locales, the selected one, and the string tables read
// from JSON files, one per locale, in the strings folder: "<folder>/<locale code>.json" holds the
// table "LocalizeTable" of that locale as an object of key → text in authored order.
//
// The folder defaults to strings/ in the content folder beside the executable (ContentFolder);
// SetStringsFolder points elsewhere. Tables are read on first use and kept until the folder
// changes or a new App starts.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Statics.h"
#include "engine/localization/Locale.h"
#include "engine/localization/StringFormat.h"
#include "engine/localization/StringTable.h"

namespace engine {

class LocalizationSettings {
public:
    /// The table that the strings folder's files hold.
    static constexpr std::string_view kStringTableName = "LocalizeTable";

    /// Arabic, Chinese, English, French, German, Indonesian, Italian, Japanese, Korean,
    /// Portuguese, Russian, Spanish, Thai, Vietnamese: positions 0 to 13, as the game stores them.
    [[nodiscard]] static const LocalesProvider& AvailableLocales();
    /// English ("en-GB") until another is selected.
    [[nodiscard]] static const Locale& SelectedLocale();
    /// Selects the available locale of that code: lookups switch at once, and
    /// SelectedLocaleChanged runs when the selection changed. Throws std::invalid_argument for a
    /// code that is not available.
    static void SetSelectedLocale(const Locale& locale);
    /// Told of every change of the selected locale, after it took effect.
    static inline MulticastAction<const Locale&> SelectedLocaleChanged;

    /// The table in the selected locale, or nullptr (one log line per table and locale) when it
    /// cannot be read. The pointer stays valid until the folder changes or a new App starts.
    [[nodiscard]] static const StringTable* GetStringTable(std::string_view tableName);

    /// The entry's translation in the selected locale with "{N}" replaced by the N-th argument;
    /// without arguments the text is returned as authored. A missing table or entry gives
    /// "No translation found for '<key>' in <table>" and one warning per table and key.
    template <typename... Args>
    [[nodiscard]] static std::string GetLocalizedString(std::string_view tableName,
                                                        std::string_view key,
                                                        const Args&... arguments) {
        return GetLocalizedString(tableName, key,
                                  std::vector<std::string>{ToFormatArgument(arguments)...});
    }
    [[nodiscard]] static std::string GetLocalizedString(std::string_view tableName,
                                                        std::string_view key,
                                                        const std::vector<std::string>& arguments);

    /// Reads the table of any locale from the strings folder, uncached; nullptr (logged) when it
    /// cannot be read.
    [[nodiscard]] static std::unique_ptr<StringTable> ReadStringTable(const std::string& localeCode);

    /// Empty when no content folder was found.
    [[nodiscard]] static const std::filesystem::path& StringsFolder();
    /// Reads tables from `folder` from now on; tables already read are dropped.
    static void SetStringsFolder(std::filesystem::path folder);

private:
    static inline StaticReset<MulticastAction<const Locale&>> selectedLocaleChangedReset{
        SelectedLocaleChanged};
};

}  // namespace engine
