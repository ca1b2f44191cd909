// A point query that keeps the fixtures around its last point (as the pointer's does) must find
// what a fresh walk of Box2D's tree finds, whatever changed in the world between two queries.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "Physics2DTestSupport.h"
#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/2d/EdgeCollider2D.h"
#include "engine/physics/2d/Physics2D.h"
#include "engine/physics/2d/Physics2DWorld.h"
#include "engine/physics/2d/PolygonCollider2D.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

constexpr Vector2 kFirst{0.1f, 0.1f};
constexpr Vector2 kNear{0.15f, 0.05f};  // inside the area kept around kFirst

std::vector<std::string> NamesOf(std::vector<Collider2D*> found) {
    std::vector<std::string> names;
    for (Collider2D* c : found) names.push_back(c->gameObject()->name());
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::vector<std::string> Kept(Vector2 point, int32_t mask = ~0) {
    std::vector<Collider2D*> found;
    Physics2DWorld::Current().OverlapPointUnordered(point, mask, found);
    return NamesOf(found);
}

std::vector<std::string> Fresh(Vector2 point, int32_t mask = ~0) {
    std::vector<Collider2D*> found;
    Physics2DWorld::Current().OverlapPointAll(point, mask, found);
    return NamesOf(found);
}

// A query whose tree changes at once: the next one keeps only what is round its point.
void KeepAround() {
    (void)Kept({40, 40});
    MakeBox2D("Passing", {50, 50, 0});  // far away, and made in Box2D at the next query
    (void)Kept(kFirst);
}

// Queries far from everything and from each other, each leaving the area kept by the one
// before, until the query keeps the whole world.
void KeepWholeWorld() {
    KeepAround();
    for (int i = 0; i < 6; ++i) (void)Kept({40.0f + 3.0f * static_cast<float>(i), 40});
}

TEST(NearPointQueries, FindWhatAFreshQueryFindsAfterEveryKindOfChange) {
    struct Scene {
        GameObject* still;  // a box on the point
        GameObject* beside; // a box near the point, not on it
    };
    struct Case {
        const char* name;
        std::function<void(Scene&, World&)> change;
        std::vector<std::string> expected;
        int32_t mask = ~0;
    };
    const Case cases[] = {
        {"nothing changed", [](Scene&, World&) {}, {"Still"}},
        {"moved onto the point",
         [](Scene& s, World&) {
             s.beside->transform()->SetPosition({0.3f, 0, 0});
         },
         {"Beside", "Still"}},
        {"moved off the point",
         [](Scene& s, World&) {
             s.still->transform()->SetPosition({5, 5, 0});
         },
         {}},
        {"made on the point",
         [](Scene&, World&) {
             MakeBox2D("New", {0, 0, 0});
         },
         {"New", "Still"}},
        {"disabled",
         [](Scene& s, World&) { s.still->GetComponent<Collider2D>()->SetEnabled(false); },
         {}},
        {"destroyed", [](Scene& s, World&) { Object::DestroyImmediate(s.still); }, {}},
        {"shrunk away from the point",
         [](Scene& s, World&) {
             s.still->GetComponent<BoxCollider2D>()->size = {0.1f, 0.1f};
         },
         {}},
        {"put on another layer", [](Scene& s, World&) { s.still->layer = 3; }, {}, 1},
        {"carried there by its body in a step",
         [](Scene& s, World& w) {
             auto* body = s.beside->AddComponent<Rigidbody2D>();
             body->SetBodyType(RigidbodyType2D::Kinematic);
             body->SetVelocity({-3, 0});  // a third of a second: one unit
             (void)Kept(kNear);  // kept with the body in place, so that only the step moves it
             w.Step(0.5);
         },
         {"Beside", "Still"}},
        {"teleported by its body",
         [](Scene& s, World&) {
             auto* body = s.beside->AddComponent<Rigidbody2D>();
             body->SetGravityScale(0);
             (void)Kept(kNear);  // the body is made in Box2D at a query's sync
             body->SetPosition({0, 0});
         },
         {"Beside", "Still"}},
        {"stretched onto the point",
         [](Scene& s, World&) {
             s.beside->transform()->SetLocalScale({3, 1, 1});
         },
         {"Beside", "Still"}},
        {"its object deactivated", [](Scene& s, World&) { s.still->SetActive(false); }, {}},
        {"made a trigger, and queries then miss triggers",
         [](Scene& s, World&) {
             s.still->GetComponent<Collider2D>()->isTrigger = true;
             (void)Kept(kNear);  // kept as a trigger that queries hit
             Physics2D::queriesHitTriggers = false;
         },
         {}},
        {"its body no longer simulated",
         [](Scene& s, World&) {
             auto* body = s.still->AddComponent<Rigidbody2D>();
             body->SetGravityScale(0);
             (void)Kept(kNear);
             body->SetSimulated(false);
         },
         {}},
    };
    for (const bool whole : {false, true})
        for (const Case& c : cases) {
            World world;
            Scene scene{MakeBox2D("Still", {0, 0, 0}), MakeBox2D("Beside", {1.2f, 0, 0})};
            if (whole) KeepWholeWorld();
            else KeepAround();
            ASSERT_EQ(Kept(kFirst), std::vector<std::string>{"Still"}) << c.name;
            ASSERT_EQ(Physics2DWorld::Current().pointQueriesKeepWholeWorld(), whole) << c.name;
            c.change(scene, world);
            EXPECT_EQ(Kept(kNear, c.mask), c.expected)
                << c.name << (whole ? ", whole world kept" : "");
            EXPECT_EQ(Kept(kNear, c.mask), Fresh(kNear, c.mask))
                << c.name << ": against a fresh query";
        }
}

TEST(NearPointQueries, AStillWorldIsKeptWholeAndAChangingOneRoundThePoint) {
    World world;
    MakeBox2D("Here", {0, 0, 0});
    Physics2DWorld& physics = Physics2DWorld::Current();
    EXPECT_EQ(Kept(kFirst), std::vector<std::string>{"Here"});
    EXPECT_TRUE(physics.pointQueriesKeepWholeWorld()) << "nothing known: taken as still";
    // A tree that changes at every query is kept round the point.
    for (int i = 0; i < 5; ++i) {
        MakeBox2D("Passing", {50, 50, 0});  // far away, and made in Box2D at the next query
        EXPECT_EQ(Kept(kFirst), std::vector<std::string>{"Here"});
        EXPECT_FALSE(physics.pointQueriesKeepWholeWorld()) << i;
    }
    // Then, over one still tree, a point that keeps leaving its area gets the whole world.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Kept({3.0f * static_cast<float>(i + 1), 0}), std::vector<std::string>{});
    EXPECT_TRUE(physics.pointQueriesKeepWholeWorld());
    // It served many queries, so the next tree is kept whole at once.
    for (int i = 0; i < 30; ++i) (void)Kept(kFirst);
    MakeBox2D("Passing", {50, 50, 0});  // far away, and made in Box2D at the next query
    EXPECT_EQ(Kept(kNear), std::vector<std::string>{"Here"});
    EXPECT_TRUE(physics.pointQueriesKeepWholeWorld());
}

TEST(NearPointQueries, APointThatLeavesTheKeptAreaSeesWhatIsThere) {
    World world;
    MakeBox2D("Here", {0, 0, 0});
    MakeBox2D("Far", {4, 0, 0});
    KeepAround();
    EXPECT_EQ(Kept(kFirst), std::vector<std::string>{"Here"});
    EXPECT_EQ(Kept({4.1f, 0.1f}), std::vector<std::string>{"Far"});
    EXPECT_EQ(Kept(kFirst), std::vector<std::string>{"Here"});
    EXPECT_EQ(Kept({2, 0}), std::vector<std::string>{});
}

TEST(NearPointQueries, AWorldOfEveryKindOfShapeMatchesAFreshQueryEverywhere) {
    World world;
    // Overlapping one-unit items on a grid finer than they are wide, as a room's shelves are.
    for (int i = 0; i < 64; ++i)
        MakeBox2D("Item", {-3.2f + 0.8f * static_cast<float>(i % 8),
                           -3.2f + 0.8f * static_cast<float>(i / 8), 0});
    MakeBox2D("Floor", {0, 0, 1}, {30, 30});  // over every cell of a grid
    GameObject* turned = MakeBox2D("Turned", {4.3f, 1.1f, 0}, {2, 0.5f});
    turned->transform()->SetRotation(Quaternion::Euler(0, 0, 33));
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({-4.5f, 2.5f, 0});
    ball->AddComponent<CircleCollider2D>()->radius = 0.8f;
    GameObject* star = GameObject::Create("Star");
    star->transform()->SetPosition({0.4f, 5.0f, 0});
    const std::vector<Vector2> outline{{0, 1.5f},  {0.4f, 0.4f},   {1.5f, 0},  {0.4f, -0.4f},
                                       {0, -1.5f}, {-0.4f, -0.4f}, {-1.5f, 0}, {-0.4f, 0.4f}};
    star->AddComponent<PolygonCollider2D>()->SetPoints(outline);
    GameObject* wire = GameObject::Create("Wire");
    wire->AddComponent<EdgeCollider2D>();
    MakeBox2D("Sensor", {-1, -4.5f, 0}, {2, 1})->GetComponent<Collider2D>()->isTrigger = true;
    MakeBox2D("Marked", {2.6f, -2.6f, 0}, {1.5f, 1.5f}, 3);
    struct Query {
        int32_t mask;
        bool hitTriggers;
    };
    for (const Query q : {Query{~0, true}, Query{~0, false}, Query{1 << 3, true}}) {
        Physics2D::queriesHitTriggers = q.hitTriggers;
        int compared = 0, differing = 0;
        // Rows back and forth, a third of a unit apart and through the items' very edges, so that
        // the query moves as a finger does and then keeps the whole world.
        for (int row = 0; row <= 40; ++row)
            for (int k = 0; k <= 40; ++k) {
                const int column = row % 2 ? 40 - k : k;
                const Vector2 p{-6.7f + 0.3f * static_cast<float>(column),
                                -6.7f + 0.3f * static_cast<float>(row)};
                ++compared;
                if (Kept(p, q.mask) != Fresh(p, q.mask) && ++differing <= 3)
                    ADD_FAILURE() << "differs at " << p.x << ", " << p.y << " for mask " << q.mask;
            }
        EXPECT_EQ(differing, 0) << "of " << compared;
    }
    EXPECT_EQ(Kept({-4.5f, 3.2f}), (std::vector<std::string>{"Ball", "Floor"}));
    EXPECT_EQ(Kept({0.4f, 6.4f}), (std::vector<std::string>{"Floor", "Star"}));
    EXPECT_EQ(Kept({0, 0}, 1 << 3), std::vector<std::string>{});
    EXPECT_EQ(Kept({2.6f, -2.6f}, 1 << 3), std::vector<std::string>{"Marked"});
}

}  // namespace
}  // namespace engine::test
