/*
 * Checks the arithmetic that places a 1080 x 1920 screen inside a window of another shape. Fit
 * computes the picture's rectangle, ToScreen turns a window pixel into a screen point, and
 * ToWindow goes back. Contains and ToScreenClamped deal with pixels on the bars. No engine world
 * is needed.
 */
#include "desktop/Letterbox.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace desktop {
namespace {

struct FitCase {
    int windowWidth, windowHeight;
    Letterbox expected;  // of the 1080 x 1920 screen
};

class LetterboxFit : public ::testing::TestWithParam<FitCase> {};

// In an 800 x 600 window the height fills: the width is 600 * 1080 / 1920 = 337.5, rounded to 338,
// and the left bar is (800 - 338) / 2 = 231. An odd remainder is rounded down, as in 600 x 1400,
// where 333 / 2 gives 166. Empty or negative windows still give a picture of 1 x 1.
TEST_P(LetterboxFit, FillsOneSideAndCentresTheOther) {
    const FitCase& c = GetParam();
    EXPECT_EQ(Letterbox::Fit(1080, 1920, c.windowWidth, c.windowHeight), c.expected);
}

// Same aspect: no bar; wider: bars left and right; taller: bars above and below.
INSTANTIATE_TEST_SUITE_P(Windows, LetterboxFit,
                         ::testing::Values(FitCase{540, 960, {1080, 1920, 0, 0, 540, 960}},
                                           FitCase{1080, 1920, {1080, 1920, 0, 0, 1080, 1920}},
                                           FitCase{800, 600, {1080, 1920, 231, 0, 338, 600}},
                                           FitCase{600, 1400, {1080, 1920, 0, 166, 600, 1067}},
                                           FitCase{541, 960, {1080, 1920, 0, 0, 540, 960}},
                                           FitCase{0, -5, {1080, 1920, 0, 0, 1, 1}}));

TEST(Letterbox, APixelMapsToTheScreenPointUnderItsCentre) {
    const Letterbox box = Letterbox::Fit(1080, 1920, 540, 960);
    // Window rows count from the top, screen rows from the bottom; a window pixel is two screen
    // pixels wide.
    EXPECT_EQ(box.ToScreen(0, 0), engine::Vector2(1, 1919));
    // The centre of column 539 is 539.5 * 2 = 1079. Row 959 lies 959.5 * 2 = 1919 below the top,
    // which is 1 above the bottom.
    EXPECT_EQ(box.ToScreen(539, 959), engine::Vector2(1079, 1));
    EXPECT_EQ(box.ToScreen(270, 480), engine::Vector2(541, 959));

    const Letterbox wide = Letterbox::Fit(1080, 1920, 800, 600);
    EXPECT_EQ(wide.ToScreen(231, 599), engine::Vector2(0.5f * 1080 / 338, 0.5f * 1920 / 600));
}

TEST(Letterbox, EveryPixelOfThePictureComesBackFromItsScreenPoint) {
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{540, 960}, {800, 600}, {600, 1400}, {333, 777}}) {
        const Letterbox box = Letterbox::Fit(1080, 1920, w, h);
        // Misses are counted so that a broken mapping gives one failure per window size and not
        // one per pixel.
        int wrong = 0;
        for (int y = box.y; y < box.y + box.height; ++y)
            for (int x = box.x; x < box.x + box.width; ++x) {
                int backX = -1, backY = -1;
                box.ToWindow(box.ToScreen(x, y), backX, backY);
                wrong += backX != x || backY != y;
            }
        EXPECT_EQ(wrong, 0) << w << "x" << h;
    }
}

TEST(Letterbox, BarsAreNotThePictureAndAFingerPastTheEdgeStaysOnIt) {
    const Letterbox box = Letterbox::Fit(1080, 1920, 800, 600);
    // The picture covers columns 231 to 568, since 231 + 338 = 569 is the first column of the
    // right bar.
    EXPECT_FALSE(box.Contains(230, 300));
    EXPECT_TRUE(box.Contains(231, 300));
    EXPECT_TRUE(box.Contains(568, 300));
    EXPECT_FALSE(box.Contains(569, 300));
    EXPECT_FALSE(box.Contains(300, 600));
    EXPECT_LT(box.ToScreen(10, 300).x, 0);
    EXPECT_EQ(box.ToScreenClamped(10, 300).x, 0);
    EXPECT_EQ(box.ToScreenClamped(790, -20), engine::Vector2(1080, 1920));

    int x = 0, y = 0;
    // ToWindow clamps as well: the right edge 1080 would land on column 569 and is held at 568,
    // and the bottom edge is held at row 599.
    box.ToWindow({-100, 5000}, x, y);
    EXPECT_EQ(x, 231);
    EXPECT_EQ(y, 0);
    box.ToWindow({1080, 0}, x, y);
    EXPECT_EQ(x, 568);
    EXPECT_EQ(y, 599);
}

}  // namespace
}  // namespace desktop
