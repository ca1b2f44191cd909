/*
 * Checks 2D point, circle and ray queries against boxes, polygons, capsules and edges whose
 * outlines can be worked out by hand. Each test opens a World, builds its colliders and queries
 * them without running a physics step, so edits to transforms, shapes and enabled states have to
 * show in the very next query. Where colliders overlap, the expected answer is the one with the
 * lower z, and layer masks, trigger flags and start-inside rules narrow what may be found.
 */
#include <gtest/gtest.h>

#include <array>

#include "engine/physics/LayerMask.h"
#include "engine/physics/2d/CapsuleCollider2D.h"
#include "engine/physics/2d/EdgeCollider2D.h"
#include "engine/physics/2d/Physics2D.h"
#include "engine/physics/2d/PolygonCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/World.h"
#include "Physics2DTestSupport.h"

namespace engine::test {
namespace {

using testing::World;

// These numbers must match the layers named Draggable and Wall: objects are placed by number,
// while the queries build their masks from the names.
constexpr int kDraggable = 8;
constexpr int kWall = 9;

TEST(Queries2D, OverlapPointHonoursTheLayerMask) {
    World world;
    GameObject* item = MakeBox2D("item", {0, 0, 0}, {2, 2}, kDraggable);
    GameObject* wall = MakeBox2D("wall", {0, 0, 1}, {4, 4}, kWall);
    const int32_t draggable = LayerMask::GetMask("Draggable");
    const int32_t walls = LayerMask::GetMask("Wall");
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}, draggable), item->GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}, walls), wall->GetComponent<Collider2D>());
    // The point is still inside the wall, which reaches to 2, so this also shows that the mask
    // keeps the wall out.
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 1.5f}, draggable), nullptr) << "outside the item";
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}, LayerMask::GetMask("UI")), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0.5f, 0.5f}), item->GetComponent<Collider2D>()) << "the lower z comes first";
    EXPECT_EQ(Physics2D::OverlapPointAll({0.5f, 0.5f}),
              (std::vector<Collider2D*>{item->GetComponent<Collider2D>(), wall->GetComponent<Collider2D>()}));
    // Two colliders hold the point but there is one slot, so the count stops at 1 and the lower z
    // is kept.
    std::array<Collider2D*, 1> one{};
    EXPECT_EQ(Physics2D::OverlapPointNonAlloc({0.5f, 0.5f}, one), 1);
    EXPECT_EQ(one[0], item->GetComponent<Collider2D>());
}

TEST(Queries2D, IgnoreRaycastLayerAndTriggersAreLeftOutWhenAsked) {
    World world;
    GameObject* hidden = MakeBox2D("hidden", {0, 0, 0}, {1, 1}, LayerMask::NameToLayer("Ignore Raycast"));
    GameObject* zone = MakeBox2D("zone", {5, 0, 0}, {1, 1});
    zone->GetComponent<Collider2D>()->isTrigger = true;
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr) << "the default mask leaves Ignore Raycast out";
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}, Physics2D::AllLayers), hidden->GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), zone->GetComponent<Collider2D>());
    // These point queries are given no trigger setting of their own, so the global flag decides.
    Physics2D::queriesHitTriggers = false;
    EXPECT_EQ(Physics2D::OverlapPoint({5, 0}), nullptr);
}

TEST(Queries2D, OverlapCircleAllFindsEveryColliderTouchingTheCircleOnTheMask) {
    World world;
    std::vector<Collider2D*> near;
    for (int i = 0; i < 5; ++i) {
        GameObject* go = MakeBox2D("box", {static_cast<float>(i) * 2, 0, 0}, {1, 1}, i % 2 == 0 ? kDraggable : kWall);
        // Even boxes are draggable and stand at x = 0, 4 and 8; only the first two are in reach.
        // The result is compared as a vector, so its order counts too.
        if (i % 2 == 0 && i * 2 <= 4) near.push_back(go->GetComponent<Collider2D>());
    }
    // Radius 4 around the origin reaches boxes at x = 0, 2 and 4 (whose near edge is at 3.5).
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 4, LayerMask::GetMask("Draggable")), near);
    // The wall boxes stand at x = 2 and 6. The second starts at 5.5, beyond the radius of 4.
    EXPECT_EQ(Physics2D::OverlapCircleAll({0, 0}, 4, LayerMask::GetMask("Wall")).size(), 1u);
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 5}, 1, Physics2D::AllLayers).empty());
    // The circle reaches down to y = 0.4, just under the top of the box at 0.5, though its centre
    // lies outside.
    EXPECT_EQ(Physics2D::OverlapCircle({8, 0.9f}, 0.5f, Physics2D::AllLayers), Physics2D::OverlapPoint({8, 0}));
}

