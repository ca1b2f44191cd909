/*
 * Picks the folder a run keeps its data in and proves it usable by trying it out, with each
 * failure handed back as text rather than thrown.
 */
#include "app/DataFolder.h"

#include <filesystem>
#include <fstream>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/storage/DeviceIdentity.h"

namespace game {

std::string CheckDataFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    // A folder that already exists is no error here.
    fs::create_directories(folder, error);
    if (error) return error.message();
    if (!fs::is_directory(folder, error)) return "not a folder";
    fs::directory_iterator listing(folder, error);
    if (error) return error.message();
    const fs::path probe = fs::path(folder) / ".roomsort-probe";
    // The unnamed stream closes at the end of this condition, so the probe file is no longer open
    // when it is removed. A failed removal is ignored.
    if (!std::ofstream(probe)) return "cannot write in it";
    fs::remove(probe, error);
    return {};
}

std::string UsableDataFolder(const std::string& option, std::ostream& err) {
    const std::string folder = option.empty() ? engine::DefaultDataFolder().string() : option;
    if (const std::string problem = CheckDataFolder(folder); !problem.empty()) {
        err << "roomsort: cannot use data folder '" << folder << "': " << problem << "\n";
        return {};
    }
    return folder;
}

void ReportLogProblem(const engine::LogFile& log, std::ostream& err) {
    if (!log.IsOpen())
        err << "roomsort: cannot write the log file " << log.path().string() << " (" << log.problem()
            << "), the log goes to stderr\n";
}

}  // namespace game
