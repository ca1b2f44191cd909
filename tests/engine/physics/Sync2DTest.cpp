// Queries between physics steps see every change made since the last one, whether it reached
// the collider through its own transform, a parent, a setting or its object.

#include <gtest/gtest.h>

#include <array>
#include <functional>

#include "engine/physics/LayerMask.h"
#include "engine/physics/2d/CircleCollider2D.h"
#include "engine/physics/2d/Physics2D.h"
#include "engine/physics/2d/Physics2DWorld.h"
#include "engine/physics/2d/PolygonCollider2D.h"
#include "engine/physics/2d/Rigidbody2D.h"
#include "engine/testing/World.h"
#include "Physics2DTestSupport.h"

namespace engine::test {
namespace {

using testing::World;

/// A box one unit wide under holder under room, all at `at`, queried until the world is quiet,
/// as a room's items are between drags.
struct Room {
    // The initialisers run in declaration order, and each of the later ones uses an earlier
    // member, so the order matters. They create objects, so a World must already exist when a Room
    // is made.
    GameObject* room = GameObject::Create("room");
    GameObject* holder = GameObject::Create("holder", room->transform());
    GameObject* item = MakeBox2D("item", {0, 0, 0});
    Collider2D* collider = item->GetComponent<Collider2D>();

    explicit Room(Vector3 at = {0, 0, 0}) {
        room->transform()->SetPosition(at);
        // Passing false keeps the item's local pose of zero, which puts it exactly on the holder
        // and so at `at`.
        item->transform()->SetParent(holder->transform(), false);
        // The first query takes up the new objects; the repeats run with nothing changed, so that
        // a later edit is the only thing left to notice.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Physics2D::OverlapPoint({at.x, at.y}), collider);
    }
};

struct MoveCase {
    const char* name;
    // May run queries of its own, to make an earlier part of the move settled before the last
    // change is made.
    std::function<void(Room&)> move;
    Vector2 nowAt;        // a point the box holds after the move and did not before
    // True just for the scaled grandparent: at scale 4 the box spans -2 to 2, which covers both
    // (1.5, 1.5) and the origin.
    bool stillAtOrigin;  // whether it holds the origin after the move
};

TEST(Sync2D, QueriesFollowEveryWayAColliderCanMove) {
    const MoveCase cases[] = {
        {"own position", [](Room& r) { r.item->transform()->SetPosition({5, 0, 0}); }, {5, 0}, false},
        {"parent moved", [](Room& r) { r.holder->transform()->SetLocalPosition({0, 5, 0}); }, {0, 5}, false},
        {"grandparent moved", [](Room& r) { r.room->transform()->Translate({-5, 0, 0}); }, {-5, 0}, false},
        {"grandparent scaled", [](Room& r) { r.room->transform()->SetLocalScale({4, 4, 1}); }, {1.5f, 1.5f}, true},
        {"parent turned", [](Room& r) {
             // Offset from the holder first, since turning the holder about the item's own centre
             // would leave it in place. The query then settles it at (2, 0), and the quarter turn
             // alone carries it to (0, 2).
             r.item->transform()->SetLocalPosition({2, 0, 0});
             EXPECT_EQ(Physics2D::OverlapPoint({2, 0}), r.collider);
             r.holder->transform()->SetLocalEulerAngles({0, 0, 90});
         }, {0, 2}, false},
        {"under a moved parent", [](Room& r) {
             GameObject* shelf = GameObject::Create("shelf");
             shelf->transform()->SetPosition({0, -6, 0});
             EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), r.collider);
             r.item->transform()->SetParent(shelf->transform(), false);
             // Settles the item under its new parent, so the shelf's next move can reach the
             // collider only by way of a parent it did not have at the start.
             EXPECT_EQ(Physics2D::OverlapPoint({0, -6}), r.collider);
             shelf->transform()->SetPosition({0, -8, 0});
         }, {0, -8}, false},
        {"parent under a moved parent", [](Room& r) {
             GameObject* shelf = GameObject::Create("shelf");
             shelf->transform()->SetPosition({7, 7, 0});
             EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), r.collider);
             // The item's own parent stays the same here; what changes is one level up, and the
             // shelf's later move has to come down through two levels.
             r.holder->transform()->SetParent(shelf->transform(), false);
             EXPECT_EQ(Physics2D::OverlapPoint({7, 7}), r.collider);
             shelf->transform()->SetPosition({8, 8, 0});
         }, {8, 8}, false},
        {"moved while disabled", [](Room& r) {
             r.collider->SetEnabled(false);
             r.holder->transform()->SetPosition({3, 3, 0});
             // Forces a sync while the collider is off. The move happened in that time, so
             // enabling it must bring it back at the new place and not at the origin.
             EXPECT_EQ(Physics2D::OverlapPoint({3, 3}), nullptr);
             r.collider->SetEnabled(true);
         }, {3, 3}, false},
    };
    // A fresh world and room for each case keep one move from hiding or helping the next.
    for (const MoveCase& c : cases) {
        World world;
        Room room;
        EXPECT_EQ(Physics2D::OverlapPoint(c.nowAt), nullptr) << c.name << ": before";
        c.move(room);
        EXPECT_EQ(Physics2D::OverlapPoint(c.nowAt), room.collider) << c.name;
        EXPECT_EQ(Physics2D::OverlapPoint({0, 0}) == room.collider, c.stillAtOrigin) << c.name << ": the origin";
    }
}

