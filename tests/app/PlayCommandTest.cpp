/*
 * Calls RunPlay inside the test process, with options built in code and string streams for its
 * output, and judges a run by its exit code, its printed lines and the files in a temporary
 * folder. Play serves the tests of a single scene or of the menu, PlayChapter those of a list of
 * levels. Both pass RunPlay a set-up function that takes the network away, and a chapter's set-up
 * also brings its own map and scenes. Progress passes from one run to the next through the data
 * folder, so tests of a later session reuse the same TempDir and tests of equal runs use two.
 */
#include "app/PlayCommand.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "content/rooms/LevelTestRoom.h"
#include "content/rooms/OffMapRooms.h"
#include "content/rooms/zarim/ZarimRooms.h"
#include "core/data/LevelData.h"
#include "core/levelmap/LevelMapSO.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/object/ObjectWorld.h"
#include "engine/scene/SceneSystem.h"
#include "engine/render/Png.h"
#include "engine/storage/AtomicFile.h"
#include "engine/testing/ScopedEnv.h"
#include "engine/testing/TempDir.h"
#include "foundation/save/HFile.h"
#include "platform/core/Services.h"
#include "platform/testing/FakeNet.h"

namespace game {
namespace {

// The connectivity probe's requests stay unanswered: the test does not leave this machine.
void Offline() { platform::Services::Install<platform::testing::FakeHttp>(); }

struct PlayRun {
    int code;
    std::string out;
    std::string err;
};

// Returns both streams as text together with the exit code. Tests that need another set-up
// function or output stream call RunPlay themselves.
PlayRun Play(PlayOptions options) {
    std::ostringstream out, err;
    const int code = RunPlay(options, out, err, Offline);
    return {code, out.str(), err.str()};
}

// Stops at the menu unless a test asks for the chapter.
PlayOptions InFolder(const engine::testing::TempDir& dir, std::string scene = {}) {
    PlayOptions options;
    // The folder is only named here, not created. A refused run can therefore be checked for
    // having written nothing, and a test that needs a file in it beforehand has to create the
    // folder first.
    options.dataFolder = (dir.Path() / "data").string();
    options.scene = std::move(scene);
    options.levels = 0;
    return options;
}

// `pattern` is a regular expression that must be followed by a space, a number and " s": with
// "menu: up at", the line "menu: up at 5.2 s" gives 5.2. Without a match the result is -1, which
// fails a check for a positive lower bound.
double SecondsIn(const std::string& text, const std::string& pattern) {
    std::smatch match;
    if (!std::regex_search(text, match, std::regex(pattern + " ([0-9.]+) s"))) return -1;
    return std::stod(match[1]);
}

TEST(PlayCommand, ACleanDataFolderReachesTheMenuThroughTheLoadingScreen) {
    engine::testing::TempDir dir;
    const PlayRun run = Play(InFolder(dir));
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("start: scene Loading\n"), std::string::npos);
    EXPECT_NE(run.out.find("data: ready, session 1\n"), std::string::npos);
    EXPECT_NE(run.out.find("scene: Menu at"), std::string::npos);
    EXPECT_NE(run.out.find("menu: up at"), std::string::npos);
    EXPECT_GE(SecondsIn(run.out, "loading screen: hidden after"), 2.3);
    // A missing loading line fails here too, because find then returns npos, the largest size_t,
    // which is not less than any position.
    EXPECT_LT(run.out.find("loading screen: shown"), run.out.find("scene: Menu"));
}

// The session number is kept in the data folder, so the second run can only print 2 if the first
// one saved its data and this one read it back.
TEST(PlayCommand, ASecondRunInTheSameFolderCountsASecondSession) {
    engine::testing::TempDir dir;
    ASSERT_EQ(Play(InFolder(dir)).code, 0);
    const PlayRun second = Play(InFolder(dir));
    ASSERT_EQ(second.code, 0) << second.err;
    EXPECT_NE(second.out.find("data: ready, session 2\n"), std::string::npos) << second.out;
}

TEST(PlayCommand, EachRoomOffTheMapIsPlayedToItsWinThroughTouches) {
    struct Case {
        const char* scene;
        int stars;
    };
    // Each row gives the exact number of stars the autoplayer must win in that room, so a change
    // to a room or to the way it is played shows up here.
    for (const Case row : {Case{"LevelTest", 4}, Case{"LevelZarimTest", 3}, Case{"Level532", 2}, Case{"Level544", 2},
                           Case{"Level503", 1}}) {
        SCOPED_TRACE(row.scene);
        engine::testing::TempDir dir;
        const PlayRun run = Play(InFolder(dir, row.scene));
        ASSERT_EQ(run.code, 0) << run.err;
        EXPECT_NE(run.out.find(std::string("scene: ") + row.scene + " at"), std::string::npos);
        // The wallet is still 0 in this line, because the level is reported before its reward is
        // claimed. For the first row it matches "level LevelTest: won, stars 4, gold 0, time 12.3
        // s".
        const std::string line = std::string("level ") + row.scene + ": won, stars " + std::to_string(row.stars) +
                                 ", gold 0, time [0-9]+\\.[0-9] s\n";
        EXPECT_TRUE(std::regex_search(run.out, std::regex(line))) << run.out;
        // Then the level-complete popup's plain claim, the only one a new player is offered,
        // pays the win's 10 gold, and that is the line's last.
        EXPECT_TRUE(std::regex_search(run.out, std::regex(line + "claim: gold \\+10, gold 10\n$"))) << run.out;
    }
}

// Besides the win with its exact stars, these rooms must leave the error stream completely empty.
TEST(PlayCommand, EachRoomOfTheMapIsPlayedAloneThroughPlayLevelToItsWin) {
    struct Case {
        const char* scene;
        int stars;
    };
    for (const Case row : {Case{"Level506", 4}, Case{"Level501", 3}, Case{"Level535", 3}, Case{"Level539", 3}}) {
        SCOPED_TRACE(row.scene);
        engine::testing::TempDir dir;
        const PlayRun run = Play(InFolder(dir, row.scene));
        ASSERT_EQ(run.code, 0) << run.err;
        const std::string line = std::string("level ") + row.scene + ": won, stars " + std::to_string(row.stars) +
                                 ", gold 0, time [0-9]+\\.[0-9] s\n";
        EXPECT_TRUE(std::regex_search(run.out, std::regex(line))) << run.out;
        EXPECT_EQ(run.err, "");
    }
}

TEST(PlayCommand, EachZarimRoomOfTheMapIsPlayedAloneThroughPlayLevelToItsWin) {
    // The rooms come from the game's own table, so a room added there as being on the map is
    // tested without a change here.
    for (const content::ZarimRoom& room : content::kZarimRooms) {
        if (!room.onMap) continue;
        const char* scene = room.scene;
        SCOPED_TRACE(scene);
        engine::testing::TempDir dir;
        const PlayRun run = Play(InFolder(dir, scene));
        ASSERT_EQ(run.code, 0) << run.err;
        // The table is not asked for a star count, so any number from 1 upwards passes, and so
        // does any amount of gold.
        const std::string line = std::string("level ") + scene + ": won, stars [1-9][0-9]*, gold [0-9]+, time [0-9]+\\.[0-9] s\n";
        EXPECT_TRUE(std::regex_search(run.out, std::regex(line))) << run.out;
        EXPECT_EQ(run.err.find("error"), std::string::npos) << run.err;
    }
}

TEST(PlayCommand, ARoomThatIsNotWonIsALostLineAndExitCodeOne) {
    engine::testing::TempDir dir;
    // No ad fills, and a new player has no gold: a clock that runs out before the first tap can buy
    // no extra time, so the autoplayer gives up.
    const PlayOptions options = InFolder(dir, "LevelTest");
    // settings.json must be in place before the run starts, and InFolder has only named the
    // folder, so the test creates it.
    std::filesystem::create_directories(options.dataFolder);
    std::ofstream(std::filesystem::path(options.dataFolder) / "settings.json") << R"({"localAds": {"fillRate": 0}})";
    std::ostringstream out, err;
    // Calls RunPlay directly because Play always passes the plain Offline. This set-up takes the
    // network away as well and then sets the room's time limit to zero, before the room is played.
    const int code = RunPlay(options, out, err, [] {
        Offline();
        content::LevelTestRoom::timeLimitSeconds = 0;
    });
    // Code 1 stands for a run that was played but not won; a run refused before it starts gives 2.
    EXPECT_EQ(code, 1);
    EXPECT_TRUE(std::regex_search(out.str(), std::regex("level LevelTest: lost \\(gave up\\), stars 0, gold 0, time [0-9.]+ s\n")))
        << out.str();
}

// Two separate folders keep the second run from finding the first one's save, and both use the
// default seed. The outputs are compared whole, so the printed times must agree too, not just the
// results.
TEST(PlayCommand, TheSameSeedPlaysTheSameRun) {
    for (const char* scene : {"LevelTest", "LevelZarimTest"}) {
        SCOPED_TRACE(scene);
        engine::testing::TempDir first, second;
        const PlayRun a = Play(InFolder(first, scene));
        const PlayRun b = Play(InFolder(second, scene));
        ASSERT_EQ(a.code, 0);
        EXPECT_EQ(a.out, b.out);
    }
}

TEST(PlayCommand, ScreenshotsAreTheScreenAtTheMenuAndAtTheWin) {
    engine::testing::TempDir dir;
    PlayOptions options = InFolder(dir, "LevelTest");
    options.screenshots = (dir.Path() / "shots").string();
    const PlayRun run = Play(options);
    ASSERT_EQ(run.code, 0) << run.err;
    // The pictures are named after the scene they show, and each must be a readable PNG of the
    // full 1080 by 1920 screen.
    for (const char* name : {"Menu", "LevelTest"}) {
        const auto png = dir.Path() / "shots" / (std::string(name) + ".png");
        const auto image = engine::ReadPng(png);
        ASSERT_TRUE(image.has_value()) << png;
        EXPECT_EQ(image->width(), 1080);
        EXPECT_EQ(image->height(), 1920);
    }
}

// The data folder itself is usable here, so the refusal can only come from the screenshot path,
// which is taken by a plain file.
TEST(PlayCommand, AScreenshotFolderThatIsAFileIsOneLineAndExitCodeTwo) {
    engine::testing::TempDir dir;
    const auto file = dir.Path() / "taken";
    std::ofstream(file) << "x";
    PlayOptions options = InFolder(dir);
    options.screenshots = file.string();
    const PlayRun run = Play(options);
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("cannot use screenshot folder"), std::string::npos);
}

