#pragma once
// The per-device wrapping of a save file's JSON. It binds a file to the device that wrote it;
// it is obfuscation, not encryption: the characters are fixed in the build and the device
// identifier travels inside the file.

#include <optional>
#include <string>
#include <string_view>

namespace game::SaveScramble {

/// The file text for `json` on the device `deviceId` (which must not be empty).
[[nodiscard]] std::string Wrap(std::string_view json, std::string_view deviceId);
/// The JSON back; nullopt when the text was not written by Wrap with this identifier.
[[nodiscard]] std::optional<std::string> Unwrap(std::string_view fileText, std::string_view deviceId);

}  // namespace game::SaveScramble
