#include "engine/text/Bidi.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

TEST(Bidi, RunsAreReversedFromTheHighestLevelDownToTheLowestOdd) {
    const struct {
        std::vector<uint8_t> levels;
        std::vector<uint32_t> order;
    } cases[] = {
        {{}, {}},
        {{0, 0, 0}, {0, 1, 2}},
        {{1, 1, 1}, {2, 1, 0}},
        {{0, 1, 1, 0}, {0, 2, 1, 3}},              // a right-to-left phrase in a left-to-right line
        {{1, 2, 2, 1}, {3, 1, 2, 0}},              // numbers inside right-to-left text keep order
        {{0, 1, 2, 1, 0}, {0, 3, 2, 1, 4}},
        {{2, 2, 0, 1}, {0, 1, 2, 3}},              // an even run alone is not turned
    };
    for (const auto& c : cases) {
        std::vector<uint32_t> order{99};
        VisualRunOrder(c.levels, order);
        EXPECT_EQ(order, c.order) << ::testing::PrintToString(c.levels);
    }
}

TEST(Bidi, LevelsFollowTheFirstStrongCharacter) {
    const auto levels = [](std::vector<uint32_t> text, bool& any) {
        std::vector<uint8_t> out(text.size(), 7);
        any = ResolveBidiLevels(text, out);
        return out;
    };
    bool any = true;
    EXPECT_EQ(levels({U'a', U' ', U'1'}, any), (std::vector<uint8_t>{0, 0, 0}));
    EXPECT_FALSE(any);
    // Arabic letters, a space, digits: the digits stand at an even level inside the Arabic.
    EXPECT_EQ(levels({0x0639, 0x0631, U' ', U'1', U'2'}, any), (std::vector<uint8_t>{1, 1, 1, 2, 2}));
    EXPECT_TRUE(any);
    // A Latin word first makes the paragraph left to right; the Arabic word inside is odd.
    EXPECT_EQ(levels({U'a', U' ', 0x0639, 0x0631}, any), (std::vector<uint8_t>{0, 0, 1, 1}));
    EXPECT_TRUE(any);
}

}  // namespace
}  // namespace engine