struct SettingCase {
    const char* name;
    std::function<void(Room&)> change;
    Vector2 at;
    bool before, after;  // whether a query at `at` finds the collider before and after the change
};

TEST(Sync2D, QueriesSeeSettingsChangedBetweenQueries) {
    const SettingCase cases[] = {
        {"size", [](Room& r) { static_cast<BoxCollider2D*>(r.collider)->size = Vector2{6, 1}; }, {2.5f, 0}, false, true},
        {"offset", [](Room& r) { r.collider->offset = Vector2{0, -3}; }, {0, -3}, false, true},
        {"layer", [](Room& r) { r.item->layer = LayerMask::NameToLayer("Ignore Raycast"); }, {0, 0}, true, false},
        {"trigger", [](Room& r) {
             // The item is not a trigger until the next line, so it takes both settings to hide it
             // from the query.
             Physics2D::queriesHitTriggers = false;
             r.collider->isTrigger = true;
         }, {0, 0}, true, false},
        {"replaced by a circle", [](Room& r) {
             Object::DestroyImmediate(r.collider);
             // Between the two colliders the item must answer no query, which shows that the old
             // box shape went with its collider.
             EXPECT_EQ(Physics2D::OverlapPoint({0, 0.45f}), nullptr);
             r.collider = r.item->AddComponent<CircleCollider2D>();
         }, {0, 0.45f}, true, true},
        {"replaced by a polygon", [](Room& r) {
             Object::DestroyImmediate(r.collider);
             auto* polygon = r.item->AddComponent<PolygonCollider2D>();
             // This query also puts the first outline into use, so SetPoints has to replace a
             // shape already taken up. The new triangle holds (1, 2.5) because 1 + 2.5 is less
             // than 4.
             EXPECT_EQ(Physics2D::OverlapPoint({1, 2.5f}), nullptr) << "its first outline";
             const std::array<Vector2, 3> points{Vector2{0, 0}, Vector2{4, 0}, Vector2{0, 4}};
             polygon->SetPoints(points);
             r.collider = polygon;
         }, {1, 2.5f}, false, true},
    };
    for (const SettingCase& c : cases) {
        World world;
        Room room;
        // Comparing inside the check makes `before` a plain yes or no: false accepts a miss as
        // well as some other collider.
        EXPECT_EQ(Physics2D::OverlapPoint(c.at) == room.collider, c.before) << c.name << ": before";
        c.change(room);
        EXPECT_EQ(Physics2D::OverlapPoint(c.at) == room.collider, c.after) << c.name;
    }
}

constexpr double kFixedStep = 0.02;  // a frame of one fixed step

struct PendingCase {
    const char* name;
    std::function<void(Room&)> change;
};

