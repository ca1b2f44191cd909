/*
 * Checks the 2D geometry helpers against cases worked out by hand: segments crossing each other or
 * a rectangle's outline, points projected onto lines, and the tests for zero and equality. Larger
 * sets of cases sit in tables that a loop runs through. Some out parameters are filled beforehand
 * with values that a correct call has to overwrite.
 */
#include "toolkit/physic/GeometryUtilities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace game {
namespace {

using engine::Vector2;
using namespace GeometryUtilities;

struct SegmentCase {
    std::string name;
    Vector2 a0, a1, b0, b1;
    bool meets;
    Vector2 at;
};

// For a collinear overlap the result is the middle of the shared stretch: 0..4 and 1..6 share
// 1..4, so x = 2.5. A first segment of zero length counts as no meeting, even when its point lies
// on the second.
TEST(GeometryUtilities, SegmentIntersection) {
    const std::vector<SegmentCase> cases{
        {"crossing", {0, 0}, {2, 2}, {0, 2}, {2, 0}, true, {1, 1}},
        {"touching at an end", {0, 0}, {1, 0}, {1, 0}, {1, 5}, true, {1, 0}},
        {"end on the other's middle", {0, 0}, {2, 0}, {1, -1}, {1, 0}, true, {1, 0}},
        {"would cross beyond the first", {0, 0}, {1, 0}, {2, -1}, {2, 1}, false, {0, 0}},
        {"would cross beyond the second", {0, 0}, {4, 0}, {2, 1}, {2, 3}, false, {0, 0}},
        {"collinear overlap: its midpoint", {0, 0}, {4, 0}, {1, 0}, {6, 0}, true, {2.5f, 0}},
        {"collinear, second reversed", {0, 0}, {4, 0}, {6, 0}, {1, 0}, true, {2.5f, 0}},
        {"collinear, second inside", {0, 0}, {4, 0}, {1, 0}, {2, 0}, true, {1.5f, 0}},
        {"collinear, touching ends", {0, 0}, {4, 0}, {4, 0}, {7, 0}, true, {4, 0}},
        {"collinear, disjoint", {0, 0}, {1, 0}, {2, 0}, {3, 0}, false, {0, 0}},
        {"parallel, other line", {0, 0}, {4, 0}, {0, 1}, {4, 1}, false, {0, 0}},
        {"first of zero length", {1, 0}, {1, 0}, {0, 0}, {4, 0}, false, {0, 0}},
    };
    for (const auto& c : cases) {
        // Starts away from the expected points, so a miss passes only if the call itself sets the
        // point to (0, 0).
        Vector2 at{9, 9};
        EXPECT_EQ(IntersectLineSegments2D(c.a0, c.a1, c.b0, c.b1, at), c.meets) << c.name;
        // Exact comparisons, so that a non-number can never pass.
        EXPECT_TRUE(at.x == c.at.x && at.y == c.at.y)
            << c.name << ": (" << at.x << ", " << at.y << ")";
    }
}

// A result needs two hits and lists them by edge, not along the segment: the vertical line runs
// downward, yet its bottom hit (0.5, -1) comes first. A segment through a corner meets two edges
// there, so the same point appears twice.
TEST(GeometryUtilities, SegmentAgainstTheRectangleOutline) {
    const Vector2 size{4, 2};  // corners at (±2, ±1)
    struct Case {
        std::string name;
        Vector2 from, to;
        bool hits;
        Vector2 first, second;
    };
    const std::vector<Case> cases{
        {"through a corner: bottom then right", {0, 0}, {4, -2}, true, {2, -1}, {2, -1}},
        {"diagonal through opposite corners", {-3, -1.5f}, {3, 1.5f}, true, {-2, -1}, {2, 1}},
        {"straight across: right then left", {-5, 0}, {5, 0}, true, {2, 0}, {-2, 0}},
        {"across top and bottom", {0.5f, 3}, {0.5f, -3}, true, {0.5f, -1}, {0.5f, 1}},
        {"one hit only", {-5, 0}, {0, 0}, false, {}, {}},
        {"no hit", {5, 5}, {6, 6}, false, {}, {}},
    };
    for (const auto& c : cases) {
        const auto hits = CalculateIntersections(size, c.from, c.to);
        ASSERT_EQ(hits.has_value(), c.hits) << c.name;
        if (!hits) continue;
        EXPECT_EQ((*hits)[0], c.first) << c.name;
        EXPECT_EQ((*hits)[1], c.second) << c.name;
    }
}

TEST(GeometryUtilities, PointToLineProjection) {
    struct Case {
        Vector2 point, pivot, direction;
        float along, distance;
        Vector2 foot;
    };
    // Makes (s, s) a unit vector. Projecting (2, 0) on it gives 2 × s, about 1.414, and the foot
    // (1, 1).
    const float s = std::sqrt(0.5f);
    const std::vector<Case> cases{
        {{3, 4}, {0, 0}, {1, 0}, 3, 4, {3, 0}},
        {{-2, 1}, {1, 1}, {1, 0}, -3, 0, {-2, 1}},       // behind the pivot: negative
        {{2, 0}, {0, 0}, {s, s}, 2 * s, 2 * s, {1, 1}},  // on a diagonal
        {{0, -5}, {0, 2}, {0, 1}, -7, 0, {0, -5}},
    };
    for (const auto& c : cases) {
        float distance = -1, along = -1;
        Vector2 foot;
        ProjectFromPointToLine(c.point, c.pivot, c.direction, distance, along, foot);
        EXPECT_NEAR(along, c.along, 1e-5f);
        EXPECT_NEAR(distance, c.distance, 1e-5f);
        EXPECT_EQ(foot, c.foot);
        EXPECT_EQ(CalculateProjectFromPointToLine(c.point, c.pivot, c.direction), c.foot);
        EXPECT_NEAR(CalculateDistanceFromPointToLine(c.point, c.pivot, c.direction), c.distance,
                    1e-5f);
        // The mirror image lies as far beyond the foot as the point lies before it: (3, 4) with
        // foot (3, 0) gives (3, -4).
        EXPECT_EQ(CalculateMirroredPoint(c.point, c.pivot, c.direction), 2.0f * c.foot - c.point);
    }
}

TEST(GeometryUtilities, ProjectionOnASegmentIsNotClampedAndADegenerateSegmentGivesItsStart) {
    float distance = 0, along = 0;
    Vector2 foot;
    // along counts from the segment's start, 7 - 1 = 6, although the segment is only 2 long.
    ProjectFromPointToLineSegment({7, 2}, {1, 0}, {3, 0}, distance, along, foot);
    EXPECT_FLOAT_EQ(along, 6) << "beyond the segment's length";
    EXPECT_FLOAT_EQ(distance, 2);
    EXPECT_EQ(foot, Vector2(7, 0));
    // With both ends at (1, 1) there is no direction, so the distance is that to the point itself:
    // (3, 4) has length 5.
    ProjectFromPointToLineSegment({4, 5}, {1, 1}, {1, 1}, distance, along, foot);
    EXPECT_FLOAT_EQ(along, 0);
    EXPECT_EQ(foot, Vector2(1, 1));
    EXPECT_FLOAT_EQ(distance, 5);
}

TEST(GeometryUtilities, ZeroTestsAreExactUpToDenormals) {
    EXPECT_TRUE(ApproximateZero(0));
    EXPECT_FALSE(ApproximateZero(1e-30f));
    EXPECT_TRUE(Approximately(0.25f, 0.25f));
    EXPECT_FALSE(Approximately(1, std::nextafter(1.0f, 2.0f)));
    EXPECT_FLOAT_EQ(Cross({1, 2}, {3, 4}), -2);
}

}  // namespace
}  // namespace game
