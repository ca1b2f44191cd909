// A point query that keeps the fixtures around its last point (as the pointer's does) must find
// what a fresh walk of Box2D's tree finds, whatever changed in the world between two queries.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/physics/2d/Collider2D.h"
#include "engine/physics/2d/Physics2DWorld.h"
#include "engine/testing/World.h"
#include "Physics2DTestSupport.h"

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
         [](Scene& s, World&) { s.beside->transform()->SetPosition({0.3f, 0, 0}); },
         {"Beside", "Still"}},
        {"moved off the point",
         [](Scene& s, World&) { s.still->transform()->SetPosition({5, 5, 0}); },
         {}},
        {"made on the point", [](Scene&, World&) { MakeBox2D("New", {0, 0, 0}); },
         {"New", "Still"}},
        {"disabled",
         [](Scene& s, World&) { s.still->GetComponent<Collider2D>()->SetEnabled(false); },
         {}},
        {"destroyed", [](Scene& s, World&) { Object::DestroyImmediate(s.still); }, {}},
        {"shrunk away from the point",
         [](Scene& s, World&) { s.still->GetComponent<BoxCollider2D>()->size = {0.1f, 0.1f}; },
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
        {"its body no longer simulated",
         [](Scene& s, World&) {
             auto* body = s.still->AddComponent<Rigidbody2D>();
             body->SetGravityScale(0);
             (void)Kept(kNear);
             body->SetSimulated(false);
         },
         {}},
    };
    for (const Case& c : cases) {
        World world;
        Scene scene{MakeBox2D("Still", {0, 0, 0}), MakeBox2D("Beside", {1.2f, 0, 0})};
        ASSERT_EQ(Kept(kFirst), std::vector<std::string>{"Still"}) << c.name;
        c.change(scene, world);
        EXPECT_EQ(Kept(kNear, c.mask), c.expected) << c.name;
        EXPECT_EQ(Kept(kNear, c.mask), Fresh(kNear, c.mask)) << c.name << ": against a fresh query";
    }
}

TEST(NearPointQueries, APointThatLeavesTheKeptAreaSeesWhatIsThere) {
    World world;
    MakeBox2D("Here", {0, 0, 0});
    MakeBox2D("Far", {4, 0, 0});
    EXPECT_EQ(Kept(kFirst), std::vector<std::string>{"Here"});
    EXPECT_EQ(Kept({4.1f, 0.1f}), std::vector<std::string>{"Far"});
    EXPECT_EQ(Kept(kFirst), std::vector<std::string>{"Here"});
    EXPECT_EQ(Kept({2, 0}), std::vector<std::string>{});
}

}  // namespace
}  // namespace engine::test
