/*
 * Finds a free time-stamped name beside the file and renames it there, reporting filesystem
 * failures through the error string and an empty result.
 */
#include "engine/storage/SetAside.h"

#include <chrono>
#include <system_error>

namespace engine {

std::optional<std::filesystem::path> SetFileAside(const std::filesystem::path& path, std::string& error) {
    namespace fs = std::filesystem;
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    fs::path base = path;
    base += ".damaged-" + std::to_string(seconds);
    fs::path aside = base;
    std::error_code ec;
    // If x.damaged-100 is taken, x.damaged-100.1 comes next, then .2. A failed check enters the
    // body too, so it is not mistaken for a free name.
    for (int n = 1; fs::exists(aside, ec) || ec; ++n) {
        if (ec) {
            error = ec.message();
            return std::nullopt;
        }
        aside = base;
        aside += "." + std::to_string(n);
    }
    fs::rename(path, aside, ec);
    if (ec) {
        error = "cannot move it aside: " + ec.message();
        return std::nullopt;
    }
    return aside;
}

}  // namespace engine
