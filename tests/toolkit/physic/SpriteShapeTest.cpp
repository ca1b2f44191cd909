/*
 * Checks that a query point is matched to the nearest spot on a shape's straight outline, and that
 * an object can be placed there and turned to the normal. MakeShape builds an outline inside a
 * test world; the parameterised cases run the bare lookup on one fixed bent outline, a further
 * test covers shapes with too few points and a moved shape, and the last one drives the snapping
 * component.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/physics/2d/EdgeCollider2D.h"
#include "engine/testing/World.h"
#include "toolkit/physic/SnapToSpriteShape.h"
#include "toolkit/physic/SpriteShapeUtilities.h"

namespace game {
namespace {

using engine::GameObject;
using engine::SpriteShapeController;
using engine::Vector2;
using engine::Vector3;

SpriteShapeController* MakeShape(const std::vector<Vector3>& points, Vector3 position = {}, float colliderOffset = 0) {
    engine::BuildScope build;
    GameObject* go = GameObject::Create("ground");
    go->transform()->SetPosition(position);
    go->AddComponent<engine::EdgeCollider2D>();
    auto* shape = go->AddComponent<SpriteShapeController>();
    // Inserting at the current count appends, so spline indices match those of `points`, which the
    // start and end checks rely on.
    for (const Vector3& p : points) shape->spline().InsertPointAt(shape->spline().GetPointCount(), p);
    shape->colliderOffset = colliderOffset;
    return shape;
}

struct NearestCase {
    Vector2 query;
    Vector2 nearest;
    int start, end;
    // Unit normal to the left of the direction from start to end: (0, 1) for a segment running
    // right, (-1, 0) for one running up.
    Vector2 normal;
};

class NearestPointTest : public ::testing::TestWithParam<NearestCase> {};

TEST_P(NearestPointTest, FindsTheNearestPointOfTheStraightSegments) {
    engine::testing::World world;
    SpriteShapeController* shape = MakeShape({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 2, 0}});
    const NearestCase& c = GetParam();
    // Seeded with an index that no case expects, so an output left unwritten fails the test.
    int start = 7, end = 7;
    Vector2 normal;
    const Vector2 nearest = SpriteShapeUtilities::GetNearestPointInShape(*shape, c.query, start, end, normal);
    EXPECT_NEAR(nearest.x, c.nearest.x, 1e-5f);
    EXPECT_NEAR(nearest.y, c.nearest.y, 1e-5f);
    EXPECT_EQ(start, c.start);
    EXPECT_EQ(end, c.end);
    EXPECT_NEAR(normal.x, c.normal.x, 1e-5f);
    EXPECT_NEAR(normal.y, c.normal.y, 1e-5f);
}

// The first query is a tie as well: (2, 0) is the nearest point of both segment 1-2 and segment
// 2-3, and the earlier one is reported.
INSTANTIATE_TEST_SUITE_P(Toolkit, NearestPointTest,
                         ::testing::Values(NearestCase{{3, -1}, {2, 0}, 1, 2, {0, 1}},  // past the end of a segment
                                           NearestCase{{0.5f, 1}, {0.5f, 0}, 0, 1, {0, 1}},  // above the first one
                                           NearestCase{{-1, -1}, {0, 0}, 0, 1, {0, 1}},      // before the start
                                           NearestCase{{3, 1}, {2, 1}, 2, 3, {-1, 0}},       // the rising segment
                                           NearestCase{{1, 1}, {1, 0}, 0, 1, {0, 1}}));      // a tie: the first segment

TEST(SpriteShapeUtilities, ShapesWithoutSegmentsAndTheShapesTransform) {
    engine::testing::World world;
    int start = 5, end = 5;
    Vector2 normal{3, 3};
    SpriteShapeController* empty = MakeShape({});
    EXPECT_EQ(SpriteShapeUtilities::GetNearestPointInShape(*empty, {4, 4}, start, end, normal), Vector2(4, 4));
    EXPECT_EQ(start, -1);
    EXPECT_EQ(end, -1);
    EXPECT_EQ(normal, Vector2(0, 1));
    // One point makes no segment, so both indices name that point; local (1, 1) plus the position
    // (10, 0) gives (11, 1).
    SpriteShapeController* single = MakeShape({{1, 1, 0}}, {10, 0, 0});
    EXPECT_EQ(SpriteShapeUtilities::GetNearestPointInShape(*single, {0, 0}, start, end, normal), Vector2(11, 1));
    EXPECT_EQ(start, 0);
    EXPECT_EQ(end, 0);
    SpriteShapeController* moved = MakeShape({{0, 0, 0}, {2, 0, 0}}, {0, 5, 0});
    EXPECT_EQ(SpriteShapeUtilities::GetNearestPointInShape(*moved, {1, 0}), Vector2(1, 5)) << "in world space";
}

TEST(SnapToSpriteShape, SitsOnTheOutlineAtTheColliderOffsetUpAlongTheNormal) {
    engine::testing::World world;
    // The outline lies at y = -1, 1.2 below the crab and so within its radius of 2. Snap is handed
    // no reference to the shape and has to find it.
    MakeShape({{-5, 0, 0}, {5, 0, 0}}, {0, -1, 0}, 0.5f);
    GameObject* crab = GameObject::Create("crab");
    crab->transform()->SetPosition({1, 0.2f, 4});
    auto* snap = crab->AddComponent<SnapToSpriteShape>();
    snap->detectRadius = 2;
    snap->Snap();
    EXPECT_NEAR(crab->transform()->position().x, 1, 1e-5f);
    EXPECT_NEAR(crab->transform()->position().y, -0.5f, 1e-5f);
    EXPECT_EQ(crab->transform()->position().z, 0);
    EXPECT_NEAR(crab->transform()->up().y, 1, 1e-5f);
    EXPECT_NEAR(crab->transform()->forward().z, 1, 1e-5f);

    // Flipping reverses the normal, so the offset now counts downwards: -1 - 0.5 = -1.5.
    crab->transform()->SetPosition({1, 0.2f, 0});
    snap->flipNormal = true;
    snap->Snap();
    EXPECT_NEAR(crab->transform()->position().y, -1.5f, 1e-5f) << "the other side of the outline";
    EXPECT_NEAR(crab->transform()->up().y, -1, 1e-5f);

    crab->transform()->SetPosition({1, 9, 0});
    snap->Snap();
    EXPECT_EQ(crab->transform()->position(), Vector3(1, 9, 0)) << "nothing in reach: it stays";
}

}  // namespace
}  // namespace game