TEST(PlayCommand, RealTimePacesTheFramesToTheWallClockAndPlaysTheSameRun) {
    engine::testing::TempDir fast, paced;
    const PlayRun a = Play(InFolder(fast));
    PlayOptions options = InFolder(paced);
    options.realtime = true;
    const auto start = std::chrono::steady_clock::now();
    const PlayRun b = Play(options);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(b.code, 0) << b.err;
    // Equal output means that the printed seconds are game time: they do not change when the
    // frames are slowed down to the real clock.
    EXPECT_EQ(a.out, b.out);
    // If the menu comes up at 5.0 s of game time, the paced run must have taken at least 5.0 s of
    // real time. The unpaced run has no such bound.
    EXPECT_GE(wall, SecondsIn(b.out, "menu: up at"));
}

TEST(PlayCommand, ASceneItCannotPlayIsOneLineAndExitCodeTwoBeforeAnythingIsWritten) {
    // The lists grow with the rooms; each line starts with what it refuses and names what it takes.
    const struct {
        const char* scene;
        const char* start;
        std::vector<std::string> named;
    } cases[] = {
        {"Nowhere", "roomsort: unknown scene 'Nowhere' (the scenes are Loading, Menu, Level, Level495, ",
         {"LevelTest", "LanguageNames", "Level422", "Level506", "Level539", "Level470", "Level507", "Level508"}},
        {"Level", "roomsort: play does not play scene 'Level' (it plays Menu, LevelTest, LevelZarimTest, Level422, ",
         {"Level532", "Level506", "Level539", "Level470", "Level507", "Level508"}},
    };
    // The message is checked by its start, its end and some names in between, so a new room can
    // join the list without breaking the test.
    for (const auto& c : cases) {
        engine::testing::TempDir dir;
        const PlayRun run = Play(InFolder(dir, c.scene));
        EXPECT_EQ(run.code, 2) << c.scene;
        EXPECT_TRUE(run.err.starts_with(c.start)) << run.err;
        EXPECT_TRUE(run.err.ends_with(")\n")) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
        // The space in front ties the match to the beginning of a listed name, so a name that only
        // ends in the same letters does not count.
        for (const std::string& name : c.named) EXPECT_NE(run.err.find(" " + name), std::string::npos) << name;
        EXPECT_TRUE(run.out.empty());
        // The data folder was never created, which shows that the scene is checked before the
        // folder is prepared.
        EXPECT_FALSE(std::filesystem::exists(dir.Path() / "data")) << c.scene;
    }
}

