/*
 * Fixes the exact results of the random helpers: weighted picks, index shuffles, jittered grid
 * points and values spread by index. Random::Script queues the numbers that the next draws return,
 * so a test can follow a known sequence to a known answer. The number and order of draws thus
 * become part of what is checked, and reordering them in a helper can break these tests even if
 * its distribution stays the same.
 */
#include "toolkit/random/RandomUtility.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/testing/World.h"

namespace game {
namespace {

using engine::Random;
using namespace RandomUtility;

struct RandomFixture : ::testing::Test {
    engine::testing::World world;
    ~RandomFixture() override { Random::ClearScript(); }
};

TEST_F(RandomFixture,
       UnseededWeightedPicksUseTheEnginesFractionAndAFractionOfOneTakesTheLastPositive) {
    struct Case {
        std::vector<float> weights;
        double fraction;
        int32_t expected;
    };
    // The fraction times the total is held against the running sum: for {1, 1, 2}, 0.49 gives
    // 1.96, below the sum of 2 at index 1, while 0.5 gives exactly 2 and moves on to index 2. A
    // fraction of 1 reaches the total itself and falls back to the last positive weight; without a
    // positive weight the result is -1.
    const std::vector<Case> cases{
        {{1, 1, 2}, 0.0, 0}, {{1, 1, 2}, 0.49, 1}, {{1, 1, 2}, 0.5, 2}, {{1, 1, 2}, 1.0, 2},
        {{3, 0}, 1.0, 0},    {{0, 4, 0}, 0.0, 1},  {{0, 0}, 0.5, -1},   {{}, 0.3, -1},
    };
    for (const auto& c : cases) {
        Random::Script({c.fraction});
        EXPECT_EQ(GetWeightedRandomIndex(std::span<const float>(c.weights)), c.expected)
            << c.fraction;
        std::vector<int32_t> ints(c.weights.begin(), c.weights.end());
        Random::Script({c.fraction});
        EXPECT_EQ(GetWeightedRandomIndex(std::span<const int32_t>(ints)), c.expected) << c.fraction;
    }
}

TEST_F(RandomFixture, ThePlainShuffleDrawsOncePerStepButTheLast) {
    // Draws for i = 0, 1, 2 over [i, 4): swap 0↔3, keep 1, swap 2↔3.
    Random::Script({3, 1, 3});
    EXPECT_EQ(GetShuffledIndexArray(4), (std::vector<int32_t>{3, 1, 0, 2}));
    Random::Script({7});
    EXPECT_EQ(GetShuffledIndexArray(1), (std::vector<int32_t>{0})) << "one index: no draw";
    EXPECT_EQ(GetRange(7, 8), 7) << "the scripted 7 is still there";
}

TEST_F(RandomFixture, DisplacementShufflesSortTheDisplacedKeys) {
    // Keys 0 + 1·2, 1 − 1·2, 2 + 0, 3 − 0.5·2: (2, −1, 2, 2) sorted keep equal keys' order.
    Random::Script({1, -1, 0, -0.5});
    EXPECT_EQ(GetDisplacementalShuffledIndexArray(4, 2), (std::vector<int32_t>{1, 0, 2, 3}));
    // Below 0.5 no key can pass a neighbour, whatever the draws.
    Random::Script({1, -1, 1, -1, 1});
    // Pushed towards each other, keys 0 and 1 reach 0.49 and 0.51 and are still in order.
    EXPECT_EQ(GetDisplacementalShuffledIndexArray(5, 0.49f), (std::vector<int32_t>{0, 1, 2, 3, 4}));
    EXPECT_EQ(GetDisplacementalShuffledIndexArray(6, 0), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));

