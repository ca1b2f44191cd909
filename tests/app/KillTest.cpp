// `roomsort play` killed with SIGKILL at random moments and started again over the same folder:
// it always starts again, and nothing a run reported is lost.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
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
        return std::vector<std::string>{"play", "--data", (dir.Path() / folder).string(), "--levels", "1", "--seed", "3"};
    };
    // Whole runs first, to spread the kills over the length of one; the shortest of a few, since a
    // busy machine may slow any one of them, and a moment past the end of a run kills nothing.
    RunResult whole;
    auto length = std::chrono::microseconds::max();
    for (const char* folder : {"whole0", "whole1", "whole2"}) {
        const Clock::time_point start = Clock::now();
        whole = RunRoomsort(args(folder));
        length = std::min(length, std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start));
        ASSERT_FALSE(whole.out.empty());
        ASSERT_TRUE(whole.out.back().text.starts_with("chapter 1: ")) << whole.err;
    }

    // Each folder is killed again and again until a run ends by itself, which must then end as a
    // whole run does; then the next folder.
    std::mt19937 random(20261228);
    std::uniform_int_distribution<long long> moment(0, length.count());
    int killed = 0;
    for (int folder = 0; killed < kKills && folder < 8 * kKills; ++folder) {
        const std::string name = "D" + std::to_string(folder);
        Reported reported;
        for (int round = 0;; ++round) {
            SCOPED_TRACE(name + " round " + std::to_string(round));
            const RunResult run = RunRoomsort(args(name.c_str()), {.after = std::chrono::microseconds(moment(random))});
            EXPECT_EQ(run.err, "");
            CheckAndAdd(run, reported);
            EXPECT_EQ(LeftOver(dir.Path() / name, false), std::vector<std::string>{});
            if (run.killed) {
                ++killed;
                continue;
            }
            EXPECT_EQ(run.code, whole.code);
            ASSERT_FALSE(run.out.empty());
            EXPECT_EQ(run.out.front().text, "start: scene Loading");
            EXPECT_TRUE(run.out.back().text.starts_with("chapter 1: ")) << run.out.back().text;
            EXPECT_EQ(LeftOver(dir.Path() / name, true), std::vector<std::string>{});
            break;
        }
    }
    EXPECT_GE(killed, kKills);
}

// A player who left during the loading screen of the first start finds the tutorial again.
TEST(Kill, ARunKilledBeforeTheTutorialEndsPlaysItOnTheNextStart) {
    engine::testing::TempDir dir;
    const std::vector<std::string> args{"play", "--data", (dir.Path() / "D").string(), "--levels", "0"};
    const RunResult first = RunRoomsort(args, {.atLine = "data: ready, session 1"});
    ASSERT_TRUE(first.killed);
    const RunResult second = RunRoomsort(args);
    EXPECT_EQ(second.code, 0) << second.err;
    std::vector<std::string> lines;
    for (const testing::Line& line : second.out) lines.push_back(line.text);
    ASSERT_GE(lines.size(), 2u);
    EXPECT_EQ(lines[1], "data: ready, session 2");
    EXPECT_TRUE(std::regex_match(lines.end()[-2], std::regex("level Level495: won, .*"))) << lines.end()[-2];
    EXPECT_TRUE(lines.back().starts_with("menu: up at ")) << lines.back();
}

}  // namespace
}  // namespace game