// Every change Box2D must see is an edit its next step takes up; a still room of static colliders
// steps Box2D no more, so a change the sync passed over would leave the next step out too.
TEST(Sync2D, AStillRoomTakesUpEveryKindOfChangeAtTheNextSync) {
    const PendingCase cases[] = {
        {"gravity", [](Room&) { Physics2D::gravity = Vector2{0, -1}; }},
        {"layer matrix", [](Room&) { Physics2D::IgnoreLayerCollision(0, 8); }},
        {"a body made", [](Room& r) { r.item->AddComponent<Rigidbody2D>()->SetBodyType(RigidbodyType2D::Kinematic); }},
        {"an object's layer", [](Room& r) { r.item->layer = 8; }},
        {"a collider setting", [](Room& r) { static_cast<BoxCollider2D*>(r.collider)->size = Vector2{2, 2}; }},
        {"a collider moved", [](Room& r) { r.item->transform()->SetPosition({3, 0, 0}); }},
        {"a parent moved", [](Room& r) { r.holder->transform()->SetPosition({0, 3, 0}); }},
        {"a collider made", [](Room&) { MakeBox2D("new", {-3, 0, 0}); }},
    };
    for (const PendingCase& c : cases) {
        World world;
        Room room;
        world.StepFrames(3, kFixedStep);
        // Fetched after the World of this case is made, and again for each case, because the
        // counter read below has to belong to this world.
        Physics2DWorld& physics = Physics2DWorld::Current();
        const uint64_t steps = physics.box2DSteps();
        world.StepFrames(3, kFixedStep);
        // Stops the test on failure: if the room stepped by itself, a later count of one more
        // would prove nothing about the change.
        ASSERT_EQ(physics.box2DSteps(), steps) << c.name << ": the room is still";
        EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), room.collider) << c.name << ": an idle sync";
        // No query may come between this and the step, as it would sync first and the step would
        // no longer be the one under test.
        c.change(room);
        world.Step(kFixedStep);  // its sync is the first since the change
        // One frame of 0.02 s runs one fixed step, so the count rises by exactly one; an unnoticed
        // change would leave it where it was.
        EXPECT_EQ(physics.box2DSteps(), steps + 1) << c.name;
    }
}

// Of several colliders over a point, the one with the lowest z is returned. The order of depths
// goes from 0 and 2, to 0 and -1, to -3 and -1, and the answer has to follow each time.
TEST(Sync2D, TheNearestColliderIsTheOneNearestNow) {
    World world;
    Room near;
    GameObject* far = MakeBox2D("far", {0, 0, 2});
    Collider2D* farCollider = far->GetComponent<Collider2D>();
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), near.collider);
    far->transform()->SetPosition({0, 0, -1});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), farCollider) << "brought in front";
    near.room->transform()->SetPosition({0, 0, -3});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), near.collider) << "its grandparent brought it back in front";
    // Sorted from the front: z = -3 comes before z = -1.
    EXPECT_EQ(Physics2D::OverlapPointAll({0, 0}), (std::vector<Collider2D*>{near.collider, farCollider}));
}

TEST(Sync2D, ADestroyedColliderOrObjectLeavesNothingBehind) {
    World world;
    Room first;
    Room second({10, 0, 0});

    Object::DestroyImmediate(first.collider);
    // The item lives on without its collider, so this move travels down to an object that has
    // nothing left to place. Neither the old nor the new spot may answer.
    first.holder->transform()->SetPosition({1, 1, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({1, 1}), nullptr);

    // Takes the item and its collider along as children, then the surviving grandparent is moved
    // to see that nothing still follows it.
    Object::DestroyImmediate(second.holder);
    second.room->transform()->SetPosition({20, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({20, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({10, 0}), nullptr);

    Room third({-5, 0, 0});
    third.room->transform()->SetPosition({-4, 0, 0});
    EXPECT_EQ(Physics2D::OverlapPoint({-4, 0}), third.collider) << "the world still follows the living";
    // Repeats the check across a step, which must get past the destroyed colliders and leave this
    // static one where it is.
    world.Step();
    EXPECT_EQ(Physics2D::OverlapPoint({-4, 0}), third.collider);
}

}  // namespace
}  // namespace engine::test
