/*
 * Feeds outlines to DecomposeConvex and judges the pieces by their properties, not by where the
 * cuts fall. Pieces must be convex, counter-clockwise, of eight points at most, and together as
 * large as the outline. Area and convexity are computed by two helpers here, so another way of
 * cutting passes as long as these rules hold.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/physics/2d/ConvexDecomposition.h"

namespace engine::test {
namespace {

// The signed area is positive for counter-clockwise pieces. A clockwise piece would subtract from
// the sum and spoil the comparison instead of going unnoticed.
float TotalArea(const std::vector<std::vector<Vector2>>& pieces) {
    float area = 0;
    for (const auto& p : pieces) area += SignedDoubleArea(p) * 0.5f;
    return area;
}

bool IsConvexCounterClockwise(const std::vector<Vector2>& p) {
    for (size_t i = 0; i < p.size(); ++i) {
        const Vector2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
        // The cross product of b - a and c - a is positive for a left turn: (0,0), (1,0), (1,1)
        // gives 1. Zero is refused too, so three points in a line fail. The indices wrap to cover
        // the corners at the end of the list.
        if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) <= 0) return false;
    }
    return true;
}

TEST(ConvexDecomposition, ConvexOutlineStaysOnePieceAndTurnsCounterClockwise) {
    const std::vector<Vector2> clockwise{{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    const auto pieces = DecomposeConvex(clockwise);
    ASSERT_EQ(pieces.size(), 1u);
    EXPECT_EQ(pieces[0].size(), 4u);
    EXPECT_TRUE(IsConvexCounterClockwise(pieces[0]));
}

TEST(ConvexDecomposition, ConcaveOutlinesSplitIntoConvexPiecesOfTheSameArea) {
    const struct {
        const char* name;
        std::vector<Vector2> outline;
        // Zero means that the expected area is taken from the outline itself.
        float area;
    } cases[] = {
        {"L", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 3},
        {"U", {{0, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 5},
        {"star", {{0, 3}, {1, 1}, {3, 1}, {1.5f, -0.5f}, {2, -3}, {0, -1.5f}, {-2, -3}, {-1.5f, -0.5f}, {-3, 1}, {-1, 1}}, 0},
    };
    for (const auto& c : cases) {
        const auto pieces = DecomposeConvex(c.outline);
        ASSERT_GT(pieces.size(), 1u) << c.name;
        for (const auto& p : pieces) {
            // Eight is also Box2D's usual limit for the corners of one polygon.
            EXPECT_LE(p.size(), 8u) << c.name;
            EXPECT_TRUE(IsConvexCounterClockwise(p)) << c.name;
        }
        // The star is listed clockwise, so its signed area is negative and needs the absolute
        // value.
        const float expected = c.area > 0 ? c.area : std::fabs(SignedDoubleArea(c.outline)) * 0.5f;
        EXPECT_NEAR(TotalArea(pieces), expected, 1e-4f) << c.name;
    }
}

TEST(ConvexDecomposition, LargeConvexOutlineIsCutToEightPointsAtMost) {
    std::vector<Vector2> circle;
    for (int i = 0; i < 20; ++i) {
        const float a = static_cast<float>(i) / 20 * 6.2831853f;
        circle.push_back({std::cos(a), std::sin(a)});
    }
    const auto pieces = DecomposeConvex(circle);
    // Cutting between corners, a piece of k points accounts for k - 2 triangles. Twenty points
    // make 18 triangles and eight points hold 6, so three pieces are the fewest possible.
    ASSERT_GE(pieces.size(), 3u);
    for (const auto& p : pieces) EXPECT_LE(p.size(), 8u);
    EXPECT_NEAR(TotalArea(pieces), SignedDoubleArea(circle) * 0.5f, 1e-4f);
}

TEST(ConvexDecomposition, DegenerateOutlinesGiveNothing) {
    EXPECT_TRUE(DecomposeConvex(std::vector<Vector2>{}).empty());
    EXPECT_TRUE(DecomposeConvex(std::vector<Vector2>{{0, 0}, {1, 1}}).empty());
    // Enough points, but all on one line, so they enclose no area.
    EXPECT_TRUE(DecomposeConvex(std::vector<Vector2>{{0, 0}, {1, 1}, {2, 2}, {3, 3}}).empty());
    // Repeated and straight-line points are dropped, leaving the square.
    const auto square = DecomposeConvex(std::vector<Vector2>{{0, 0}, {0.5f, 0}, {1, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
    // Of the seven points, the middle of the bottom edge, the second (1, 0) and the closing (0, 0)
    // go, which leaves four.
    ASSERT_EQ(square.size(), 1u);
    EXPECT_EQ(square[0].size(), 4u);
}

}  // namespace
}  // namespace engine::test