TEST(PlayCommand, ACleanRunWritesAnalyticsForTheSessionAndEveryLevelPlayed) {
    engine::testing::TempDir dir;
    const PlayRun run = Play(InFolder(dir, "LevelTest"));
    ASSERT_EQ(run.code, 0) << run.err;
    std::ifstream in(dir.Path() / "data" / "analytics.jsonl");
    std::vector<nlohmann::json> lines;
    // The file holds one JSON object per line. parse throws on a malformed line, so a damaged file
    // fails the test at this point.
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front(), nlohmann::json::parse(R"({"service":"analytics","automaticEvent":"session_start"})"));
    std::vector<std::string> levels;
    for (const auto& line : lines) {
        // Automatic events such as session_start carry no "event" key, and reading it from a const
        // object without it would be an error, so they are skipped.
        if (!line.contains("event")) continue;
        const std::string event = line["event"];
        if (event == "level_start" || event == "level_complete")
            levels.push_back(event + " " + line["parameters"]["level"].get<std::string>());
    }
    // The home room's tutorial under the menu, then the test room, each to its win.
    EXPECT_EQ(levels, (std::vector<std::string>{"level_start 0", "level_complete 0", "level_start -1",
                                                 "level_complete -1"}));
}

TEST(PlayCommand, AnUnusableDefaultDataFolderIsOneLineAndExitCodeTwo) {
    engine::testing::TempDir dir;
    const auto file = dir.Path() / "taken";
    // Must stand before Play and live until it returns, because the default folder is worked out
    // from this variable during the run.
    std::ofstream(file) << "x";
    // The default folder would be <file>/roomsort, which cannot be made.
    const engine::testing::ScopedEnv xdg("XDG_DATA_HOME", file.c_str());
    // Default options name no data folder, which is what sends the run to the default one.
    const PlayRun run = Play(PlayOptions{});
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find("cannot use data folder '" + (file / "roomsort").string() + "'"), std::string::npos)
        << run.err;
    EXPECT_TRUE(run.out.empty()) << run.out;
}

