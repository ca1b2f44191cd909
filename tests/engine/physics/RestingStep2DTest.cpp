// A fixed step in which nothing can move leaves Box2D's step out. Each scene runs twice: as it is,
// and beside a kinematic body far off that never stops (it has no collider), so that there every
// fixed step runs Box2D's. Both runs must tell the same messages in the same frames and hold every
// body at the same pose, bit for bit, after every frame.

#include <gtest/gtest.h>

#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "ContactRecorder.h"
#include "Physics2DTestSupport.h"
#include "engine/app/Time.h"
#include "engine/physics/2d/Physics2D.h"
#include "engine/physics/2d/Physics2DWorld.h"
#include "engine/physics/2d/SpringJoint2D.h"
#include "engine/physics/2d/TargetJoint2D.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

constexpr double kFrame = 0.02;  // one fixed step at the usual fixed step length
constexpr int kRest = 20;        // frames of rest before a scene's change

struct FixedSteps : Behaviour {
    int count = 0;
    void FixedUpdate() override { ++count; }
};

/// What a scene's script builds with; every collider it makes writes its messages to `journal`.
struct Scene {
    Journal journal;

    GameObject* Static(const char* name, Vector3 at, Vector2 size = {1, 1}) {
        GameObject* go = MakeBox2D(name, at, size);
        auto* recorder = go->AddComponent<ContactRecorder>();
        recorder->journal = &journal;
        recorder->label = name;
        recorder->noteStay = false;
        return go;
    }
    Rigidbody2D* Body(const char* name, Vector3 at) { return Static(name, at)->AddComponent<Rigidbody2D>(); }
    /// A dynamic body put to sleep where it is made, touching nothing.
    Rigidbody2D* Sleeping(const char* name, Vector3 at, float gravityScale = 0) {
        Rigidbody2D* body = Body(name, at);
        body->SetGravityScale(gravityScale);
        body->Sleep();
        return body;
    }
    /// A sleeping crate at the origin and a static wall on the x axis.
    void CrateAndWall(float wallX, float gravityScale = 0) {
        Sleeping("crate", {0, 0, 0}, gravityScale);
        Static("wall", {wallX, 0, 0});
    }
    template <typename T>
    static T* Get(const char* name) {
        return GameObject::Find(name)->GetComponent<T>();
    }
};

struct RestingCase {
    const char* name;
    int frames;
    void (*script)(Scene&, int frame);  // runs before each frame
    const char* expected;               // a message the scene must tell, or null
};

void PrintTo(const RestingCase& c, std::ostream* out) { *out << c.name; }

std::string Hex(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%a", static_cast<double>(value));
    return text;
}

struct Trace {
    std::vector<std::string> lines;  // messages and poses, each led by its frame
    uint64_t box2DSteps = 0;
    int fixedSteps = 0;
};

Trace Play(const RestingCase& c, bool keepAwake) {
    Scene scene;  // outlives the world, whose end tells the last messages
    World world;
    Trace run;
    auto* clock = GameObject::Create("clock")->AddComponent<FixedSteps>();
    if (keepAwake) {
        GameObject* guard = GameObject::Create("guard");
        guard->transform()->SetPosition({1000, 1000, 0});
        auto* body = guard->AddComponent<Rigidbody2D>();
        body->SetBodyType(RigidbodyType2D::Kinematic);
        body->SetVelocity({1, 0});
    }
    for (int frame = 0; frame < c.frames; ++frame) {
        c.script(scene, frame);
        world.Step(kFrame);
        const std::string at = "f" + std::to_string(frame) + " ";
        for (const std::string& message : scene.journal) run.lines.push_back(at + message);
        scene.journal.clear();
        for (Rigidbody2D* body : GameObject::FindObjectsOfType<Rigidbody2D>()) {
            if (body->gameObject()->name() == "guard") continue;
            run.lines.push_back(at + body->gameObject()->name() + " " + Hex(body->position().x) + " " +
                                Hex(body->position().y) + " " + Hex(body->rotation()) +
                                (body->IsAwake() ? " awake" : " asleep"));
        }
    }
    run.box2DSteps = Physics2DWorld::Current().box2DSteps();
    run.fixedSteps = clock->count;
    return run;
}

