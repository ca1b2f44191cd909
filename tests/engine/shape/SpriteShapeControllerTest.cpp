/*
 * Checks the point list of a Spline and the way SpriteShapeController turns that list into edge
 * collider points. The controller test bakes an open outline shifted by an offset, probes the
 * result with physics queries, then closes the shape and bakes again.
 */
#include "engine/shape/SpriteShapeController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/physics/2d/EdgeCollider2D.h"
#include "engine/physics/2d/Physics2D.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

TEST(Spline, KeepsItsPointsInOrderAndRefusesBadIndices) {
    Spline spline;
    spline.InsertPointAt(0, {2, 0, 0});
    spline.InsertPointAt(0, {0, 0, 0});
    spline.InsertPointAt(1, {1, 0, 0});
    ASSERT_EQ(spline.GetPointCount(), 3);
    EXPECT_EQ(spline.GetPosition(1), Vector3(1, 0, 0));
    spline.SetPosition(2, {3, 1, 0});
    spline.RemovePointAt(0);
    EXPECT_EQ(spline.GetPosition(0), Vector3(1, 0, 0));
    EXPECT_EQ(spline.GetPosition(1), Vector3(3, 1, 0));
    // Two points are left, so index 2 is past the end for reading. Inserting accepts an index
    // equal to the count, which appends, but not 4.
    EXPECT_THROW((void)spline.GetPosition(2), std::out_of_range);
    EXPECT_THROW(spline.InsertPointAt(4, {}), std::out_of_range);
    EXPECT_THROW(spline.RemovePointAt(-1), std::out_of_range);
}

TEST(SpriteShapeController, BakesItsOutlineIntoTheEdgeColliderAtTheColliderOffset) {
    World world;
    GameObject* go;
    {
        // Holds back Awake until the closing brace, so the collider is baked from the finished
        // spline and offset.
        BuildScope build;
        go = GameObject::Create("ground");
        go->transform()->SetPosition({0, -2, 0});
        go->AddComponent<EdgeCollider2D>();
        auto* shape = go->AddComponent<SpriteShapeController>();
        for (Vector3 p : {Vector3(0, 0, 0), Vector3(2, 0, 0), Vector3(2, 2, 0)})
            shape->spline().InsertPointAt(shape->spline().GetPointCount(), p);
        shape->colliderOffset = 0.5f;
    }
    const auto& points = go->GetComponent<EdgeCollider2D>()->points();
    ASSERT_EQ(points.size(), 3u);
    EXPECT_EQ(points[0], Vector2(0, 0.5f)) << "lifted along the first segment's left normal";
    // The segments' left normals are (0, 1) and (-1, 0). Their normalised mean, times 0.5, moves
    // the corner (2, 0) to about (1.646, 0.354).
    EXPECT_NEAR(points[1].x, 2 - 0.5f / std::sqrt(2.f), 1e-5f) << "the corner along the mean";
    EXPECT_NEAR(points[1].y, 0.5f / std::sqrt(2.f), 1e-5f);
    EXPECT_EQ(points[2], Vector2(1.5f, 2));
    // The object sits at y = -2, so the lifted edge passes x = 1 at about y = -1.59: within 0.2 of
    // the first circle, but out of reach of the second.
    EXPECT_NE(Physics2D::OverlapCircle({1, -1.5f}, 0.2f), nullptr) << "the collider is live";
    EXPECT_EQ(Physics2D::OverlapCircle({1, -2}, 0.2f), nullptr) << "not on the outline itself";

    auto* shape = go->GetComponent<SpriteShapeController>();
    shape->spline().isOpenEnded = false;
    shape->colliderOffset = 0;
    shape->BakeCollider();
    ASSERT_EQ(points.size(), 4u) << "a closed shape comes back to its first point";
    EXPECT_EQ(points.front(), points.back());
}

}  // namespace
}  // namespace engine::test
