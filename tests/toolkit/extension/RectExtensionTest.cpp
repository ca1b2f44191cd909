/*
 * Checks the geometry helpers for rectangles: clamping in and out, containment, wrapping,
 * resizing, random points and gizmo drawing. Most tests run a table of points against one shared
 * rectangle whose two axes have different ranges, so a mix-up of x and y shows. The tables
 * concentrate on edges and exact middles, where the helpers differ in which side they choose. A
 * World is set up only for the random and drawing tests.
 */
#include "toolkit/extension/RectExtension.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/math/Random.h"
#include "engine/render/Gizmos.h"
#include "engine/testing/World.h"
#include "toolkit/random/RandomUtility.h"

namespace game {
namespace {

using engine::Rect;
using engine::Vector2;
using namespace RectExtension;

// The rectangle of most cases: x 2..6, y -1..1.
constexpr Rect kRect{2, -1, 4, 2};

struct PointCase {
    Vector2 in;
    Vector2 expected;
};

// EXPECT_FLOAT_EQ allows a difference of 4 ULPs, which absorbs rounding in the helpers. The input
// is printed because many cases share one loop.
void ExpectExactly(Vector2 actual, Vector2 expected, Vector2 in) {
    EXPECT_FLOAT_EQ(actual.x, expected.x) << "from (" << in.x << ", " << in.y << ")";
    EXPECT_FLOAT_EQ(actual.y, expected.y) << "from (" << in.x << ", " << in.y << ")";
}

TEST(RectExtension, ClampKeepsEachAxisInsideAndZAsItIs) {
    const std::vector<PointCase> cases{
        {{0, 0}, {2, 0}},   {{9, 0}, {6, 0}}, {{3, -5}, {3, -1}},     {{3, 5}, {3, 1}},
        {{2, -1}, {2, -1}}, {{6, 1}, {6, 1}}, {{4, 0.5f}, {4, 0.5f}},
    };
    for (const auto& c : cases) ExpectExactly(Clamp(kRect, c.in), c.expected, c.in);
    EXPECT_FLOAT_EQ(ClampX(kRect, 2), 2) << "an edge value comes back unchanged";
    EXPECT_FLOAT_EQ(ClampY(kRect, 1), 1);
    const engine::Vector3 clamped = Clamp(kRect, engine::Vector3{10, -10, 7});
    EXPECT_FLOAT_EQ(clamped.x, 6);
    EXPECT_FLOAT_EQ(clamped.y, -1);
    EXPECT_FLOAT_EQ(clamped.z, 7);
    // A negative width is read as given: xMax lies left of xMin, and the lower test wins.
    const Rect flipped{6, 0, -4, 1};
    // Here xMin is 6 and xMax is 2. The value 4 is below xMin and goes to 6, although it is also
    // above xMax; 7 passes the lower test and is then cut to 2.
    EXPECT_FLOAT_EQ(ClampX(flipped, 4), 6);
    EXPECT_FLOAT_EQ(ClampX(flipped, 7), 2);
}

TEST(RectExtension, ClampOutsidePushesEachAxisToItsNearerEdge) {
    // Each axis is decided by itself, and an exact middle goes to the maximum edge: y = 0 becomes
    // 1 in the first and last rows. That is also why a point already outside on x is still moved
    // on y.
    const std::vector<PointCase> cases{
        {{4, 0}, {6, 1}},       // the centre goes to (xMax, yMax)
        {{3, -0.5f}, {2, -1}},  // lower halves go to the minimum edges
        {{5, 0.5f}, {6, 1}},    // upper halves to the maximum edges
        {{0, 0.2f}, {0, 1}},    // already left: x stays, y is still pushed out
        {{9, -3}, {9, -3}},     // outside on both axes: unchanged
        {{3.999f, 0}, {2, 1}},  // just below the middle of x
    };
    for (const auto& c : cases) ExpectExactly(ClampOutside(kRect, c.in), c.expected, c.in);
}

// A point on an edge is neither contained nor not contained, so the two functions are not
// negations of each other and one cannot replace the other.
TEST(RectExtension, ContainAndNotContainAreBothStrict) {
    struct Case {
        Vector2 point;
        bool contain;
        bool notContain;
    };
    const std::vector<Case> cases{
        {{4, 0}, true, false},    {{2, 0}, false, false}, {{6, 0}, false, false},
        {{4, -1}, false, false},  {{4, 1}, false, false}, {{1.9f, 0}, false, true},
        {{4, 1.1f}, false, true}, {{7, -2}, false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsContain(kRect, c.point), c.contain) << c.point.x << ", " << c.point.y;
        EXPECT_EQ(IsNotContain(kRect, c.point), c.notContain) << c.point.x << ", " << c.point.y;
    }
}

TEST(RectExtension, RepeatWrapsIntoTheRectangleWithTheMaximumEdgeGoingToTheMinimum) {
    // The offset from the minimum is wrapped by the size. In the last row x is 23, its offset 21
    // leaves 1 after five widths of 4, and the result is 3; y is 3, its offset 4 is two whole
    // heights, and the result is -1.
    const std::vector<PointCase> cases{
        {{6, 1}, {2, -1}},       // xMax -> xMin, yMax -> yMin
        {{8, 0}, {4, 0}},        // xMin + 1.5·width -> xMin + 0.5·width
        {{-1, -2}, {3, 0}},      // below the minimum wraps from the top
        {{3, 0.5f}, {3, 0.5f}},  // inside stays
        {{2 + 4 * 5 + 1, 3}, {3, -1}},
    };
    for (const auto& c : cases) ExpectExactly(Repeat(kRect, c.in), c.expected, c.in);
    // Only the axis without extent is lost: x becomes NaN, while y = 1 lies inside 0 to 2 and is
    // kept.
    const Vector2 thin = Repeat(Rect{0, 0, 0, 2}, {1, 1});
    EXPECT_TRUE(std::isnan(thin.x)) << "a zero width has no wrap";
    EXPECT_FLOAT_EQ(thin.y, 1);
}

TEST(RectExtension, ExpandAndShrink) {
    struct Case {
        Rect rect;
        float dx, dy;
        Rect expanded, shrunk;
    };
    // Expanding moves the corner by the amount and adds twice that to the size. Shrinking a width
    // of 4 by 3 would leave -2, so the width stops at 0 and x moves to the centre, 2.
    const std::vector<Case> cases{
        {{0, 0, 4, 2}, 1, 0.5f, {-1, -0.5f, 6, 3}, {1, 0.5f, 2, 1}},
        {{0, 0, 4, 2},
         3,
         0.5f,
         {-3, -0.5f, 10, 3},
         {2, 0.5f, 0, 1}},                                   // over-large: collapsed, centred
        {{0, 0, 4, 2}, 2, 1, {-2, -1, 8, 4}, {2, 1, 0, 0}},  // exactly half: collapsed too
        {{1, 1, 2, 2}, -1, 0, {2, 1, 0, 2}, {0, 1, 4, 2}},   // negative amounts swap the roles
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Expand(c.rect, c.dx, c.dy), c.expanded);
        EXPECT_EQ(Expand(c.rect, Vector2{c.dx, c.dy}), c.expanded);
        EXPECT_EQ(Shrink(c.rect, c.dx, c.dy), c.shrunk);
        EXPECT_EQ(Shrink(c.rect, Vector2{c.dx, c.dy}), c.shrunk);
    }
}

TEST(RectExtension, RandomPointsComeFromTheEngineOrFromTheSeededRanges) {
    engine::testing::World world;
    // The scripted values are used up in order, so drawing y before x would give (0.75, 2.5) and
    // fail.
    engine::Random::Script({2.5, 0.75});
    const Vector2 drawn = GetRandomInside(kRect);
    EXPECT_FLOAT_EQ(drawn.x, 2.5f) << "x is drawn first";
    EXPECT_FLOAT_EQ(drawn.y, 0.75f);

    // The seeded form depends only on its arguments: the same seed and pair give the same point
    // again. The pair supplies one index per axis, 3 for x and 4 for y, and both share seed 99.
    const Vector2 seeded = GetRandomInside(kRect, 99, {3, 4});
    EXPECT_EQ(seeded, GetRandomInside(kRect, 99, {3, 4}));
    EXPECT_FLOAT_EQ(seeded.x, RandomUtility::GetRange(2.0f, 6.0f, 3, 99));
    EXPECT_FLOAT_EQ(seeded.y, RandomUtility::GetRange(-1.0f, 1.0f, 4, 99));
    EXPECT_TRUE(seeded.x >= 2 && seeded.x <= 6 && seeded.y >= -1 && seeded.y <= 1);
}

TEST(RectExtension, DrawGizmoLeavesItsColourSetAndDrawsAThinWireBox) {
    engine::testing::World world;
    engine::GizmoCapture capture;
    DrawGizmo(kRect, engine::Color::green());
    EXPECT_EQ(engine::Gizmos::color(), engine::Color::green());
    ASSERT_EQ(capture.Shapes().size(), 1u);
    EXPECT_EQ(capture.Shapes()[0].kind, engine::GizmoShape::Kind::WireCube);
    // In the captured shape a is the centre, (2 + 4/2, -1 + 2/2), and b is the full size, with a
    // depth of 0.1 because a rectangle has none.
    EXPECT_EQ(capture.Shapes()[0].a, engine::Vector3(4, 0, 0));
    EXPECT_EQ(capture.Shapes()[0].b, engine::Vector3(4, 2, 0.1f));
}

}  // namespace
}  // namespace game
