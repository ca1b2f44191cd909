// `roomsort play` killed with SIGKILL at random moments and started again over the same folder:
// it always starts again, and nothing a run reported is lost.

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "engine/testing/TempDir.h"
#include "tests/app/RoomsortProcess.h"

namespace game {
namespace {

using testing::Clock;
using testing::RunResult;
using testing::RunRoomsort;

constexpr int kKills = 16;

// What the runs so far reported: the levels won and the wallet after the last grant.
struct Reported {
    std::set<std::string> won;
    int gold = 0;
};

// Checks one run's lines against what earlier runs reported, then adds its own.
void CheckAndAdd(const RunResult& run, Reported& reported) {
    const std::regex level("level (Level[0-9]+): (won|lost[^,]*|no scene yet)(, stars [0-9]+, gold ([0-9]+).*)?");
    const std::regex chapter("chapter 1: won [0-9]+ of [0-9]+ levels, stars [0-9]+, gold ([0-9]+),.*");
    for (const testing::Line& line : run.out) {
        std::smatch match;
        if (std::regex_match(line.text, match, level)) {
            const std::string scene = match[1];
            if (match[2] == "no scene yet") continue;
            EXPECT_EQ(match[2], "won") << line.text;
            EXPECT_EQ(reported.won.count(scene), 0u) << scene << " was reported won before, and is played again";
            reported.won.insert(scene);
            const int gold = std::stoi(match[4]);
            // The autoplayer never spends gold, so the wallet only grows.
            EXPECT_GE(gold, reported.gold) << line.text;
            reported.gold = gold;
        } else if (std::regex_match(line.text, match, chapter)) {
            EXPECT_GE(std::stoi(match[1]), reported.gold) << line.text;
        }
    }
}

// Entries of the folder that the game must not leave: a save file it could not read is set aside
// as "<name>.damaged-<seconds>", and a write cut short leaves "<name>.<pid>-<n>.tmp".
std::vector<std::string> LeftOver(const std::filesystem::path& folder, bool temporaries) {
    std::vector<std::string> found;
    if (!std::filesystem::exists(folder)) return found;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".damaged-") != std::string::npos || (temporaries && name.ends_with(".tmp")))
            found.push_back(name);
    }
    return found;
}

TEST(Kill, ARunKilledAtAnyMomentStartsAgainAndKeepsWhatItReported) {
    engine::testing::TempDir dir;
    const auto args = [&dir](const char* folder) {
        return std::vector<std::string>{"play", "--data", (dir.Path() / folder).string(), "--levels", "2", "--seed", "3"};
    };
    // A whole run first, to spread the kills over its length.
    const Clock::time_point start = Clock::now();
    const RunResult whole = RunRoomsort(args("whole"));
    const auto length = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    ASSERT_FALSE(whole.out.empty());
    ASSERT_TRUE(whole.out.back().text.starts_with("chapter 1: ")) << whole.err;

    std::mt19937 random(20261228);
    std::uniform_int_distribution<long long> moment(0, length.count());
    Reported reported;
    int killed = 0;
    for (int round = 0; round < kKills; ++round) {
        const RunResult run = RunRoomsort(args("D"), std::chrono::microseconds(moment(random)));
        SCOPED_TRACE("round " + std::to_string(round));
        killed += run.killed ? 1 : 0;
        EXPECT_EQ(run.err, "");
        CheckAndAdd(run, reported);
        EXPECT_EQ(LeftOver(dir.Path() / "D", false), std::vector<std::string>{});
    }
    EXPECT_GT(killed, kKills / 2) << "most runs were cut short";

    const RunResult last = RunRoomsort(args("D"));
    ASSERT_FALSE(last.killed);
    EXPECT_EQ(last.code, whole.code) << last.err;
    ASSERT_FALSE(last.out.empty());
    EXPECT_EQ(last.out.front().text, "start: scene Loading");
    EXPECT_TRUE(last.out.back().text.starts_with("chapter 1: ")) << last.out.back().text;
    CheckAndAdd(last, reported);
    EXPECT_EQ(LeftOver(dir.Path() / "D", true), std::vector<std::string>{});
}

}  // namespace
}  // namespace game
