#pragma once
// Keeping a file the game cannot use out of its way without destroying it: the player or a
// developer may still want what it holds.

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// Renames `path` to <name>.damaged-<unix seconds> beside it (".1", ".2", ... added when that
/// name is taken) and returns the new path; nullopt, with `error` saying why, when it cannot.
[[nodiscard]] std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& path, std::string& error);

}  // namespace engine
