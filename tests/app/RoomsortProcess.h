#pragma once
// The `roomsort` executable started as a person starts it, its two streams read as they come.

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace game::testing {

using Clock = std::chrono::steady_clock;

struct Line {
    std::string text;
    Clock::time_point at;  // when the line reached this process
};

struct RunResult {
    /// The exit code; -1 when the process did not exit by itself (killed, or not started).
    int code = -1;
    /// Whether the test killed it.
    bool killed = false;
    std::vector<Line> out;
    std::string err;
};

/// When the test kills the process: that long after its start, or as soon as a line that starts
/// with `atLine` arrives; never when both are empty.
struct KillAt {
    std::optional<std::chrono::microseconds> after;
    std::string atLine;
};

/// Runs the executable with the loopback-only switch on, whatever this process was started with,
/// and sends it SIGKILL at `kill` unless it ended before.
RunResult RunRoomsort(const std::vector<std::string>& args, const KillAt& kill = {});

}  // namespace game::testing
