#include "app/DataFolder.h"

#include <filesystem>
#include <fstream>
#include <system_error>

namespace game {

std::string CheckDataFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) return error.message();
    if (!fs::is_directory(folder, error)) return "not a folder";
    fs::directory_iterator listing(folder, error);
    if (error) return error.message();
    const fs::path probe = fs::path(folder) / ".roomsort-probe";
    if (!std::ofstream(probe)) return "cannot write in it";
    fs::remove(probe, error);
    return {};
}

}  // namespace game
