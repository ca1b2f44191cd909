/*
 * Finds the installed content folder by resolving the running executable's path and testing two
 * places near it.
 */
#include "engine/assets/ContentFolder.h"

#include <system_error>

namespace engine {
namespace {

std::filesystem::path ExecutableFolder() {
    std::error_code error;
    // Linux exposes the running program as this link; if it cannot be read, the empty path makes
    // FindFrom return empty.
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : executable.parent_path();
}

}  // namespace

std::filesystem::path ContentFolder::FindFrom(const std::filesystem::path& executableFolder) {
    if (executableFolder.empty()) return {};
    // For /opt/game/bin this tries /opt/game/bin/content, then /opt/game/share/roomsort.
    const std::filesystem::path candidates[] = {
        executableFolder / "content",
        executableFolder.parent_path() / "share" / "roomsort",
    };
    for (const std::filesystem::path& candidate : candidates) {
        std::error_code error;
        if (std::filesystem::is_directory(candidate / "strings", error))
            return candidate.lexically_normal();
    }
    return {};
}

const std::filesystem::path& ContentFolder::Path() {
    // Looked up once per process; an empty result is kept too.
    static const std::filesystem::path folder = FindFrom(ExecutableFolder());
    return folder;
}

}  // namespace engine
