/*
 * Checks the outline maths first as plain point lists and then through the components that write
 * those lists into colliders. The outline tests compare sizes and chosen points, since a closed
 * outline repeats its first point and so has one more entry than its distinct corners. In the
 * component test, several shapers write to the same edge collider in turn, so each expected count
 * depends on the call just before it. The distributor tests build their object through one fixture
 * helper, step the world and only then spawn.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/physics/2d/EdgeCollider2D.h"
#include "engine/physics/2d/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "engine/testing/World.h"
#include "foundation/editor/AreaDistributor.h"
#include "foundation/editor/ColliderOutlines.h"
#include "foundation/editor/ColliderShapers.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::testing::World;

// Returns points on the unit circle, anticlockwise from (1, 0), without repeating the first. With
// 40 points the last lies 9 degrees short of a full turn, so any closing point in a result was
// added by the sampler.
std::vector<Vector2> Circle(int points) {
    std::vector<Vector2> out;
    for (int i = 0; i < points; ++i) {
        const float a = static_cast<float>(i) / static_cast<float>(points) * 6.2831853f;
        out.push_back({std::cos(a), std::sin(a)});
    }
    return out;
}

void ExpectNear(Vector2 a, Vector2 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
}

TEST(ColliderOutlines, SamplingKeepsEveryNthPointAndClosesEdges) {
    const auto outline = Circle(40);
    // Detail 10 keeps all 40 points, and closing adds the first one again, which makes 41.
    EXPECT_EQ(ColliderOutlines::SampleOutline(outline, 10, true).size(), 41u);
    // Detail 1 keeps one point in ten, so indexes 0, 10, 20 and 30 remain before the closing copy
    // of index 0.
    const auto coarse = ColliderOutlines::SampleOutline(outline, 1, true);
    ASSERT_EQ(coarse.size(), 5u);
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(coarse[i], outline[i * 10]);
    EXPECT_EQ(coarse[4], outline[0]);
    EXPECT_EQ(ColliderOutlines::SampleOutline(outline, 1, false).size(), 4u);
    std::vector<Vector2> closed = Circle(8);
    // The input now ends where it starts, with 9 entries. A sampler that closed it blindly would
    // return 10.
    closed.push_back(closed[0]);
    EXPECT_EQ(ColliderOutlines::SampleOutline(closed, 10, true).size(), 9u) << "already closed";
    EXPECT_EQ(ColliderOutlines::SampleOutline(outline, 99, false).size(), 40u) << "clamped to 10";
    EXPECT_TRUE(ColliderOutlines::SampleOutline({}, 5, true).empty());
}

TEST(ColliderOutlines, SmoothingInsertsSplinePointsBetweenTheInputPoints) {
    const std::vector<Vector2> line{{0, 0}, {1, 1}, {2, 0}};
    // A factor of 2 splits each gap in two, so 2 gaps give 2 * 2 + 1 = 5 points. The input points
    // stay exact at the even indexes and the new ones sit at the odd indexes.
    const auto smooth = ColliderOutlines::Smooth(line, 2);
    ASSERT_EQ(smooth.size(), 5u);
    EXPECT_EQ(smooth[0], line[0]);
    EXPECT_EQ(smooth[2], line[1]);
    EXPECT_EQ(smooth[4], line[2]);
    // The spline needs a neighbour on both sides of a gap. At either end of the line there is
    // none, so the end point itself is passed twice.
    ExpectNear(smooth[1], ColliderOutlines::CatmullRomSpline(line[0], line[0], line[1], line[2], 0.5f));
    ExpectNear(smooth[3], ColliderOutlines::CatmullRomSpline(line[0], line[1], line[2], line[2], 0.5f));
    EXPECT_EQ(ColliderOutlines::Smooth(line, 1), line);
    // The curve runs between the second and third control points: 0 gives the second and 1 gives
    // the third. The outer two only bend it.
    ExpectNear(ColliderOutlines::CatmullRomSpline({0, 0}, {1, 2}, {3, 4}, {5, 5}, 0), {1, 2});
    ExpectNear(ColliderOutlines::CatmullRomSpline({0, 0}, {1, 2}, {3, 4}, {5, 5}, 1), {3, 4});
}

TEST(ColliderOutlines, EllipsesAndRoundedRectangles) {
    // The first two arguments are full width and height, so the radii are 0.5 and 1. Four steps
    // plus the closing point make 5 entries.
    const auto ellipse = ColliderOutlines::Ellipse(1, 2, 4);
    const std::vector<Vector2> expected{{0.5f, 0}, {0, 1}, {-0.5f, 0}, {0, -1}, {0.5f, 0}};
    ASSERT_EQ(ellipse.size(), 5u);
    for (size_t i = 0; i < 5; ++i) ExpectNear(ellipse[i], expected[i]);

    // Four corner arcs of 10 points and one closing point make 41. The radius of 0.5 is half the
    // width, so the two bottom arcs meet at (0, -1) and that point appears twice, at indexes 9 and
    // 10.
    const auto rect = ColliderOutlines::RoundedRectangle(1, 2, 10, 0.5f);
    ASSERT_EQ(rect.size(), 41u);
    ExpectNear(rect[0], {-0.5f, -0.5f});   // the bottom arc starts at the left side
    ExpectNear(rect[9], {0, -1});          // the short side is a whole half circle
    ExpectNear(rect[10], {0, -1});
    ExpectNear(rect[19], {0.5f, -0.5f});
    EXPECT_EQ(rect[40], rect[0]);
    const auto cut = ColliderOutlines::RoundedRectangle(1, 2, 2, 3.f);
    ExpectNear(cut[0], {-0.5f, -0.5f});  // a roundness above half the width is cut to it
}

TEST(ColliderShapers, ComponentsWriteTheirObjectsCollider) {
    World world;
    engine::Texture2D texture(4, 4);
    auto* go = GameObject::Create("shape");
    auto* edge = go->AddComponent<engine::EdgeCollider2D>();
    auto* renderer = go->AddComponent<engine::SpriteRenderer>();
    renderer->sprite = engine::Sprite::Create(&texture, {0, 0, 4, 4}, {0.5f, 0.5f});
    // The sprite's shape is replaced by a known 40-point outline, so the counts below do not
    // depend on the texture.
    renderer->sprite->OverridePhysicsShape({Circle(40)});
    auto* autoEdge = go->AddComponent<AutoEdgeCollider>();
    autoEdge->detailLevel = 10;
    autoEdge->UpdateCollider();
    EXPECT_EQ(edge->pointCount(), 41);

    go->AddComponent<EllipseColliderCreator>()->CreateEllipse(1, 2, 4);
    EXPECT_EQ(edge->pointCount(), 5);
    auto* smoother = go->AddComponent<EdgeColliderSmoother>();
    // Smoothing reads the 5 points the ellipse left behind. Their 4 gaps each gain one point,
    // giving 9, while originalPoints holds the 5 from before.
    smoother->Smooth();
    EXPECT_EQ(edge->pointCount(), 9);
    EXPECT_EQ(smoother->originalPoints.size(), 5u);
    go->AddComponent<RoundedRectangleColliderCreator>()->Create();
    EXPECT_EQ(edge->pointCount(), 41);

    auto* polygonGo = GameObject::Create("polygon");
    auto* polygon = polygonGo->AddComponent<engine::PolygonCollider2D>();
    polygonGo->AddComponent<engine::SpriteRenderer>()->sprite = renderer->sprite;
    polygonGo->AddComponent<AutoPolygonCollider>()->UpdateCollider();
    // Four points is what the 40-point outline gives at one point in ten when left open; a polygon
    // path needs no closing repeat.
    EXPECT_EQ(polygon->GetPath(0).size(), 4u);

    // The test adds no collider, renderer or sprite here. There is nothing to compare afterwards:
    // the calls pass by returning normally.
    auto* bare = GameObject::Create("bare");
    bare->AddComponent<AutoEdgeCollider>()->UpdateCollider();
    bare->AddComponent<EllipseColliderCreator>()->Create();
}

class AreaDistributorTest : public ::testing::Test {
protected:
    AreaDistributor* Make(std::vector<Vector2> polygon, int count) {
        // The scope stays open until Make returns, so all the distributor's fields are set before
        // it closes.
        engine::BuildScope build;
        auto* go = GameObject::Create("distributor");
        auto* area = go->AddComponent<engine::PolygonCollider2D>();
        area->SetPoints(polygon);
        auto* d = go->AddComponent<AreaDistributor>();
        d->spawnArea = area;
        // Equal bounds leave the random count no choice, so the tests can expect an exact number.
        d->minObjects = count;
        d->maxObjects = count;
        d->spawnOnStart = false;
        d->objectTemplate = engine::Prefab{"Leaf", [] { return GameObject::Create("Leaf"); }};
        return d;
    }
    World world;
};

TEST_F(AreaDistributorTest, SquareOfSideTwoTakesFourCopiesOnAGridOfFour) {
    // The square has area 4, so 4 copies get an area of 1 each, which matches the expected spacing
    // of 1. The grid points are the centres of four unit cells, listed column by column.
    AreaDistributor* d = Make({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, 4);
    world.Step();
    d->SpawnObjects();
    EXPECT_FLOAT_EQ(d->calculatedMinDistance, 1.f);
    const auto grid = d->GenerateGridPositions(0);
    EXPECT_EQ(grid, (std::vector<Vector2>{{-0.5f, -0.5f}, {-0.5f, 0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}}));
    ASSERT_EQ(d->spawnedObjects.size(), 4u);
    for (const auto& copy : d->spawnedObjects) {
        EXPECT_EQ(copy->transform()->parent(), d->transform());
        const auto p = copy->transform()->position();
        EXPECT_LE(std::fabs(p.x), 1.f);
        EXPECT_LE(std::fabs(p.y), 1.f);
        EXPECT_EQ(p.z, 0.f);
    }
    // Copying the references keeps hold of the first batch after spawnedObjects is refilled. A
    // reference to a destroyed object tests as false.
    std::vector<engine::Ref<GameObject>> first = d->spawnedObjects;
    d->SpawnObjects();
    for (const auto& old : first) EXPECT_FALSE(old) << "a second spawn destroys the first copies";
    EXPECT_EQ(d->spawnedObjects.size(), 4u);
}

TEST_F(AreaDistributorTest, PartialAreaCanTakeFewerAndAFlatAreaIsRefused) {
    // The triangle fills half of its bounding square, so part of a 16-cell grid falls outside it.
    // The exact count is left open and only its limits are checked.
    AreaDistributor* triangle = Make({{-1, -1}, {1, -1}, {-1, 1}}, 16);
    world.Step();
    triangle->SpawnObjects();
    EXPECT_LT(triangle->spawnedObjects.size(), 16u);
    EXPECT_GT(triangle->spawnedObjects.size(), 0u);

    // All three points lie on y = 0, so the area is zero. The capture starts just before the call,
    // so the one warning counted comes from SpawnObjects.
    AreaDistributor* flat = Make({{-1, 0}, {1, 0}, {0, 0}}, 10);
    world.Step();
    engine::LogCapture capture;
    flat->SpawnObjects();
    EXPECT_TRUE(flat->spawnedObjects.empty());
    EXPECT_EQ(capture.CountLevel(engine::LogLevel::Warning), 1u);
}

}  // namespace
}  // namespace game
