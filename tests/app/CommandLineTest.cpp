#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/Png.h"
#include "engine/testing/TempDir.h"

namespace game {
namespace {

struct Result {
    int code;
    std::string out;
    std::string err;
};

Result Call(std::vector<std::string> args) {
    args.insert(args.begin(), "roomsort");
    std::vector<const char*> argv;
    for (const std::string& a : args) argv.push_back(a.c_str());
    std::ostringstream out, err;
    const int code = RunCommandLine(static_cast<int>(argv.size()), argv.data(), out, err);
    return {code, out.str(), err.str()};
}

size_t Lines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

TEST(CommandLine, ABadOptionOrCommandIsOneLineAndExitCodeTwo) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"play", "--bogus"}, {"fly"}, {"play", "--seed", "many"}, {"shot", "--out", "x.png"}}) {
        const Result result = Call(args);
        EXPECT_EQ(result.code, 2) << args.back();
        EXPECT_EQ(Lines(result.err), 1u) << result.err;
        EXPECT_EQ(result.err.rfind("roomsort: ", 0), 0u) << result.err;
    }
}

TEST(CommandLine, HelpIsNoError) {
    const Result result = Call({"--help"});
    EXPECT_EQ(result.code, 0);
    EXPECT_NE(result.out.find("play"), std::string::npos);
}

class ShotOfEveryScene : public ::testing::TestWithParam<const char*> {};

TEST_P(ShotOfEveryScene, WritesAFrameOfTheScreensSize) {
    engine::testing::TempDir dir;
    const std::string out = (dir.Path() / "shot.png").string();
    const Result result = Call({"shot", "--scene", GetParam(), "--out", out});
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
