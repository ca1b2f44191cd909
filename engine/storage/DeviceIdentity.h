#pragma once
// Where the game keeps its data, and the identifier that binds that data to this device.

#include <filesystem>
#include <string>

namespace engine {

/// The id kept in `folder`/device-id: 32 lowercase hexadecimal characters, made once from
/// std::random_device and the same on every later call and run. When the file cannot be written
/// the fresh id is returned anyway (with one warning) and the next call makes another. Empty, with
/// one error, when the file is there but cannot be read this time: it is not replaced.
[[nodiscard]] std::string LoadOrCreateDeviceId(const std::filesystem::path& folder);

/// $XDG_DATA_HOME/roomsort, else $HOME/.local/share/roomsort, else a per-user folder under the
/// temp folder; only absolute variables count. The folder is not created.
[[nodiscard]] std::filesystem::path DefaultDataFolder();

}  // namespace engine
