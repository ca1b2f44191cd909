// The `roomsort` executable run as a person runs it: its two streams and the files it leaves.

#include <gtest/gtest.h>

#include <chrono>
#include <regex>
#include <string>
#include <vector>

#include "app/PlayCommand.h"
#include "engine/storage/AtomicFile.h"
#include "engine/testing/TempDir.h"
#include "tests/app/RoomsortProcess.h"

namespace game {
namespace {

using testing::Clock;
using testing::Line;
using testing::RunResult;
using testing::RunRoomsort;

// A file that is missing or cannot be read gives an empty string, so the checks on the log's
// content fail with a message instead of the test stopping on an exception.
std::string ReadAll(const std::filesystem::path& path) { return engine::ReadFileBytes(path).value_or(""); }

TEST(Executable, PlayFromACleanFolderPrintsOnlyItsMilestonesAndLogsToTheDataFolder) {
    engine::testing::TempDir dir;
    const auto data = dir.Path() / "D";
    const RunResult run = RunRoomsort({"play", "--data", data.string(), "--levels", "0"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, "");
    // Each alternative is one whole line, since regex_match must cover all of the text. A log line
    // that strayed into stdout would match none of them.
    const std::regex milestone(
        "start: scene Loading|data: ready, session 1|loading screen: (shown at|hidden after) [0-9.]+ s|"
        "scene: Menu at [0-9.]+ s|level Level495: won, stars 0, gold [0-9]+, time [0-9.]+ s|menu: up at [0-9.]+ s");
    ASSERT_EQ(run.out.size(), 7u) << "six milestones and the home tutorial's line";
    for (const Line& line : run.out) EXPECT_TRUE(std::regex_match(line.text, milestone)) << line.text;

    const std::string log = ReadAll(data / kLogFileName);
    EXPECT_TRUE(log.starts_with("roomsort ")) << log;
    EXPECT_NE(log.find("\nrelease asset: 0\n"), std::string::npos) << log;
    EXPECT_NE(log.find("\nerror: FetchComplete was unsuccessful\n"), std::string::npos) << log;
}

// The folder is new, so its log file holds this run alone and can be compared with stderr byte for
// byte.
TEST(Executable, VerboseAlsoCopiesTheLogToStderr) {
    engine::testing::TempDir dir;
    const auto data = dir.Path() / "D";
    const RunResult run = RunRoomsort({"--data", data.string(), "--verbose", "--levels", "0"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(run.err, ReadAll(data / kLogFileName));
    EXPECT_NE(run.err.find("release asset: 0\n"), std::string::npos);
}

TEST(Executable, MilestonesReachAPipeAsTheyHappen) {
    engine::testing::TempDir dir;
    // Paced to the wall clock, the menu comes up more than three seconds after the start.
    const RunResult run = RunRoomsort({"--data", (dir.Path() / "D").string(), "--realtime", "--levels", "0"});
    ASSERT_EQ(run.code, 0) << run.err;
    ASSERT_EQ(run.out.size(), 7u);
    EXPECT_EQ(run.out.front().text, "start: scene Loading");
    // Compares the times at which the first and last lines arrived. If the output were held back
    // until exit, all lines would arrive together and the difference would be close to zero. The
    // bound of 2 seconds leaves room below the three that the menu takes.
    EXPECT_GE(std::chrono::duration<double>(run.out.back().at - run.out.front().at).count(), 2.0);
}

}  // namespace
}  // namespace game
