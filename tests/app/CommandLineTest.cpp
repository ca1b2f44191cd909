/*
 * Drives RunCommandLine inside the test process with made-up arguments and checks the exit code
 * and the exact text of both streams. CallAs builds the argument array and collects what the
 * command writes into a Result, and Call does the same under the plain program name. Refused input
 * must give exit code 2 and a single line starting with "roomsort: ". The shot command's messages
 * reach the process's own stderr, so those tests capture that stream as well.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "app/ShotCommand.h"
#include "app/Version.h"
#include "content/RegisterAll.h"
#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/render/Png.h"
#include "engine/scene/SceneSystem.h"
#include "engine/testing/TempDir.h"

namespace game {
namespace {

struct Result {
    int code;
    std::string out;
    std::string err;
};

// The program name goes in front as argv[0]. The pointers refer into the strings of `args`, so the
// vector must not change between filling argv and the end of RunCommandLine.
Result CallAs(const std::string& program, std::vector<std::string> args) {
    args.insert(args.begin(), program);
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    std::ostringstream out, err;
    const int code = RunCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    return {code, out.str(), err.str()};
}

Result Call(std::vector<std::string> args) { return CallAs("roomsort", std::move(args)); }

// Counts newlines, so a last line without one is not counted: "a\nb" gives 1.
size_t Lines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

TEST(CommandLine, ABadOptionOrCommandIsOneLineAndExitCodeTwo) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"play", "--bogus"},
             {"fly"},
             {"play", "--seed", "many"},
             {"shot", "--out", "x.png"},
             {"window", "--size", "12x12"},
             {"window", "--seed", "3"},
             {"--seed", "3", "window"}}) {
        const Result result = Call(args);
        EXPECT_EQ(result.code, 2) << args.back();
        EXPECT_EQ(Lines(result.err), 1u) << result.err;
        // rfind with position 0 can match only at the very start, which makes it a prefix test.
        EXPECT_EQ(result.err.rfind("roomsort: ", 0), 0u) << result.err;
    }
}

TEST(CommandLine, HelpIsNoError) {
    const Result result = Call({"--help"});
    EXPECT_EQ(result.code, 0);
    EXPECT_NE(result.out.find("play"), std::string::npos);
    EXPECT_NE(result.out.find("window"), std::string::npos);
}

// Started under a full path, the help must still show the last part of that path alone, and the
// folder must appear nowhere in it.
TEST(CommandLine, TheUsageNamesTheCommandNotThePathItWasStartedBy) {
    const Result result = CallAs("/opt/games/build/app/roomsort", {"--help"});
    EXPECT_EQ(result.code, 0);
    EXPECT_NE(result.out.find("Usage: roomsort [OPTIONS]"), std::string::npos) << result.out;
    EXPECT_EQ(result.out.find("/opt/games"), std::string::npos) << result.out;
}

TEST(CommandLine, VersionPrintsTheBuildsVersion) {
    const Result result = Call({"--version"});
    EXPECT_EQ(result.code, 0);
    EXPECT_EQ(result.out, std::string("roomsort ") + kVersion + "\n");
}

// Each of these stops before the game starts, so none of them plays.
TEST(CommandLine, PlaysOptionsWorkWithOrWithoutTheWordPlay) {
    engine::testing::TempDir dir;
    // A plain file stands where the data folder should be, so the run is refused while it is
    // preparing the folder.
    const std::string file = (dir.Path() / "taken").string();
    std::ofstream(file) << "x";
    const struct {
        std::vector<std::string> args;
        std::string line;
    } cases[] = {
        {{"--data", file}, "roomsort: cannot use data folder '" + file + "': "},
        {{"play", "--data", file}, "roomsort: cannot use data folder '" + file + "': "},
        {{"--scene", "Nowhere"},
         "roomsort: unknown scene 'Nowhere' (the scenes are Loading, Menu, Level, Level495, LevelTest, "
         "LevelZarimTest, LanguageNames, Level506, Level501, Level535, Level539, Level422, Level532, Level544, Level503, "
         "Level494, Level502, Level504, Level505, Level493)\n"},
        {{"--levels", "-1"}, "roomsort: --levels: must be 0 or more\n"},
        {{"play", "--levels", "-3"}, "roomsort: --levels: must be 0 or more\n"},
        {{"--levels", "some"}, "roomsort: --levels: must be a number of levels or all\n"},
        {{"--levels", "2x"}, "roomsort: --levels: must be a number of levels or all\n"},
        {{"--seed", "4", "shot", "--scene", "Menu", "--out", "x.png"},
         "roomsort: --seed is an option of play, not of shot\n"},
    };
    // Each expected line is matched as a prefix, because the data folder messages go on after the
    // colon with a reason that the test leaves open. The line count makes sure that nothing
    // follows that one line.
    for (const auto& c : cases) {
        const Result result = Call(c.args);
        EXPECT_EQ(result.code, 2) << c.args.front();
        EXPECT_EQ(Lines(result.err), 1u) << result.err;
        EXPECT_EQ(result.err.rfind(c.line, 0), 0u) << result.err;
        EXPECT_TRUE(result.out.empty());
    }
}

// The file type is judged by the name's ending, whatever its case: shot.jpg is refused and leaves
// no file, while shot.PNG is written and can be read back as a PNG.
TEST(CommandLine, AShotMustBeWrittenAsPng) {
    engine::testing::TempDir dir;
    const std::string jpeg = (dir.Path() / "shot.jpg").string();
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Call({"shot", "--scene", "ShotTest", "--out", jpeg}).code, 2);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "roomsort: --out must name a .png file, not '" + jpeg + "'\n");
    EXPECT_FALSE(std::filesystem::exists(jpeg));
    const std::string upper = (dir.Path() / "shot.PNG").string();
    EXPECT_EQ(Call({"shot", "--scene", "ShotTest", "--out", upper}).code, 0);
    EXPECT_TRUE(engine::ReadPng(upper).has_value());
}

TEST(CommandLine, AShotOfAnUnknownSceneListsTheRegisteredScenes) {
    engine::testing::TempDir dir;
    ::testing::internal::CaptureStderr();
    // RunShot is called directly, because the command line offers no way to register an extra
    // scene. AddedLater must appear in the message, which shows that the list comes from the
    // scenes registered for this run and not from a fixed text.
    const int code = RunShot("Nowhere", (dir.Path() / "x.png").string(), [](engine::App& app) {
        content::RegisterAll(app);
        app.scenes().Register("AddedLater", app.scenes().BuildCount(), [] {});
    });
    EXPECT_EQ(code, 2);
    EXPECT_EQ(
        ::testing::internal::GetCapturedStderr(),
        "roomsort: unknown scene 'Nowhere' (the scenes are Loading, Menu, Level, Level495, LevelTest, LevelZarimTest, "
        "LanguageNames, Level506, Level501, Level535, Level539, Level422, Level532, Level544, Level503, "
        "Level494, Level502, Level504, Level505, Level493, AddedLater, ShotTest)\n");
}

// The quiet run comes first and must leave stderr empty; the second adds --verbose and must show
// the game's log there.
TEST(CommandLine, AShotKeepsTheGamesLogOffTheTerminalUnlessVerbose) {
    engine::testing::TempDir dir;
    const std::string out = (dir.Path() / "menu.png").string();
    for (const bool verbose : {false, true}) {
        ::testing::internal::CaptureStderr();
        std::vector<std::string> args{"shot", "--scene", "Menu", "--out", out};
        if (verbose) args.emplace_back("--verbose");
        EXPECT_EQ(Call(args).code, 0);
        const std::string err = ::testing::internal::GetCapturedStderr();
        // Comparing "found" with `verbose` covers both rounds: the log line must be present when
        // asked for and absent otherwise.
        EXPECT_EQ(err.find("release asset: 0\n") != std::string::npos, verbose) << err;
        if (!verbose) EXPECT_EQ(err, "");
    }
    EXPECT_EQ(engine::Log::StderrLevel(), engine::LogLevel::Info) << "the level is put back";
}

// The parameter is the name of the scene to shoot, so each scene is reported as a test of its own.
class ShotOfEveryScene : public ::testing::TestWithParam<const char*> {};

TEST_P(ShotOfEveryScene, WritesAFrameOfTheScreensSize) {
    engine::testing::TempDir dir;
    const std::string out = (dir.Path() / "shot.png").string();
    const Result result = Call({"shot", "--scene", GetParam(), "--out", out});
    // A failed command ends the test here and shows its error text, before the missing picture
    // would hide the cause.
    ASSERT_EQ(result.code, 0) << result.err;
    const auto image = engine::ReadPng(out);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->width(), 1080);
    EXPECT_EQ(image->height(), 1920);
}

INSTANTIATE_TEST_SUITE_P(ContentScenes, ShotOfEveryScene,
                         ::testing::Values("Loading", "Menu", "Level", "Level495", "LevelTest", "ShotTest"));

TEST(CommandLine, AShotOfAnUnknownSceneIsExitCodeTwo) {
    engine::testing::TempDir dir;
    EXPECT_EQ(Call({"shot", "--scene", "Nowhere", "--out", (dir.Path() / "x.png").string()}).code, 2);
}

}  // namespace
}  // namespace game
