#pragma once
// A reference to one entry of a string table, fetched in the selected locale when asked. A value:
// a copy carries its own table, entry, arguments and listeners.

#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/localization/StringFormat.h"

namespace engine {

class LocalizedString {
public:
    LocalizedString() = default;
    LocalizedString(std::string tableName, std::string entryKey)
        : table_(std::move(tableName)), entry_(std::move(entryKey)) {}

    /// Name of the table.
    [[nodiscard]] const std::string& TableReference() const { return table_; }
    void SetTableReference(std::string tableName) { table_ = std::move(tableName); }
    /// Key of the entry.
    [[nodiscard]] const std::string& TableEntryReference() const { return entry_; }
    void SetTableEntryReference(std::string entryKey) { entry_ = std::move(entryKey); }
    /// True while the table or the entry is unset.
    [[nodiscard]] bool IsEmpty() const { return table_.empty() || entry_.empty(); }

    /// Replace "{0}", "{1}", ... of the translation; none means the text is used as authored.
    [[nodiscard]] const std::vector<std::string>& Arguments() const { return arguments_; }
    template <typename... Args>
    void SetArguments(const Args&... arguments) {
        arguments_ = {ToFormatArgument(arguments)...};
    }

    /// The translation in the selected locale (see LocalizationSettings::GetLocalizedString).
    [[nodiscard]] std::string GetLocalizedString() const;
    /// Tells StringChanged the translation as it is now; nothing while the reference is empty.
    void RefreshString();
    /// Told of the translation at every RefreshString.
    MulticastAction<std::string> StringChanged;

private:
    std::string table_;
    std::string entry_;
    std::vector<std::string> arguments_;
};

}  // namespace engine
