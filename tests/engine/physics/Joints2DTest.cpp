/*
 * Runs joints in a stepped world and compares where the bodies end up with positions worked out
 * from geometry and gravity. Target joints pull a body to a world point, while spring joints hold
 * it at a distance from another body or from a world point. Most tests set up a joint, give it
 * time to settle and allow a small tolerance. Those that disable a joint or destroy its body then
 * look for a free fall.
 */
#include <gtest/gtest.h>

#include "Physics2DTestSupport.h"
#include "engine/physics/2d/AnchoredJoint2D.h"
#include "engine/physics/2d/SpringJoint2D.h"
#include "engine/physics/2d/TargetJoint2D.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

TEST(Joints2D, TargetJointPullsTheBodyToItsTarget) {
    World world;
    Rigidbody2D* body = MakeDynamicBox2D("dragged", {0, 0, 0});
    auto* joint = body->gameObject()->AddComponent<TargetJoint2D>();
    EXPECT_EQ(joint->target, Vector2(0, 0)) << "placed on the anchor when it woke";
    joint->target = {4, 3};
    joint->maxForce = 100;
    joint->frequency = 2.5f;
    // A ratio above 1 overdamps the spring, so the body creeps towards the target without swinging
    // past it.
    joint->dampingRatio = 5;
    world.StepSeconds(0.25);
    // The body starts 5 away, by the 3-4-5 triangle, so the two limits mean that it has moved but
    // not arrived.
    const float early = Vector2::Distance(body->position(), {4, 3});
    EXPECT_LT(early, 4.9f) << "under way";
    EXPECT_GT(early, 0.5f) << "a soft spring takes time";
    world.StepSeconds(4);
    EXPECT_NEAR(body->position().x, 4, 0.05f);
    EXPECT_NEAR(body->position().y, 3, 0.1f) << "held against gravity, a little below";
    EXPECT_NEAR(body->transform()->position().x, 4, 0.05f);

    joint->SetEnabled(false);
    world.StepSeconds(0.5);
    // Half a second of free fall is about 1.2 units, from 3 down to about 1.8.
    EXPECT_LT(body->position().y, 2.5f) << "let go, it falls";
}

TEST(Joints2D, AnchorOffTheCentreSwingsTheBody) {
    World world;
    Rigidbody2D* body = MakeDynamicBox2D("bar", {0, 0, 0}, {2, 0.2f});
    auto* joint = body->gameObject()->AddComponent<TargetJoint2D>();
    joint->anchor = {1, 0};
    // The target was first placed when the joint woke, with the anchor still at the centre.
    // Turning this on after moving the anchor places it again, at (1, 0).
    joint->SetAutoConfigureTarget(true);
    EXPECT_EQ(joint->target, Vector2(1, 0));
    // Damps the swing so that the bar hangs still within the five seconds.
    body->SetAngularDrag(5);
    world.StepSeconds(5);
    EXPECT_NEAR(body->rotation(), 90, 3) << "hangs from its right end, its local x pointing up";
    // The pinned end is at (1, 0), and the centre of the 2 unit bar hangs one unit straight below
    // it.
    EXPECT_NEAR(body->position().x, 1, 0.05f);
}

TEST(Joints2D, SpringJointKeepsTheDistanceItWasConnectedAt) {
    World world;
    Rigidbody2D* anchor = MakeDynamicBox2D("hook", {0, 5, 0});
    // A kinematic hook is not pulled down by the load and moves only when told to.
    anchor->SetIsKinematic(true);
    Rigidbody2D* load = MakeDynamicBox2D("load", {0, 3, 0});
    auto* spring = anchor->gameObject()->AddComponent<SpringJoint2D>();
    spring->frequency = 0;
    spring->SetConnectedBody(load);
    EXPECT_NEAR(spring->distance, 2, 1e-5f) << "measured when connected";
    // Turned off only after connecting, which took the measurement, so that the distance stays at
    // 2 while the bodies move.
    spring->SetAutoConfigureDistance(false);
    world.StepSeconds(2);
    EXPECT_NEAR(Vector2::Distance(load->position(), anchor->position()), 2, 0.02f);

    // Drag lets the swing die out, so the load comes to rest below the hook's new place at x = 3.
    load->SetDrag(3);
    anchor->MovePosition({3, 5});
    world.StepSeconds(5);
    EXPECT_NEAR(load->position().x, 3, 0.1f) << "it swung under the moved hook and settled";
    EXPECT_NEAR(Vector2::Distance(load->position(), anchor->position()), 2, 0.02f);
}