TEST(PlayCommand, ADataFolderThatIsAFileIsOneLineAndExitCodeTwo) {
    engine::testing::TempDir dir;
    const auto file = dir.Path() / "taken";
    std::ofstream(file) << "x";
    PlayOptions options;
    options.dataFolder = file.string();
    const PlayRun run = Play(options);
    EXPECT_EQ(run.code, 2);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1);
    EXPECT_NE(run.err.find("cannot use data folder"), std::string::npos);
}

TEST(PlayCommand, ANewPlayerPlaysTheHomeTutorialThroughTouchesAndThenTheHomeRoomIsTheBackdrop) {
    engine::testing::TempDir dir;
    const PlayRun first = Play(InFolder(dir));
    ASSERT_EQ(first.code, 0) << first.err << first.out;
    // The position of the win line is used twice: to read the time from that line onwards, and to
    // show that it was printed before the menu's line.
    const size_t won = first.out.find("level Level495: won, stars 0, gold ");
    ASSERT_NE(won, std::string::npos) << first.out;
    EXPECT_GT(SecondsIn(first.out.substr(won), "time"), 0) << "the tutorial was played, its clock running";
    EXPECT_LT(won, first.out.find("menu: up at")) << "the menu comes up over the passed room";

    // The same folder again, so the save says that the tutorial has been passed: the menu must
    // come up without a level line.
    const PlayRun second = Play(InFolder(dir));
    ASSERT_EQ(second.code, 0) << second.err;
    EXPECT_EQ(second.out.find("level Level495"), std::string::npos) << "no tutorial the second time";
    EXPECT_NE(second.out.find("menu: up at"), std::string::npos);
}

