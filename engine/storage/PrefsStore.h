#pragma once
// Preferences that survive a crash between saves: typed values in one SQLite file per folder.

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>

struct sqlite3;

namespace engine {

/// The store behind Prefs. Changes live in memory until Save commits them all in one transaction;
/// a store destroyed without Save drops them, as a crash would. Main thread only.
class PrefsStore {
public:
    /// A stored value; which alternative it holds is its type.
    using Value = std::variant<int32_t, float, std::string>;
    using Values = std::map<std::string, Value, std::less<>>;

    /// Opens `folder`/prefs.db, creating it when absent. A file that cannot serve (damaged, failing
    /// its integrity check, or open for reading only) is moved aside with one warning and replaced:
    /// by an empty store, or by one holding its values when they all read back. Null, with an error
    /// logged, when the folder cannot hold the file or the file is unreachable for now (locked by
    /// another process, a read error); such a file is left as it is.
    [[nodiscard]] static std::unique_ptr<PrefsStore> Open(const std::filesystem::path& folder);
    /// An empty store that lives in memory only: saves succeed and nothing outlives it.
    [[nodiscard]] static std::unique_ptr<PrefsStore> OpenInMemory();
    ~PrefsStore();
    PrefsStore(const PrefsStore&) = delete;
    PrefsStore& operator=(const PrefsStore&) = delete;

    /// Reads see unsaved changes; a key that is absent or holds another type reads as `def`.
    [[nodiscard]] int32_t GetInt(std::string_view key, int32_t def = 0) const;
    [[nodiscard]] float GetFloat(std::string_view key, float def = 0) const;
    [[nodiscard]] std::string GetString(std::string_view key, std::string def = "") const;
    [[nodiscard]] bool HasKey(std::string_view key) const;
    /// The key's value when it holds an int; nullopt when absent or of another type.
    [[nodiscard]] std::optional<int32_t> TryGetInt(std::string_view key) const;

    /// Setting a key replaces its value and its type.
    void SetInt(std::string_view key, int32_t value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Commits every change since the last Save at once; on failure (logged) they stay pending.
    bool Save();

private:
    struct CloseDb {
        void operator()(sqlite3* db) const;
    };
    using Db = std::unique_ptr<sqlite3, CloseDb>;

    PrefsStore(Db db, Values values);
    void Put(std::string_view key, Value value);
    void MarkDirty(std::string_view key);
    bool Commit(std::string& error);

    Db db_;
    Values values_;                                 // saved values with the unsaved changes applied
    std::set<std::string, std::less<>> dirtyKeys_;  // set or deleted since the last Save
    bool clearOnSave_ = false;                      // DeleteAll since the last Save
};

}  // namespace engine