TEST(Joints2D, AnchoredJointsGiveTheirAnchorsInWorldSpace) {
    World world;
    Rigidbody2D* hook = MakeDynamicBox2D("hook", {1, 5, 0});
    hook->transform()->SetEulerAngles({0, 0, 90});
    Rigidbody2D* load = MakeDynamicBox2D("load", {0, 3, 0});
    AnchoredJoint2D* joint = hook->gameObject()->AddComponent<SpringJoint2D>();
    joint->anchor = {1, 0};
    joint->connectedAnchor = {0.5f, 0.25f};
    // The quarter turn takes (1, 0) to (0, 1), and adding the hook's position (1, 5) gives (1, 6).
    EXPECT_NEAR(joint->WorldAnchor().x, 1, 1e-5f) << "turned a quarter: local x points up";
    EXPECT_NEAR(joint->WorldAnchor().y, 6, 1e-5f);
    EXPECT_EQ(joint->WorldConnectedAnchor(), Vector2(0.5f, 0.25f)) << "a world point alone";
    joint->SetConnectedBody(load);
    // With a body connected the same anchor is read in that body's space: (0, 3) plus (0.5, 0.25).
    EXPECT_EQ(joint->WorldConnectedAnchor(), Vector2(0.5f, 3.25f));
}

TEST(Joints2D, SpringWithoutConnectedBodyHangsFromAWorldPoint) {
    World world;
    Rigidbody2D* load = MakeDynamicBox2D("load", {0, 0, 0});
    auto* spring = load->gameObject()->AddComponent<SpringJoint2D>();
    spring->SetAutoConfigureDistance(false);
    spring->connectedAnchor = {0, 1};
    // The point is one unit above the load, so the spring starts at its rest length and only
    // gravity moves the load.
    spring->distance = 1;
    spring->frequency = 4;
    spring->dampingRatio = 1;
    world.StepSeconds(3);
    // A 1 kg load on a 4 Hz spring sags g / (2 pi f)^2, about 1.6 cm.
    EXPECT_NEAR(load->position().y, -0.016f, 0.01f);
    EXPECT_NEAR(load->position().x, 0, 1e-3f);
}

TEST(Joints2D, AJointBringsTheBodyItNeeds) {
    World world;
    auto* go = GameObject::Create("loose");
    auto* joint = go->AddComponent<TargetJoint2D>();
    // Checked first, because two null pointers would satisfy the comparison below.
    ASSERT_NE(joint->attachedRigidbody(), nullptr);
    EXPECT_EQ(joint->attachedRigidbody(), go->GetComponent<Rigidbody2D>());
}

TEST(Joints2D, DestroyingABodyReleasesItsJoints) {
    World world;
    Rigidbody2D* anchor = MakeDynamicBox2D("hook", {0, 5, 0});
    anchor->SetIsKinematic(true);
    Rigidbody2D* load = MakeDynamicBox2D("load", {0, 3, 0});
    auto* spring = anchor->gameObject()->AddComponent<SpringJoint2D>();
    spring->SetConnectedBody(load);
    world.StepSeconds(0.5);
    Object::Destroy(anchor->gameObject());
    world.StepSeconds(0.5);
    // The load hung near y = 3 and falls about 1.2 units in half a second, which takes it below 2.
    EXPECT_LT(load->position().y, 2) << "free to fall";
}

}  // namespace
}  // namespace engine::test