const RestingCase kCases[] = {
    {"BodyMadeAfterALongRestFallsOntoTheGround", 90,
     [](Scene& s, int frame) {
         if (frame == 0) s.Static("ground", {0, 0, 0}, {10, 1});
         if (frame == kRest) s.Body("crate", {0, 3, 0});
     },
     "crate.CollisionEnter2D(ground)"},
    {"TriggerMadeOverASleepingBody", 50,
     [](Scene& s, int frame) {
         if (frame == 0) s.Sleeping("crate", {0, 0, 0});
         if (frame == kRest) s.Static("zone", {0, 0, 0}, {2, 2})->GetComponent<BoxCollider2D>()->isTrigger = true;
         if (frame == kRest + 10) Scene::Get<Rigidbody2D>("crate")->WakeUp();
     },
     "crate.TriggerEnter2D(zone)"},
    {"StaticColliderMovedOntoASleepingBody", 60,
     [](Scene& s, int frame) {
         if (frame == 0) s.CrateAndWall(5);
         if (frame == kRest) GameObject::Find("wall")->transform()->SetPosition({0.8f, 0, 0});
         if (frame == kRest + 10) Scene::Get<Rigidbody2D>("crate")->WakeUp();
     },
     "crate.CollisionEnter2D(wall)"},
    {"JointMadeBetweenASleepingBodyAndTheWorld", 90,
     [](Scene& s, int frame) {
         if (frame == 0) s.CrateAndWall(3);
         if (frame == kRest) {
             auto* spring = GameObject::Find("crate")->AddComponent<SpringJoint2D>();
             spring->SetAutoConfigureDistance(false);
             spring->connectedAnchor = {3, 0};
             spring->distance = 0;
             spring->frequency = 2;
             spring->dampingRatio = 0.5f;
         }
         if (frame == kRest + 10) Scene::Get<Rigidbody2D>("crate")->WakeUp();
     },
     "crate.CollisionEnter2D(wall)"},
    {"SleepingKinematicBodyGivenAVelocity", 100,
     [](Scene& s, int frame) {
         if (frame == 0) {
             s.Body("cart", {0, 0, 0})->SetBodyType(RigidbodyType2D::Kinematic);
             s.Static("gate", {3, 0, 0})->GetComponent<BoxCollider2D>()->isTrigger = true;
         }
         if (frame == 40) Scene::Get<Rigidbody2D>("cart")->SetVelocity({5, 0});
     },
     "cart.TriggerEnter2D(gate)"},
    {"SleepingBodyWokenByAForce", 60,
     [](Scene& s, int frame) {
         if (frame == 0) s.CrateAndWall(3);
         if (frame == kRest) Scene::Get<Rigidbody2D>("crate")->AddForce({300, 0});
     },
     "crate.CollisionEnter2D(wall)"},
    {"SleepingBodyWokenByMovePosition", 50,
     [](Scene& s, int frame) {
         if (frame == 0) s.CrateAndWall(3);
         if (frame == kRest) Scene::Get<Rigidbody2D>("crate")->MovePosition({2.2f, 0});
     },
     "crate.CollisionEnter2D(wall)"},
    {"LayersMadeToCollideUnderASleepingBody", 70,
     [](Scene& s, int frame) {
         if (frame == 0) {
             Physics2D::IgnoreLayerCollision(8, 9);
             s.Sleeping("crate", {0, 0, 0})->gameObject()->layer = 8;
             s.Static("wall", {0.8f, 0, 0})->layer = 9;
         }
         // The new layer woke the crate; it sleeps again after half a second.
         if (frame == 40) Physics2D::IgnoreLayerCollision(8, 9, false);
     },
     "crate.CollisionEnter2D(wall)"},
    {"SleepingBodysColliderDisabledAndEnabled", 60,
     [](Scene& s, int frame) {
         if (frame == 0) s.CrateAndWall(5);
         if (frame == kRest) Scene::Get<BoxCollider2D>("crate")->SetEnabled(false);
         if (frame == kRest + 2) GameObject::Find("wall")->transform()->SetPosition({0.8f, 0, 0});
         if (frame == kRest + 4) Scene::Get<BoxCollider2D>("crate")->SetEnabled(true);
         if (frame == kRest + 10) Scene::Get<Rigidbody2D>("crate")->WakeUp();
     },
     "crate.CollisionEnter2D(wall)"},
    {"GravityTurnedWhileABodySleeps", 80,
     [](Scene& s, int frame) {
         if (frame == 0) s.CrateAndWall(3, 1);
         if (frame == kRest) Physics2D::gravity = {9.81f, 0};
         if (frame == kRest + 10) Scene::Get<Rigidbody2D>("crate")->WakeUp();
     },
     "crate.CollisionEnter2D(wall)"},
    // Box2D carries a held joint's impulse into the next step scaled by the ratio of step lengths.
    {"FixedStepShortenedWhileAHeldBarSleeps", 140,
     [](Scene& s, int frame) {
         if (frame == 0) {
             // Held at two points, so that the solver's iterations start from the carried impulses.
             GameObject* bar = s.Static("bar", {0, 0, 0}, {2, 0.2f});
             bar->AddComponent<Rigidbody2D>();
             bar->AddComponent<TargetJoint2D>()->anchor = {-1, 0};
             bar->AddComponent<TargetJoint2D>()->anchor = {0.5f, 0};
         }
         if (frame == 100) Time::SetFixedDeltaTime(0.01f);
         if (frame == 110) Scene::Get<Rigidbody2D>("bar")->WakeUp();
     },
     nullptr},
};

