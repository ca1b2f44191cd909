// The raycaster writes its topmost hit into a result the caller may reuse: whatever the result
// held before, it must come out as a hit written into a fresh one does.

#include "engine/events/PointerRaycaster.h"

#include <gtest/gtest.h>

#include "EventsTestSupport.h"
#include "engine/physics/3d/BoxCollider.h"
#include "engine/render/SortingLayer.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

// The checks are EXPECT rather than ASSERT, so one run reports all the fields that differ and not
// just the first. The floats are compared exactly: both results come from the same raycast of the
// same scene, so even a rounding difference would mean that old contents leaked in.
void ExpectSameHit(const RaycastResult& a, const RaycastResult& b, const char* what) {
    EXPECT_EQ(a.gameObject, b.gameObject) << what;
    EXPECT_EQ(a.module, b.module) << what;
    EXPECT_EQ(a.layer, b.layer) << what;
    EXPECT_EQ(a.distance, b.distance) << what;
    EXPECT_EQ(a.sortingLayer, b.sortingLayer) << what;
    EXPECT_EQ(a.sortingOrder, b.sortingOrder) << what;
    EXPECT_EQ(a.depth, b.depth) << what;
    EXPECT_EQ(a.worldPosition.x, b.worldPosition.x) << what;
    EXPECT_EQ(a.worldPosition.y, b.worldPosition.y) << what;
    EXPECT_EQ(a.worldPosition.z, b.worldPosition.z) << what;
    EXPECT_EQ(a.screenPosition.x, b.screenPosition.x) << what;
    EXPECT_EQ(a.screenPosition.y, b.screenPosition.y) << what;
    EXPECT_EQ(a.collider2D, b.collider2D) << what;
    EXPECT_EQ(a.collider, b.collider) << what;
}

// Casts the same ray twice, into a new result and into one filled with stale values, and demands
// equal outcomes. The two colliders differ in whether there is a renderer to take sorting values
// from, because a path that finds none could easily leave the old ones standing.
TEST(PointerRaycaster, A2DHitOverwritesEveryFieldOfAReusedResult) {
    World world;
    MainCamera2D();
    SortingLayer::SetLayers({"Back", "Default", "Front"});
    SpriteRenderer* drawn = AddSpriteWithCollider("Drawn", {0.5f, 0, 0}, 4);
    drawn->SetSortingLayerName("Front");
    GameObject* bare = GameObject::Create("Bare");  // a collider with no renderer to sort by
    bare->transform()->SetPosition({-0.5f, 0, 0.25f});
    bare->AddComponent<BoxCollider2D>();

    struct Case {
        const char* name;
        Vector2 screen;
        const GameObject* expected;
    };
    const Case cases[] = {
        {"a sprite", At(0.7f, 0), drawn->gameObject()},
        {"a collider without a renderer", At(-0.7f, 0), bare},
    };
    // As a bit mask, -1 has all bits set, so neither mask excludes a layer.
    const PointerRaycastMasks masks{-1, -1};
    for (const Case& c : cases) {
        PointerRaycaster raycaster;
        RaycastResult fresh;
        ASSERT_TRUE(raycaster.Topmost(c.screen, masks, fresh)) << c.name;
        EXPECT_EQ(fresh.gameObject, c.expected) << c.name;
        EXPECT_EQ(fresh.module, RaycastModule::Physics2D) << c.name;

        // The stale values are picked to stand out: the order 11 is neither the sprite's 4 nor a
        // default 0, and the layer 7 lies beyond the three layers set above. A field that the
        // raycaster skips therefore shows up as a difference.
        RaycastResult reused;  // what a UI hit of another object left, or worse
        reused.gameObject = GameObject::Create("Old");
        reused.gameObject->transform()->SetPosition({50, 50, 50});
        reused.module = RaycastModule::UI;
        reused.layer = 5;
        reused.distance = -3;
        reused.sortingLayer = 7;
        reused.sortingOrder = 11;
        reused.depth = 13;
        reused.worldPosition = {9, 9, 9};
        reused.screenPosition = {1, 2};
        reused.collider2D = drawn->GetComponent<Collider2D>();
        // A 3D collider has no place in a 2D hit, so this pointer must go back to what the fresh
        // result holds.
        reused.collider = reused.gameObject->AddComponent<BoxCollider>();
        ASSERT_TRUE(raycaster.Topmost(c.screen, masks, reused)) << c.name;
        ExpectSameHit(reused, fresh, c.name);
    }
}

}  // namespace
}  // namespace engine::test