TEST(Queries2D, CollidersFollowMovedRotatedAndScaledTransforms) {
    World world;
    GameObject* parent = GameObject::Create("parent");
    GameObject* go = MakeBox2D("piece", {0, 0, 0}, {2, 1});
    go->transform()->SetParent(parent->transform());
    Collider2D* c = go->GetComponent<Collider2D>();
    EXPECT_TRUE(c->OverlapPoint({0.9f, 0}));

    parent->transform()->SetPosition({10, 0, 0});
    EXPECT_FALSE(c->OverlapPoint({0.9f, 0})) << "moved with its parent, without a physics step";
    EXPECT_EQ(Physics2D::OverlapPoint({10.9f, 0}), c);

    // The piece is 2 by 1, so once turned it reaches 1 up and down but only 0.5 to each side.
    go->transform()->SetLocalEulerAngles({0, 0, 90});
    EXPECT_EQ(Physics2D::OverlapPoint({10, 0.9f}), c) << "turned upright";
    EXPECT_EQ(Physics2D::OverlapPoint({10.9f, 0}), nullptr);

    parent->transform()->SetLocalScale({3, 3, 1});
    EXPECT_EQ(Physics2D::OverlapPoint({10, 2.9f}), c) << "three times as long";
    const Bounds b = c->bounds();
    // Turned and then scaled by 3, the 2 by 1 piece is 3 wide and 6 high in world space.
    EXPECT_NEAR(b.size().x, 3, 1e-4f);
    EXPECT_NEAR(b.size().y, 6, 1e-4f);
    EXPECT_NEAR(b.center.x, 10, 1e-4f);

    c->offset = {1, 0};  // local units, so it turns and scales with the piece
    // The local offset of 1 along x becomes 3 up after the turn and the scale, so the piece covers
    // y = 0 to 6.
    EXPECT_EQ(Physics2D::OverlapPoint({10, 5.9f}), c);
    c->SetEnabled(false);
    EXPECT_EQ(Physics2D::OverlapPoint({10, 5.9f}), nullptr);
    // A disabled collider has bounds of zero size, so callers cannot take its extent from them.
    EXPECT_EQ(c->bounds().size(), Vector3::zero());
}

TEST(Queries2D, MirroredScaleFlipsTheOutline) {
    World world;
    auto* go = GameObject::Create("flag");
    auto* polygon = go->AddComponent<PolygonCollider2D>();
    const std::vector<Vector2> triangle{{0, 0}, {2, 0}, {0, 1}};
    polygon->SetPath(0, triangle);
    // At x = 1.5 the slanted side is at y = 0.25, so 0.1 is inside.
    EXPECT_TRUE(polygon->OverlapPoint({1.5f, 0.1f}));
    // A negative scale also reverses the winding of the points, and the mirrored triangle must
    // still count as filled.
    go->transform()->SetLocalScale({-1, 1, 1});
    EXPECT_FALSE(polygon->OverlapPoint({1.5f, 0.1f}));
    EXPECT_TRUE(polygon->OverlapPoint({-1.5f, 0.1f}));
}

TEST(Queries2D, ConcavePolygonOnlyCoversItsOutline) {
    World world;
    auto* go = GameObject::Create("L");
    auto* polygon = go->AddComponent<PolygonCollider2D>();
    const std::vector<Vector2> l{{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};
    polygon->SetPoints(l);
    EXPECT_EQ(polygon->pathCount(), 1);
    EXPECT_EQ(polygon->GetTotalPointCount(), 6);
    EXPECT_TRUE(polygon->OverlapPoint({1.5f, 0.5f}));
    EXPECT_TRUE(polygon->OverlapPoint({0.5f, 1.5f}));
    EXPECT_FALSE(polygon->OverlapPoint({1.5f, 1.5f})) << "the notch of the L";
    // Only path 0 exists, and asking for a path past the end throws instead of returning an empty
    // one.
    EXPECT_THROW((void)polygon->GetPath(1), std::out_of_range);
    // Setting a path past the end grows the list: with only path 0 present, writing path 2 gives a
    // count of 3, path 1 included.
    polygon->SetPath(2, l);
    EXPECT_EQ(polygon->pathCount(), 3);
}

TEST(Queries2D, PolygonOnASpriteTakesTheSpritesOutline) {
    World world;
    auto* go = GameObject::Create("sprite");
    Sprite* sprite = Sprite::Create(nullptr, Rect(0, 0, 100, 100), {0.5f, 0.5f}, 100);
    sprite->OverridePhysicsShape({{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.5f}}});
    // The sprite has to be in place before the collider is added, since the outline is expected
    // there straight after AddComponent.
    go->AddComponent<SpriteRenderer>()->sprite = sprite;
    auto* polygon = go->AddComponent<PolygonCollider2D>();
    ASSERT_EQ(polygon->pathCount(), 1);
    EXPECT_EQ(polygon->GetPath(0).size(), 3u);
    EXPECT_TRUE(polygon->OverlapPoint({0, 0}));
    // At y = 0.4 the triangle is only 0.05 wide to each side of the middle.
    EXPECT_FALSE(polygon->OverlapPoint({-0.45f, 0.4f})) << "outside the triangle, inside the sprite's rect";
}