class RestingStep2D : public ::testing::TestWithParam<RestingCase> {};

TEST_P(RestingStep2D, TellsAndMovesAsAWorldThatAlwaysSteps) {
    const RestingCase& c = GetParam();
    const Trace resting = Play(c, false);
    const Trace stepping = Play(c, true);
    ASSERT_EQ(stepping.box2DSteps, static_cast<uint64_t>(stepping.fixedSteps)) << "the guard keeps every step";
    ASSERT_EQ(resting.fixedSteps, stepping.fixedSteps);
    EXPECT_LT(resting.box2DSteps, static_cast<uint64_t>(resting.fixedSteps)) << "the scene rests for a while";
    if (c.expected) {
        bool told = false;
        for (const std::string& line : resting.lines) told |= line.ends_with(std::string(" ") + c.expected);
        EXPECT_TRUE(told) << c.expected;
    }
    ASSERT_EQ(resting.lines.size(), stepping.lines.size());
    for (size_t i = 0; i < resting.lines.size(); ++i) ASSERT_EQ(resting.lines[i], stepping.lines[i]) << "line " << i;
}

INSTANTIATE_TEST_SUITE_P(Scenes, RestingStep2D, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<RestingCase>& info) { return std::string(info.param.name); });

TEST(RestingStep2D, StaticCollidersAloneStepBox2DOnlyAfterAnEdit) {
    World world;
    for (int i = 0; i < 50; ++i) MakeBox2D("box", {static_cast<float>(i % 10), static_cast<float>(i / 10), 0});
    world.StepFrames(10, kFrame);
    Physics2DWorld& physics = Physics2DWorld::Current();
    EXPECT_EQ(physics.box2DSteps(), 1u) << "the first step takes up the new colliders";

    GameObject::Find("box")->transform()->SetPosition({-5, -5, 0});
    world.StepFrames(10, kFrame);
    EXPECT_EQ(physics.box2DSteps(), 2u) << "a moved collider is taken up by one step";

    Time::SetFixedDeltaTime(0.01f);
    world.StepFrames(10, kFrame);
    EXPECT_EQ(physics.box2DSteps(), 3u) << "a new step length is taken up by one step";
}

}  // namespace
}  // namespace engine::test