// A missing log gives an empty string, so a search for a line in it fails and no exception is
// thrown.
std::string ReadAll(const std::filesystem::path& path) { return engine::ReadFileBytes(path).value_or(""); }

// Two outputs must stay empty: the stream handed to RunPlay and the process's real stderr, which
// the log would use if it were copied to the terminal.
TEST(PlayCommand, TheGamesLogGoesToItsFileInTheDataFolderNotToStderr) {
    engine::testing::TempDir dir;
    ::testing::internal::CaptureStderr();
    const PlayRun run = Play(InFolder(dir));
    const std::string stderrText = ::testing::internal::GetCapturedStderr();
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_EQ(stderrText, "");
    EXPECT_EQ(run.err, "");
    const std::string log = ReadAll(dir.Path() / "data" / kLogFileName);
    EXPECT_NE(log.find("release asset: 0\n"), std::string::npos) << log;
    // The game warns where its code says so (no update available, for one), but unloading
    // assets is no cause for a warning.
    EXPECT_EQ(log.find("warning: release asset"), std::string::npos) << log;
}

TEST(PlayCommand, VerboseCopiesTheLogToStderrAndASecondRunAppends) {
    engine::testing::TempDir dir;
    ASSERT_EQ(Play(InFolder(dir)).code, 0);
    const std::string first = ReadAll(dir.Path() / "data" / kLogFileName);
    PlayOptions options = InFolder(dir);
    options.verbose = true;
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(Play(options).code, 0);
    const std::string stderrText = ::testing::internal::GetCapturedStderr();
    const std::string both = ReadAll(dir.Path() / "data" / kLogFileName);
    // This has to hold before the next line cuts the first run's text off: substr throws if the
    // log is shorter than that, and the rest is only the second run's log if the file was appended
    // to.
    ASSERT_TRUE(both.starts_with(first));
    // What is left after the first run's text must equal the terminal copy byte for byte, so
    // neither of the two may drop or add a line.
    EXPECT_EQ(stderrText, both.substr(first.size()));
    EXPECT_NE(stderrText.find("release asset: 0\n"), std::string::npos);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A chapter of our own, so that the chapter's play does not hang on which rooms the build has:
// the map `map`, where the levels whose identifiers are in `rooms` are the test room and the
// others have no scene.
std::function<void()> Chapter(std::string map, std::vector<int32_t> rooms) {
    // The function owns its map and identifiers, so it can be used after Chapter has returned and
    // for several runs in a row, as the tests with a shared `chapter` do.
    return [map = std::move(map), rooms = std::move(rooms)] {
        Offline();
        // The factory takes a copy of the map of its own, so it does not depend on the enclosing
        // function when the asset is made later.
        engine::AssetCatalog::Current().Register("levelMapSO", [map] {
            auto asset = std::make_unique<LevelMapSO>("levelMapSO");
            asset->levelString = map;
            return asset;
        });
        // Each scene gets an index of its own, counting up from 100 in the order of the list: with
        // {9001, 9002}, Level9001 gets 100 and Level9002 gets 101.
        int index = 100;
        for (const int32_t id : rooms)
            engine::ObjectWorld::Current().Scenes().Register("Level" + std::to_string(id), index++,
                                                            content::BuildTestRoomScene);
    };
}

// Entries are separated by commas, and the first three numbers of each are the chapter, the
// level's place in it and the level's identifier. "1-2-9002-100" is therefore level 2 of chapter
// 1, played in scene Level9002. Entry 0 is the home room, which the chapter's sum does not count.
constexpr const char* kTwoRooms = "1-0-495-300,1-1-9001-100,1-2-9002-100";

// `levels` is the number of chapter levels to play, and -1 plays on to the end of the list. The
// seed is fixed by default, so a failing run can be repeated.
PlayRun PlayChapter(const engine::testing::TempDir& dir, int levels, const std::function<void()>& chapter,
                    uint32_t seed = 12345) {
    PlayOptions options = InFolder(dir);
    options.levels = levels;
    options.seed = seed;
    std::ostringstream out, err;
    const int code = RunPlay(options, out, err, chapter);
    return {code, out.str(), err.str()};
}

// Keeps the level lines and the chapter's sum in the order they were printed. The home room's
// tutorial is a level line too, so on a first run it comes at index 0 and level N at index N.
std::vector<std::string> LevelLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("level ") || line.starts_with("chapter ")) lines.push_back(line);
    return lines;
}

