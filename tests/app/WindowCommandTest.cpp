/*
 * Checks the window command's early exits and its size parser, none of which needs a window to
 * open. A table of texts drives the parser test, while the command tests go through a helper that
 * gives RunWindow string streams and returns what it wrote with its exit code. Both refusals must
 * give code 2 and exactly one line of error.
 */
#include "app/WindowCommand.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>

#include "engine/testing/ScopedEnv.h"
#include "engine/testing/TempDir.h"

namespace game {
namespace {

struct SizeCase {
    const char* text;
    bool valid;
    int width, height;
};

class WindowSize : public ::testing::TestWithParam<SizeCase> {};

TEST_P(WindowSize, IsWidthByHeightInPixels) {
    const SizeCase& c = GetParam();
    // No accepted size contains -1, so finding it afterwards shows that a refused text left both
    // outputs untouched.
    int width = -1, height = -1;
    EXPECT_EQ(ParseWindowSize(c.text, width, height), c.valid);
    EXPECT_EQ(width, c.valid ? c.width : -1);
    EXPECT_EQ(height, c.valid ? c.height : -1);
}

// Each side runs from 16 to 16384, so 15 and 16385 fall just outside. The other refusals cover
// missing or extra parts, signs, spaces, fractions, a leading zero, a capital X and a number too
// large for a 32-bit int.
INSTANTIATE_TEST_SUITE_P(Texts, WindowSize,
                         ::testing::Values(SizeCase{"540x960", true, 540, 960}, SizeCase{"16x16384", true, 16, 16384},
                                           SizeCase{"1920x1080", true, 1920, 1080}, SizeCase{"", false},
                                           SizeCase{"540", false}, SizeCase{"x960", false}, SizeCase{"540x", false},
                                           SizeCase{"15x960", false}, SizeCase{"540x16385", false},
                                           SizeCase{"0540x960", false}, SizeCase{"-540x960", false},
                                           SizeCase{"+540x960", false}, SizeCase{"540X960", false},
                                           SizeCase{"540x960x2", false}, SizeCase{" 540x960", false},
                                           SizeCase{"540.5x960", false}, SizeCase{"99999999999x960", false}));

struct WindowRun {
    int code;
    std::string out, err;
};

WindowRun Window(const WindowOptions& options) {
    std::ostringstream out, err;
    const int code = RunWindow(options, out, err);
    return {code, out.str(), err.str()};
}

// Counts newlines, so a message without a final one would come out as 0 lines.
size_t Lines(const std::string& text) { return static_cast<size_t>(std::count(text.begin(), text.end(), '\n')); }

TEST(WindowCommand, WithoutADisplayItSaysSoOnOneLineAndTouchesNothing) {
    const engine::testing::ScopedEnv x11("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr);
    engine::testing::TempDir dir;
    WindowOptions options;
    options.dataFolder = (dir.Path() / "data").string();
    // A DISPLAY that is unset and one that is empty must both count as no display. The cast gives
    // both list entries one type, which the loop needs to deduce the list.
    for (const char* empty : {static_cast<const char*>(nullptr), ""}) {
        const engine::testing::ScopedEnv blank("DISPLAY", empty);
        const WindowRun run = Window(options);
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(Lines(run.err), 1u) << run.err;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // check.
        EXPECT_EQ(run.err.rfind("roomsort: there is no display", 0), 0u) << run.err;
        EXPECT_FALSE(std::filesystem::exists(options.dataFolder));
    }
}

// The display variables are left as they are here, so on a machine without a display the complaint
// about the scene must still come first.
TEST(WindowCommand, AScenePlayCannotPlayIsRefusedBeforeTheWindowOpens) {
    for (const char* scene : {"NoSuchRoom", "Level"}) {
        WindowOptions options;
        options.scene = scene;
        const WindowRun run = Window(options);
        EXPECT_EQ(run.code, 2);
        EXPECT_EQ(Lines(run.err), 1u) << run.err;
        EXPECT_NE(run.err.find(scene), std::string::npos) << run.err;
        EXPECT_NE(run.err.find("LevelZarimTest"), std::string::npos) << run.err;
    }
}

}  // namespace
}  // namespace game
