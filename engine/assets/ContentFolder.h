#pragma once
// Where the game's installed content lies (the string tables): found from the running
// executable, never through the source tree, so a built or installed game runs wherever it is
// moved. Tried in order, from the executable's folder:
//   content/               the game's folder carried whole, content beside the executable;
//   ../share/roomsort/     where `cmake --install` puts it beside bin/ (the build folder has
//                          the same layout, so its programs and tests find it too).
// A folder counts when it has a strings/ folder.

#include <filesystem>

namespace engine {

class ContentFolder {
public:
    /// The content folder of the running executable, found on first use; empty when none.
    [[nodiscard]] static const std::filesystem::path& Path();
    /// The content folder for an executable in `executableFolder`; empty when none.
    [[nodiscard]] static std::filesystem::path FindFrom(const std::filesystem::path& executableFolder);
};

}  // namespace engine
