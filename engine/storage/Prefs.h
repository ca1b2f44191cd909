#pragma once
// The game's preferences, reached from anywhere through one class-wide store.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Class-wide facade over the PrefsStore of the data folder. Main thread only. While no store is
/// open, reads give their defaults and writes throw std::logic_error. engine::Statics closes the
/// store without saving.
class Prefs {
public:
    Prefs() = delete;

    /// Opens `folder`/prefs.db as the current store; false (logged) when it cannot be opened.
    /// Throws std::logic_error when a store is already open.
    static bool Open(const std::filesystem::path& folder);
    /// Makes an empty store in memory the current one, for a run whose file cannot be opened.
    /// Throws std::logic_error when a store is already open.
    static void OpenInMemory();
    /// Closes the current store, saving it first when `save`; unsaved changes are dropped otherwise.
    static void Close(bool save);

    [[nodiscard]] static int32_t GetInt(std::string_view key, int32_t def = 0);
    [[nodiscard]] static float GetFloat(std::string_view key, float def = 0);
    [[nodiscard]] static std::string GetString(std::string_view key, std::string def = "");
    [[nodiscard]] static bool HasKey(std::string_view key);
    /// The key's value when it holds an int; nullopt when absent, of another type or no store is open.
    [[nodiscard]] static std::optional<int32_t> TryGetInt(std::string_view key);

    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    /// Commits every change since the last Save; false (logged) when it failed.
    static bool Save();
};

}  // namespace engine
