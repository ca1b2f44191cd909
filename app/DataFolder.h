#pragma once
// The data folder the commands run in.

#include <ostream>
#include <string>

namespace engine {
class LogFile;
}

namespace game {

/// Creates the folder when missing and checks that files can be made and listed in it. Returns
/// an empty text when it can be used, else why not.
[[nodiscard]] std::string CheckDataFolder(const std::string& folder);

/// The folder `--data` names (`option`), or the per-user one when it is empty, checked like a
/// chosen one: a run that can save nothing must not start. Empty after one line on `err` when it
/// cannot be used.
[[nodiscard]] std::string UsableDataFolder(const std::string& option, std::ostream& err);

/// One line on `err` when the game's log could not be opened (it then goes to stderr).
void ReportLogProblem(const engine::LogFile& log, std::ostream& err);

}  // namespace game
