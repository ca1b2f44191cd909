/*
 * Checks the angle helpers and the helpers for chances, picks and progress through ranges. The
 * angle checks use fixed input. The random helpers run inside a test world and are either repeated
 * many times against a rule that must hold for each draw, or fed scripted draws so that the exact
 * picks are known. Lookups by position return -1 past the last range.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/math/Random.h"
#include "engine/testing/World.h"
#include "foundation/util/OrvAngleUtils.h"
#include "foundation/util/OrvChanceUtils.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;

TEST(OrvAngles, ClampAngleAllowsOneTurn) {
    struct Case {
        float angle, min, max, expected;
    };
    // An angle above 180 is first brought down by one turn: 270 becomes -90, and 200 becomes -160,
    // which is then clamped to -90. Exactly 180 is not turned and clamps to 90.
    const Case cases[] = {{270, -90, 90, -90}, {100, 10, 90, 90}, {5, 10, 90, 10},   {50, 10, 90, 50},
                          {-30, -90, 90, -30}, {200, -90, 90, -90}, {120, 0, 90, 90}, {180, -90, 90, 90}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.angle << " in [" << c.min << ", " << c.max << "]");
        EXPECT_FLOAT_EQ(OrvAngleUtils::ClampAngle(c.angle, c.min, c.max), c.expected);
    }
}

TEST(OrvAngles, DirectionsAndArcs) {
    EXPECT_FLOAT_EQ(OrvAngleUtils::FullAngleTo360(-90), 270);
    EXPECT_FLOAT_EQ(OrvAngleUtils::FullAngleTo360(725), 5);
    // The two full turns differ: -360 gives 360, while 360 gives 0, so both ends of the range can
    // occur.
    EXPECT_FLOAT_EQ(OrvAngleUtils::FullAngleTo360(-360), 360);
    EXPECT_FLOAT_EQ(OrvAngleUtils::FullAngleTo360(360), 0);
    EXPECT_FLOAT_EQ(OrvAngleUtils::FullAngleTo360(45), 45);
    // The direction runs from the second point to the first, with up as 0 and counter-clockwise
    // positive, so right is -90. Depth is ignored, as the next case shows.
    EXPECT_FLOAT_EQ(OrvAngleUtils::Get2DRotationToward({3, 0, 0}, {0, 0, 0}), -90);
    EXPECT_FLOAT_EQ(OrvAngleUtils::Get2DRotationToward({0, 2, 5}, {0, 0, 0}), 0);
    EXPECT_FLOAT_EQ(OrvAngleUtils::Get2DRotationToward({-1, 0, 0}, {0, 0, 0}), 90);
    const Vector3 arc = OrvAngleUtils::PointOnArc(2, 90);
    EXPECT_NEAR(arc.x, 2, 1e-5f);
    EXPECT_NEAR(arc.y, 0, 1e-5f);
    EXPECT_NEAR(OrvAngleUtils::GetRotationFromDirection2D({1, 0}).eulerAngles().y, 90, 1e-3f);

    // Both points lie 0.5 from the first point, at right angles to the line; the one to the right
    // of the travel direction comes first.
    const auto along = OrvAngleUtils::CalcPerpendicularPoints2D({1, 1, 0}, {3, 1, 0}, 0.5f);
    EXPECT_EQ(along[0], (Vector3{1, 0.5f, 0}));
    EXPECT_EQ(along[1], (Vector3{1, 1.5f, 0}));
    // Equal points have no direction, so both results fall on the point itself.
    const auto zero = OrvAngleUtils::CalcPerpendicularPoints2D({1, 1, 0}, {1, 1, 0});
    EXPECT_EQ(zero[0], (Vector3{1, 1, 0}));
    EXPECT_EQ(zero[1], (Vector3{1, 1, 0}));
    EXPECT_FLOAT_EQ(OrvAngleUtils::NormalizeFloat(5, 0, 10), 0.5f);
    EXPECT_FLOAT_EQ(OrvAngleUtils::AddResist(0.2f, 0.3f), 0.5f);
}

TEST(OrvChances, WeightedAndEqualPicks) {
    engine::testing::World world;
    for (int i = 0; i < 100; ++i) EXPECT_EQ(OrvChanceUtils::RollChance({0, 1, 0}), 1);
    // Weights add up from the left and each upper bound belongs to its entry: 0.5 finds the first,
    // 1.0 the second, and 1.5 lies beyond the total.
    EXPECT_EQ(OrvChanceUtils::FindChance(1.0f, {0.5f, 0.5f}), 1);
    EXPECT_EQ(OrvChanceUtils::FindChance(0.5f, {0.5f, 0.5f}), 0);
    EXPECT_EQ(OrvChanceUtils::FindChance(1.5f, {0.5f, 0.5f}), -1);
    std::set<int> seen;
    for (int i = 0; i < 100; ++i) seen.insert(OrvChanceUtils::RollEqualChance(3));
    EXPECT_EQ(seen, (std::set<int>{0, 1, 2}));
    for (int i = 0; i < 100; ++i) {
        // The signs of the bounds are dropped: the size lies between 2 and 3, and the result may
        // have either sign.
        const float v = OrvChanceUtils::GetRandomPosOrNeg(-2, 3);
        EXPECT_TRUE((v >= 2 && v <= 3) || (v >= -3 && v <= -2)) << v;
    }
    for (int i = 0; i < 20; ++i)
        EXPECT_NEAR((OrvChanceUtils::GetRandomPointOnCircle({1, 1}, 2) - Vector2{1, 1}).magnitude(), 2, 1e-4f);
}

TEST(OrvChances, IndexesAndGridPoints) {
    engine::testing::World world;
    // Asking for five out of three gives each index once. Their order is random, hence the sort.
    std::vector<int32_t> three = OrvChanceUtils::GetRandomIndexes(3, 5);
    std::sort(three.begin(), three.end());
    EXPECT_EQ(three, (std::vector<int32_t>{0, 1, 2}));
    engine::Random::Script({2, 0});
    EXPECT_EQ(OrvChanceUtils::GetRandomIndexes(4, 2), (std::vector<int32_t>{2, 0}));

    EXPECT_EQ(OrvChanceUtils::GetRandomPointsInGrid(1, 1, 1), std::vector<Vector2>{Vector2(0, 0)});
    engine::Random::Script({3, 0});
    // Four by two units over two by two cells makes each cell 2 wide and 1 high, centred on the
    // origin, so cell 0 has its centre at (-1, -0.5).
    const auto points = OrvChanceUtils::GetRandomPointsInGrid(2, 2, 2, 4, 2);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_EQ(points[0], (Vector2{1, 0.5f})) << "cell 3: column 1, row 1 (rows grow upward)";
    EXPECT_EQ(points[1], (Vector2{-1, -0.5f}));
    // With more points than cells, the surplus points repeat a cell and the requested count is
    // still met.
    const auto extra = OrvChanceUtils::GetRandomPointsInGrid(3, 1, 1);
    EXPECT_EQ(extra, (std::vector<Vector2>{{0, 0}, {0, 0}, {0, 0}}));
}

TEST(OrvChances, RangesAndProgress) {
    EXPECT_EQ(OrvChanceUtils::GetArrayFromRange(3, 5), (std::vector<int32_t>{3, 4, 5, 6, 7}));
    // Lengths 3 and 2 cover positions 0 to 2 and 3 to 4, so 5 is already outside.
    EXPECT_EQ(OrvChanceUtils::GetIndexInLengths({3, 2}, 3), 1);
    EXPECT_EQ(OrvChanceUtils::GetIndexInLengths({3, 2}, 2), 0);
    EXPECT_EQ(OrvChanceUtils::GetIndexInLengths({3, 2}, 5), -1);
    // The whole part is the range index and the rest the progress in it: 11 gives 1 + 1/10. A
    // target on an upper end stays in that range with progress 0, so 10 gives 0 and 20 gives 1.
    const std::pair<int, float> ranges[] = {{5, 0.5f}, {10, 0.f}, {11, 1.1f}, {20, 1.f}, {0, 0.f}, {21, -1.f}};
    for (const auto& [target, expected] : ranges)
        EXPECT_FLOAT_EQ(OrvChanceUtils::GetProgressInRanges({10, 10}, target), expected) << target;
    // Here the numbers are running totals, so the second range spans 10 to 30 and 20 is halfway
    // through it.
    const std::pair<int, float> totals[] = {{20, 1.5f}, {10, 0.f}, {5, 0.5f}, {31, -1.f}};
    for (const auto& [target, expected] : totals)
        EXPECT_FLOAT_EQ(OrvChanceUtils::GetProgressInTotals({10, 30}, target), expected) << target;
    EXPECT_FLOAT_EQ(OrvChanceUtils::GetProgressInTotals({10, 10}, 10), 0.f);
}

}  // namespace
}  // namespace game