// Reads the first amount that stands between ", gold " and a comma: "won, stars 4, gold 30, time
// 9.5 s" gives 30. A line without one gives -1, which is below any real wallet.
int GoldOf(const std::string& line) {
    std::smatch match;
    return std::regex_search(line, match, std::regex(", gold ([0-9]+),")) ? std::stoi(match[1]) : -1;
}

// At each line that says a level was won, what the save file on disk says of that level.
class StoredAtEachWin : public std::stringbuf {
public:
    std::vector<std::string> lines;
    // Runs parallel to `lines`: entry i tells whether the save had the level of line i as
    // completed when that line was written.
    std::vector<bool> stored;

private:
    int sync() override { return 0; }
    // Collects characters until the newline. The save is then read inside the write of that
    // newline, before RunPlay gets control back, so a save made just after printing would be seen
    // as missing.
    int_type overflow(int_type c) override {
        if (c == '\n') {
            std::smatch match;
            if (std::regex_search(line_, match, std::regex("^level Level([0-9]+): won"))) {
                lines.push_back(line_);
                // The identifier comes from the scene's name: "level Level495: won" looks up level
                // 495.
                stored.push_back(HFile::LoadDataLocal<LevelData>().isLevelIDCompleted(std::stoi(match[1])));
            }
            line_.clear();
        } else if (c != traits_type::eof()) {
            line_ += traits_type::to_char_type(c);
        }
        return c;
    }
    std::string line_;
};

TEST(PlayChapter, ALevelIsOnDiskAsWonBeforeItsLineSaysSo) {
    engine::testing::TempDir dir;
    StoredAtEachWin lines;
    // The stream only points to the buffer, so `lines` is declared first and outlives it.
    std::ostream out(&lines);
    std::ostringstream err;
    PlayOptions options = InFolder(dir);
    options.levels = -1;
    const int code = RunPlay(options, out, err, Chapter(kTwoRooms, {9001, 9002}));
    ASSERT_EQ(code, 0) << err.str();
    ASSERT_EQ(lines.lines.size(), 3u) << "the home room and two levels";
    for (size_t i = 0; i < lines.lines.size(); ++i) EXPECT_TRUE(lines.stored[i]) << lines.lines[i];
}

