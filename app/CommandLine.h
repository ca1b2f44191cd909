#pragma once
// The `roomsort` command line: `play` (the default), `shot` and `window`.

#include <ostream>

namespace game {

/// Parses the arguments and runs the command. A bad option is one line on `err` and exit code 2;
/// help goes to the standard output and exits 0.
int RunCommandLine(int argc, const char* const* argv, std::ostream& out, std::ostream& err);

}  // namespace game
