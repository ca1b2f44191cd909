/*
 * Simulates small scenes of 2D bodies and checks the poses and velocities that come out. A World
 * has to exist before any box is made, as the helpers take no world argument. Single steps of
 * kFixedStep pin down what one physics step does, while StepSeconds covers longer motion. Results
 * are often read from the transform as well as the body, because a step has to leave the two in
 * agreement.
 */
#include <gtest/gtest.h>

#include "engine/app/Time.h"
#include "engine/physics/2d/Physics2D.h"
#include "engine/physics/2d/Physics2DWorld.h"
#include "engine/testing/World.h"
#include "Physics2DTestSupport.h"

namespace engine::test {
namespace {

using testing::World;

// One frame that runs exactly one fixed step.
constexpr double kFixedStep = 0.02;

TEST(Rigidbody2D, FallsUnderGravityAndComesToRestOnAStaticBox) {
    World world;
    MakeBox2D("ground", {0, 0, 0}, {10, 1});
    Rigidbody2D* body = MakeDynamicBox2D("crate", {0, 5, 0});

    world.StepSeconds(0.5);
    // With gravity near 9.8, 0.5 * 9.8 * 0.25 gives a y near 3.8 and a speed near 4.9. The bounds
    // are loose because summing fixed steps lands a little off the formula.
    const float fallen = body->transform()->position().y;
    EXPECT_LT(fallen, 4.0f) << "half a second of free fall drops about 1.2";
    EXPECT_GT(fallen, 3.5f);
    EXPECT_LT(body->velocity().y, -4.0f);

    // Leaves time to land, settle and fall asleep. The ground's top is at 0.5 and the crate's
    // centre rests half a unit above it, hence 1.0.
    world.StepSeconds(3);
    EXPECT_NEAR(body->transform()->position().y, 1.0f, 0.02f) << "resting on top of the ground";
    EXPECT_NEAR(body->transform()->position().x, 0.0f, 1e-3f);
    EXPECT_NEAR(body->velocity().magnitude(), 0.0f, 1e-3f);
    EXPECT_TRUE(body->IsSleeping());
    EXPECT_EQ(body->transform()->position().y, body->position().y) << "the pose is written back after each step";
}

TEST(Rigidbody2D, GravityScaleAndBodyTypeDecideWhoFalls) {
    World world;
    Rigidbody2D* floating = MakeDynamicBox2D("floating", {0, 0, 0});
    floating->SetGravityScale(0);
    Rigidbody2D* kinematic = MakeDynamicBox2D("kinematic", {3, 0, 0});
    kinematic->SetBodyType(RigidbodyType2D::Kinematic);
    Rigidbody2D* heavy = MakeDynamicBox2D("twice", {6, 0, 0});
    heavy->SetGravityScale(2);
    Rigidbody2D* normal = MakeDynamicBox2D("normal", {9, 0, 0});

    world.StepSeconds(0.5);
    EXPECT_EQ(floating->position().y, 0.0f);
    EXPECT_EQ(kinematic->position().y, 0.0f);
    EXPECT_NEAR(heavy->position().y, 2 * normal->position().y, 0.05f);
    EXPECT_LT(normal->position().y, -1.0f);
}

TEST(Rigidbody2D, KinematicMovePositionArrivesInOneStepAndKeepsItsVelocity) {
    World world;
    Rigidbody2D* body = MakeDynamicBox2D("carrier", {0, 0, 0});
    body->SetIsKinematic(true);
    world.Step(kFixedStep);
    // Covering (2, 1) in 0.02 s takes a speed of over 100 units per second, yet the velocity read
    // after the step must still be zero.
    body->MovePosition({2, 1});
    world.Step(kFixedStep);
    EXPECT_EQ(body->position(), Vector2(2, 1));
    EXPECT_EQ(body->transform()->position(), Vector3(2, 1, 0));
    EXPECT_EQ(body->velocity(), Vector2::zero());
    body->MoveRotation(90);
    world.Step(kFixedStep);
    EXPECT_NEAR(body->rotation(), 90.0f, 1e-3f);
    EXPECT_NEAR(body->transform()->eulerAngles().z, 90.0f, 1e-3f);
}

TEST(Rigidbody2D, MovedTransformTeleportsTheBody) {
    World world;
    Rigidbody2D* body = MakeDynamicBox2D("crate", {0, 0, 0});
    body->SetGravityScale(0);
    body->SetVelocity({1, 0});
    world.StepSeconds(0.2);
    // The body has drifted to about x = 0.2 by now; the pose set here must win over that one
    // before the step adds 1 * 0.02.
    body->transform()->SetPosition({10, 10, 3});
    world.Step(kFixedStep);
    EXPECT_NEAR(body->position().x, 10.02f, 1e-4f) << "teleported, then moved on at 1 unit per second";
    EXPECT_NEAR(body->position().y, 10.0f, 1e-4f);
    EXPECT_EQ(body->transform()->position().z, 3) << "depth is left alone";
    EXPECT_EQ(body->velocity(), Vector2(1, 0));
}

TEST(Rigidbody2D, PointVelocityIncludesSpin) {
    World world;
    Rigidbody2D* body = MakeDynamicBox2D("wheel", {0, 0, 0});
    body->SetGravityScale(0);
    world.Step(kFixedStep);
    body->SetAngularVelocity(180);
    body->SetVelocity({1, 0});
    // Half a turn per second, at one unit up from the centre: pi units per second to the left.
    const Vector2 v = body->GetPointVelocity({0, 1});
    // Spin adds (-pi, 0) at the arm (0, 1), which with the linear (1, 0) makes about -2.14.
    EXPECT_NEAR(v.x, 1 - 3.14159265f, 1e-4f);
    EXPECT_NEAR(v.y, 0, 1e-4f);
    EXPECT_NEAR(body->angularVelocity(), 180, 1e-3f);
}

TEST(Rigidbody2D, MassIsTheSettingAndCentreOfMassCanBeMoved) {
    World world;
    Rigidbody2D* body = MakeDynamicBox2D("plank", {0, 0, 0}, {4, 1});
    body->SetGravityScale(0);
    body->SetMass(3);
    world.Step(kFixedStep);
    EXPECT_NEAR(body->mass(), 3, 1e-6f);
    EXPECT_EQ(body->centerOfMass(), Vector2::zero());
    const float centred = body->inertia();
    EXPECT_NEAR(centred, 3 * (16 + 1) / 12.0f, 1e-4f) << "a 4 by 1 plate of 3 kg";
    body->SetCenterOfMass({1, 0});
    EXPECT_EQ(body->centerOfMass(), Vector2(1, 0));
    EXPECT_EQ(body->worldCenterOfMass(), Vector2(1, 0));
    // Taken about the body's origin instead, it would grow by mass times distance squared, 3 * 1,
    // from 4.25 to 7.25.
    EXPECT_NEAR(body->inertia(), centred, 1e-4f) << "the inertia about the centre of mass keeps its size";
}

TEST(Rigidbody2D, FreezeRotationAndFrozenAxesHold) {
    World world;
    MakeBox2D("ramp", {0, 0, 0}, {10, 1})->transform()->SetEulerAngles({0, 0, -30});
    Rigidbody2D* body = MakeDynamicBox2D("crate", {0, 2, 0});
    body->SetFreezeRotation(true);
    Rigidbody2D* pinned = MakeDynamicBox2D("pinned", {20, 0, 0});
    // Its gravity scale is untouched, so y staying at exactly 0 is the constraint's work. It
    // starts at x = 20 to be clear of the ramp.
    pinned->SetConstraints(RigidbodyConstraints2D::FreezePositionY);
    pinned->SetVelocity({2, 0});
    world.StepSeconds(1);
    EXPECT_EQ(body->rotation(), 0.0f);
    EXPECT_NE(body->position().x, 0.0f) << "it slid down the ramp without turning";
    EXPECT_EQ(pinned->position().y, 0.0f);
    EXPECT_NEAR(pinned->position().x, 22.0f, 0.05f);
    EXPECT_TRUE(body->freezeRotation());
}

TEST(Rigidbody2D, UnsimulatedBodyStandsStillAndIsNotFound) {
    World world;
    Rigidbody2D* body = MakeDynamicBox2D("ghost", {0, 0, 0});
    body->SetSimulated(false);
    world.StepSeconds(0.5);
    EXPECT_EQ(body->position().y, 0.0f);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    // No step runs before the next query, so the query itself has to take up this change.
    body->SetSimulated(true);
    EXPECT_NE(Physics2D::OverlapPoint({0, 0}), nullptr);
}

TEST(Rigidbody2D, ForcesAndImpulsesChangeVelocity) {
    World world;
    Rigidbody2D* body = MakeDynamicBox2D("puck", {0, 0, 0});
    body->SetGravityScale(0);
    body->SetMass(2);
    body->AddForce({4, 0}, ForceMode2D::Impulse);
    // An impulse acts at once, 4 / 2 = 2, while the plain force below shows only after a step.
    EXPECT_NEAR(body->velocity().x, 2, 1e-5f);
    body->AddForce({0, 10});
    world.Step(kFixedStep);
    EXPECT_NEAR(body->velocity().y, 0.1f, 1e-4f) << "10 N on 2 kg for one 0.02 s step";
}

// A pile of crates tumbling onto a slope, run from scratch: the poses after two seconds.
std::vector<float> RunPile() {
    World world;
    MakeBox2D("slope", {0, 0, 0}, {12, 1})->transform()->SetEulerAngles({0, 0, -12});
    std::vector<Rigidbody2D*> crates;
    // Three rows of four, with 0.2 between neighbours in a row. Crate 5 is in column 1 of row 1: x
    // = 1.1 - 2 = -0.9, y = 3.2, height 0.8.
    for (int i = 0; i < 12; ++i)
        crates.push_back(MakeDynamicBox2D("crate", {static_cast<float>(i % 4) * 1.1f - 2, 2 + static_cast<float>(i / 4) * 1.2f, 0},
                                          {0.9f, 0.6f + 0.1f * static_cast<float>(i % 3)}));
    world.StepSeconds(2);
    // Plain floats outlive the local world. There are three per crate, so index 2 is the first
    // crate's rotation.
    std::vector<float> poses;
    for (Rigidbody2D* c : crates) {
        poses.push_back(c->position().x);
        poses.push_back(c->position().y);
        poses.push_back(c->rotation());
    }
    return poses;
}

TEST(Rigidbody2D, TheSameSceneStepsToTheSamePoses) {
    const std::vector<float> first = RunPile();
    const std::vector<float> second = RunPile();
    // Exact comparison on purpose: state carried over from the first run, or an order that varied
    // between runs, would show as differing bits.
    EXPECT_EQ(first, second);
    EXPECT_NE(first[2], 0.0f) << "the crates did tumble";
}

}  // namespace
}  // namespace engine::test