// Four lines are expected: the home room, the two levels in map order and the sum. The sum's 8
// stars are 4 for each of the two levels, without the home room, and its gold must be that of the
// last level's line.
TEST(PlayChapter, EveryLevelOfTheListIsWonInMapOrderAndSummedUp) {
    engine::testing::TempDir dir;
    const PlayRun run = PlayChapter(dir, -1, Chapter(kTwoRooms, {9001, 9002}));
    ASSERT_EQ(run.code, 0) << run.err << run.out;
    const std::vector<std::string> lines = LevelLines(run.out);
    ASSERT_EQ(lines.size(), 4u) << run.out;
    EXPECT_TRUE(lines[0].starts_with("level Level495: won")) << lines[0];
    const std::regex won("level Level900[12]: won, stars 4, gold [0-9]+, time [0-9]+\\.[0-9] s");
    EXPECT_TRUE(lines[1].starts_with("level Level9001: ") && std::regex_match(lines[1], won)) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("level Level9002: ") && std::regex_match(lines[2], won)) << lines[2];
    // The gold of a level's line is the wallet once its win was claimed.
    EXPECT_GT(GoldOf(lines[2]), GoldOf(lines[1]));
    EXPECT_TRUE(std::regex_match(lines[3], std::regex("chapter 1: won 2 of 2 levels, stars 8, gold " +
                                                      std::to_string(GoldOf(lines[2])) +
                                                      ", played [0-9]+\\.[0-9] s in [0-9]+\\.[0-9] s wall")))
        << lines[3];
}

TEST(PlayChapter, ALevelWithoutASceneIsSaidPlainlyAndEndsTheChapterWithExitCodeOne) {
    engine::testing::TempDir dir;
    // The map lists three levels, but 9002 gets no scene. Level9003 has one and must still not be
    // played, since the chapter ends at the gap, which leaves "won 1 of 3".
    const PlayRun run = PlayChapter(dir, -1, Chapter("1-0-495-300,1-1-9001-100,1-2-9002-100,1-3-9003-100", {9001, 9003}));
    EXPECT_EQ(run.code, 1) << run.out;
    const std::vector<std::string> lines = LevelLines(run.out);
    ASSERT_EQ(lines.size(), 4u) << run.out;
    EXPECT_TRUE(lines[1].starts_with("level Level9001: won")) << lines[1];
    EXPECT_EQ(lines[2], "level Level9002: no scene yet");
    EXPECT_TRUE(lines[3].starts_with("chapter 1: won 1 of 3 levels, stars 4, ")) << lines[3];
}

TEST(PlayChapter, LevelsNStopsAfterNAndTheNextRunGoesOnFromTheFirstLevelNotWon) {
    engine::testing::TempDir dir;
    const auto chapter = Chapter(kTwoRooms, {9001, 9002});
    const PlayRun first = PlayChapter(dir, 1, chapter);
    ASSERT_EQ(first.code, 0) << first.out;
    std::vector<std::string> lines = LevelLines(first.out);
    // The home room, one level and the sum: the tutorial does not use up the one level that was
    // asked for.
    ASSERT_EQ(lines.size(), 3u) << first.out;
    EXPECT_TRUE(lines[1].starts_with("level Level9001: won")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("chapter 1: won 1 of 2 levels, stars 4, ")) << lines[2];

    const PlayRun second = PlayChapter(dir, -1, chapter);
    ASSERT_EQ(second.code, 0) << second.out;
    lines = LevelLines(second.out);
    ASSERT_EQ(lines.size(), 2u) << second.out;
    EXPECT_TRUE(lines[0].starts_with("level Level9002: won")) << lines[0];
    // The second run starts with the wallet the first one saved, so its gold cannot be lower.
    EXPECT_GE(GoldOf(lines[0]), GoldOf(LevelLines(first.out)[1]));
    // The two numbers count differently: the levels won include the earlier run's, while the stars
    // are only the 4 earned in this run.
    EXPECT_TRUE(lines[1].starts_with("chapter 1: won 2 of 2 levels, stars 4, ")) << lines[1];

    const PlayRun third = PlayChapter(dir, -1, chapter);
    EXPECT_EQ(third.code, 0) << third.out;
    EXPECT_EQ(LevelLines(third.out).size(), 1u) << "nothing left to play: " << third.out;
}

