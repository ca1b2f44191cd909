#pragma once
// The data folder the commands run in.

#include <string>

namespace game {

/// Creates the folder when missing and checks that files can be made and listed in it. Returns
/// an empty text when it can be used, else why not.
[[nodiscard]] std::string CheckDataFolder(const std::string& folder);

}  // namespace game