TEST(Queries2D, CapsuleAndEdgeShapes) {
    World world;
    auto* pill = GameObject::Create("pill");
    auto* capsule = pill->AddComponent<CapsuleCollider2D>();
    capsule->size = {1, 3};
    EXPECT_TRUE(capsule->OverlapPoint({0, 1.4f}));
    // The straight part ends at y = 1 and the cap has radius 0.5. This point is about 0.6 from the
    // cap's centre at (0, 1), so it falls outside.
    EXPECT_FALSE(capsule->OverlapPoint({0.45f, 1.4f})) << "the rounded end";
    EXPECT_TRUE(capsule->OverlapPoint({0.45f, 0}));
    // The size is still 1 by 3, so lying flat the capsule takes its radius from the height of 3.
    // That is 1.5, which puts 1.4 inside and 1.6 outside.
    capsule->direction = CapsuleDirection2D::Horizontal;
    EXPECT_TRUE(capsule->OverlapPoint({0, 1.4f})) << "no longer than wide: a circle of half the width";
    EXPECT_FALSE(capsule->OverlapPoint({0, 1.6f}));
    capsule->size = {3, 1};
    EXPECT_FALSE(capsule->OverlapPoint({0, 1.4f}));
    EXPECT_TRUE(capsule->OverlapPoint({1.4f, 0}));

    auto* line = GameObject::Create("line");
    line->transform()->SetPosition({10, -5, 0});
    auto* edge = line->AddComponent<EdgeCollider2D>();
    const std::vector<Vector2> points{{-2, 0}, {0, 1}, {2, 0}};
    edge->SetPoints(points);
    EXPECT_EQ(edge->edgeCount(), 2);
    // In world space the edge runs from (10, -4) down to (12, -5), so at x = 11 the ray meets it
    // at y = -4.5.
    const RaycastHit2D hit = Physics2D::Raycast({11, 0}, Vector2::down());
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, edge);
    EXPECT_NEAR(hit.point.y, -4.5f, 1e-3f);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
}

TEST(Queries2D, RaycastFindsTheNearestColliderOnTheMask) {
    World world;
    GameObject* nearBox = MakeBox2D("near", {3, 0, 0}, {1, 1}, kWall);
    GameObject* farBox = MakeBox2D("far", {6, 0, 0}, {1, 1}, kDraggable);
    // The direction has length 2, yet the distance is expected in world units: 2.5, not 1.25.
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, nearBox->GetComponent<Collider2D>());
    EXPECT_EQ(hit.transform, nearBox->transform());
    EXPECT_NEAR(hit.distance, 2.5f, 1e-4f);
    EXPECT_EQ(hit.point, Vector2(2.5f, 0));
    EXPECT_EQ(hit.normal, Vector2(-1, 0));
    hit = Physics2D::Raycast({0, 0}, {1, 0}, 10, LayerMask::GetMask("Draggable"));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, farBox->GetComponent<Collider2D>());
    // The fraction is the share of the ray's length that was used: the far box begins at 5.5 on a
    // ray of 10.
    EXPECT_NEAR(hit.fraction, 0.55f, 1e-4f);
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 2));
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {-1, 0}));

    hit = Physics2D::Raycast({3, 0}, {1, 0});
    ASSERT_TRUE(hit) << "a ray that starts inside reports that collider";
    EXPECT_EQ(hit.collider, nearBox->GetComponent<Collider2D>());
    EXPECT_EQ(hit.distance, 0);
    // With the flag off, the collider around the origin is skipped and the ray goes on to the next
    // one.
    Physics2D::queriesStartInColliders = false;
    hit = Physics2D::Raycast({3, 0}, {1, 0});
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, farBox->GetComponent<Collider2D>());
}

TEST(Queries2D, ARayWithoutDirectionFindsTheColliderHoldingItsOrigin) {
    World world;
    // The back box is made first, so it is the z order and not the order of creation that puts the
    // item ahead.
    GameObject* back = MakeBox2D("back", {0, 0, 1}, {4, 4}, kWall);
    GameObject* item = MakeBox2D("item", {0, 0, 0}, {2, 2}, kDraggable);
    RaycastHit2D hit = Physics2D::Raycast({0.5f, 0.5f}, Vector2::zero(), 1000);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, item->GetComponent<Collider2D>()) << "the lower z comes first";
    EXPECT_EQ(hit.point, Vector2(0.5f, 0.5f));
    EXPECT_EQ(hit.distance, 0);
    hit = Physics2D::Raycast({0.5f, 0.5f}, Vector2::zero(), 1000, LayerMask::GetMask("Wall"));
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, back->GetComponent<Collider2D>());
    EXPECT_FALSE(Physics2D::Raycast({3, 3}, Vector2::zero(), 1000)) << "outside every collider";
    // A ray without direction can only find colliders that hold its origin, so with the flag off
    // nothing is left to report.
    Physics2D::queriesStartInColliders = false;
    EXPECT_FALSE(Physics2D::Raycast({0.5f, 0.5f}, Vector2::zero(), 1000));
}

}  // namespace
}  // namespace engine::test