// The home room, then `levels` levels, each a test room: level N is Level<9000 + N>.
std::function<void()> TestRoomChapter(int32_t levels) {
    // For two levels this builds the same text as kTwoRooms. The home room stays out of `rooms`,
    // because its scene Level495 is part of the game and needs no test room.
    std::string map = "1-0-495-300";
    std::vector<int32_t> rooms;
    for (int32_t level = 1; level <= levels; ++level) {
        rooms.push_back(9000 + level);
        map += ",1-" + std::to_string(level) + "-" + std::to_string(9000 + level) + "-100";
    }
    return Chapter(std::move(map), std::move(rooms));
}

TEST(PlayChapter, AListLongerThanTheHomeScreensScrollTargetsIsPlayedToItsLastLevel) {
    // The home screen scrolls to at most the 19th open level; the player drags the list for the rest.
    constexpr int32_t kLevels = 22;
    engine::testing::TempDir dir;
    const PlayRun run = PlayChapter(dir, -1, TestRoomChapter(kLevels));
    ASSERT_EQ(run.code, 0) << run.err << run.out;
    const std::vector<std::string> lines = LevelLines(run.out);
    // 22 levels, the home room and the sum make 24 lines, so lines[level] below is the line of
    // that very level. The sum's 88 stars are 22 times 4.
    ASSERT_EQ(lines.size(), kLevels + 2u) << run.out;
    for (int32_t level = 1; level <= kLevels; ++level)
        EXPECT_TRUE(lines[level].starts_with("level Level" + std::to_string(9000 + level) + ": won, "))
            << lines[level];
    EXPECT_TRUE(lines.back().starts_with("chapter 1: won 22 of 22 levels, stars 88, ")) << lines.back();
}

// A run that stops after any level starts the next one from the home screen's list, which the
// player drags until the level's cell is in view; each drag must settle on the cell, not fling
// past it.
TEST(PlayChapter, ARunStoppedAfterAnyLevelStartsTheNextFromTheList) {
    constexpr int32_t kLevels = 20;
    const auto chapter = TestRoomChapter(kLevels);
    for (const int played : {3, 7, 10, 13, 17}) {
        SCOPED_TRACE(played);
        engine::testing::TempDir dir;
        // Plays the first `played` levels and saves them. The next run must begin with the one
        // after: with 3 played, that is Level9004, or 9001 + 3.
        ASSERT_EQ(PlayChapter(dir, played, chapter).code, 0);
        const PlayRun next = PlayChapter(dir, 1, chapter);
        EXPECT_EQ(next.err, "");
        const std::vector<std::string> lines = LevelLines(next.out);
        ASSERT_FALSE(lines.empty()) << next.out;
        // The tutorial was passed in the first run, so index 0 is already the chapter level here
        // and not the home room.
        EXPECT_TRUE(lines[0].starts_with("level Level" + std::to_string(9001 + played) + ": won, ")) << next.out;
    }
}

// Real time differs from run to run, so "in 3.4 s wall" becomes "in - s wall". The game time in
// front of it stays in the comparison.
std::string WithoutWallTime(const std::string& out) {
    return std::regex_replace(out, std::regex(" in [0-9.]+ s wall"), " in - s wall");
}

// The same seed with two fresh folders, so neither run can go on from the other's save.
TEST(PlayChapter, OneSeedPlaysTheSameChapterTwice) {
    engine::testing::TempDir first, second;
    const auto chapter = Chapter(kTwoRooms, {9001, 9002});
    const PlayRun a = PlayChapter(first, -1, chapter, 7);
    const PlayRun b = PlayChapter(second, -1, chapter, 7);
    ASSERT_EQ(a.code, 0) << a.out;
    EXPECT_EQ(WithoutWallTime(a.out), WithoutWallTime(b.out));
}

}  // namespace
}  // namespace game