    // The Perlin form draws nothing and repeats itself.
    const Random::State before = Random::GetState();
    const auto noisy = GetDisplacementalShuffledIndexArray(12, 6, 0.37f);
    EXPECT_EQ(Random::GetState(), before);
    EXPECT_EQ(noisy, GetDisplacementalShuffledIndexArray(12, 6, 0.37f));
    // Rebuilds the keys with the helper's formula, so a change to the noise coordinates there has
    // to be repeated here.
    std::vector<float> keys;
    for (int i = 0; i < 12; ++i)
        keys.push_back(static_cast<float>(i) + engine::Mathf::PerlinNoise(i * 0.37f, 0.13f) * 6);
    for (size_t i = 1; i < noisy.size(); ++i)
        EXPECT_LE(keys[static_cast<size_t>(noisy[i - 1])], keys[static_cast<size_t>(noisy[i])]);
    EXPECT_EQ(GetDisplacementalShuffledIndexArray(5, 0, 0.37f),
              (std::vector<int32_t>{0, 1, 2, 3, 4}));
}

TEST_F(RandomFixture, JitteredGridPointsVisitShuffledCellsAndStayInThem) {
    // A 2 × 2 grid: cell order 1, 0, 2, 3 (draws 1, 1, 2), then x and y jitter per point.
    Random::Script({1, 1, 2, 1, -1, 0, 0, -0.5, 0.5});
    const auto points = GetRandomPositionsInDividedAreaNormalized({2, 2}, {1, 1}, 3);
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0],
              engine::Vector2(1.0f, 0.0f));  // cell 1: column 1, row 0, at its outer corner
    EXPECT_EQ(points[1], engine::Vector2(0.25f, 0.25f));  // cell 0 at its centre
    // Cell 2 is column 0, row 1, with its centre at (0.25, 0.75). Half a cell is 0.25, so the
    // jitter of -0.5 and 0.5 shifts x by -0.125 and y by 0.125.
    EXPECT_EQ(points[2], engine::Vector2(0.125f, 0.875f));

    // More points than cells reuse the cells in the same order; no randomness means centres.
    const auto centres = GetRandomPositionsInDividedArea({10, 20, 4, 2}, {2, 1}, {0, 0}, 4);
    ASSERT_EQ(centres.size(), 4u);
    EXPECT_EQ(centres[0], centres[2]);
    EXPECT_EQ(centres[1], centres[3]);
    // The cell order is unscripted here, so the two centres, 10 + 1 and 10 + 3, are compared as a
    // set.
    const std::set<float> xs{centres[0].x, centres[1].x};
    EXPECT_EQ(xs, (std::set<float>{11, 13}));
    EXPECT_FLOAT_EQ(centres[0].y, 21);
    // A grid with no columns has no cell to put a point in, yet asking for zero points is still
    // accepted.
    EXPECT_THROW((void)GetRandomPositionsInDividedAreaNormalized({0, 3}, {0, 0}, 1),
                 std::invalid_argument);
    EXPECT_TRUE(GetRandomPositionsInDividedAreaNormalized({0, 3}, {0, 0}, 0).empty());
}

TEST_F(RandomFixture, ValuesSpreadByIndex) {
    Random::Script({0.5, -0.5, 0, 0.25});
    // Progress is (index + 0.5 + draw * randomness) / count, here 2 / 4 = 0.5; the calls below
    // scale it to their range.
    EXPECT_FLOAT_EQ(GetRandomProgressNormByIndex(1, 4, 1), (1 + 0.5f + 0.5f) / 4);
    EXPECT_FLOAT_EQ(GetRandomValueInsideRangeByIndex(0, 2, 10, 20, 1), 10);
    EXPECT_FLOAT_EQ(GetRandomValueInsideRangeByIndex(1, 2, engine::Vector2{0, 8}, 1), 6);
    // Angles are centred on zero: progress 1 minus 0.5, times 90, gives 45.
    EXPECT_FLOAT_EQ(GetRandomAngleInsideRangeByIndex(1, 2, 90, 2), (0.75f + 0.25f - 0.5f) * 90);
}

TEST_F(RandomFixture, VariantsReachBothEnds) {
    std::set<int32_t> ints;
    // Both bounds are included, so five values are possible and 400 draws practically cannot miss
    // one.
    for (int i = 0; i < 400; ++i) ints.insert(GetRandomWithVariant(10, 2));
    EXPECT_EQ(ints, (std::set<int32_t>{8, 9, 10, 11, 12}));
    Random::Script({-1.5, 1.5});
    EXPECT_FLOAT_EQ(GetRandomWithVariant(3.0f, 1.5f), 1.5f);
    EXPECT_FLOAT_EQ(GetRandomWithVariant(3.0f, 1.5f), 4.5f);
    Random::Script({-2147483648.0});
    EXPECT_EQ(GetRandomInt(), INT32_MIN);
}

}  // namespace
}  // namespace game
