/*
 * Drives the 2D body drags with a simulated pointer and checks the joint, the body's settings and
 * the events over a whole drag. Press, MoveTo and Release set the pointer state and then step the
 * world, so their effects can be checked as soon as they return. Some tests also call the mouse
 * handlers directly, for instance to check a velocity before the next physics step. Dynamic bodies
 * are pulled by a joint and lag behind, while kinematic ones are placed exactly.
 */
#include <gtest/gtest.h>

#include <vector>

#include "../ToolkitTestSupport.h"
#include "engine/app/Time.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/2d/BoxCollider2D.h"
#include "engine/physics/2d/CircleCollider2D.h"
#include "engine/testing/World.h"
#include "toolkit/physic/DraggableRigidbody2D.h"
#include "toolkit/physic/DraggableRigidbody2DJoints.h"
#include "toolkit/physic/Rigidbody2DDrag.h"

namespace game {
namespace {

using engine::GameObject;
using engine::InputDriver;
using engine::Rigidbody2D;
using engine::Vector2;
using engine::Vector3;
using game::testing::ScreenOf;

struct PhysicsDragFixture : ::testing::Test {
    engine::testing::World world;
    engine::Camera* camera = game::testing::MakeMainCamera2D();
    // Collect the drags passed to the events, so tests can check both the count and the sender.
    std::vector<DraggableRigidbody2DJoint*> started, ended;

    template <typename T>
    T* MakeBox(Vector3 at, bool kinematic = false) {
        GameObject* go = GameObject::Create("crate");
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider2D>();
        auto* body = go->AddComponent<Rigidbody2D>();
        body->SetIsKinematic(kinematic);
        T* drag = go->AddComponent<T>();
        // The joint-based drags pass themselves to their listeners, while DraggableRigidbody2D
        // calls them without an argument. if constexpr keeps this branch from being compiled for
        // it.
        if constexpr (std::is_base_of_v<DraggableRigidbody2DJoint, T>) {
            drag->OnStartDrag.AddListener([this](DraggableRigidbody2DJoint* d) { started.push_back(d); });
            drag->OnEndDrag.AddListener([this](DraggableRigidbody2DJoint* d) { ended.push_back(d); });
        }
        return drag;
    }
    void Press(Vector2 at) {
        InputDriver::Current().Press(ScreenOf({at.x, at.y, 0}));
        world.Step();
    }
    void MoveTo(Vector2 at, int frames = 1) {
        InputDriver::Current().Move(ScreenOf({at.x, at.y, 0}));
        world.StepFrames(frames);
    }
    void Release() {
        InputDriver::Current().Release();
        world.Step();
    }
};

TEST_F(PhysicsDragFixture, ATargetJointPullsTheBodyAndTheReleaseRestoresItsSettings) {
    auto* drag = MakeBox<DraggableRigidbody2DTargetJoint>({0, 0, 0});
    Rigidbody2D* body = drag->Rb();
    body->SetDrag(0.5f);
    drag->drag = 3;  // angularDrag stays -1: left alone
    drag->isFreezeRotationOnDrag = true;
    // Kept for the end: during the drag the centre of mass moves to the pick point and has to come
    // back.
    const Vector2 restingCentre = body->centerOfMass();
    Press({0.25f, 0.125f});
    ASSERT_TRUE(drag->IsDragging());
    EXPECT_EQ(started, std::vector<DraggableRigidbody2DJoint*>{drag});
    ASSERT_NE(drag->Joint(), nullptr);
    EXPECT_TRUE(drag->Joint()->enabled());
    EXPECT_EQ(drag->joint->target, Vector2(0.25f, 0.125f));
    EXPECT_FLOAT_EQ(drag->joint->maxForce, 100);
    EXPECT_FLOAT_EQ(body->drag(), 3);
    EXPECT_FLOAT_EQ(body->angularDrag(), 0.05f);
    EXPECT_TRUE(body->freezeRotation());
    EXPECT_NEAR(body->centerOfMass().x, 0.25f, 1e-5f) << "the pick point carries it";

    MoveTo({2, 1});
    EXPECT_EQ(drag->joint->target, Vector2(2, 1)) << "the target follows the pointer";
    EXPECT_LT(body->position().x, 1.5f) << "the body lags behind";
    body->SetGravityScale(0);  // changed by someone else during the drag
    MoveTo({2, 1}, 120);
    // The pick point sits 0.25 right of the centre, so with that point at x = 2 the centre rests
    // at 1.75.
    EXPECT_NEAR(body->position().x, 1.75f, 0.1f) << "arrived, held by its pick point";

    Release();
    EXPECT_FALSE(drag->IsDragging());
    EXPECT_EQ(ended, std::vector<DraggableRigidbody2DJoint*>{drag});
    EXPECT_FALSE(drag->Joint()->enabled());
    EXPECT_FLOAT_EQ(body->gravityScale(), 1) << "back to its value at the pick";
    EXPECT_FALSE(body->freezeRotation());
    EXPECT_FLOAT_EQ(body->drag(), 0.5f);
    EXPECT_NEAR(body->centerOfMass().x, restingCentre.x, 1e-5f);
}

TEST_F(PhysicsDragFixture, AThrowKeepsItsVelocityOrLeavesAtTheClampedSpeed) {
    auto* drag = MakeBox<DraggableRigidbody2DTargetJoint>({0, 0, 0});
    Rigidbody2D* body = drag->Rb();
    drag->velocityMulOnEndRelease = 0.5f;
    Press({0, 0});
    // Speed 10 halved is 5, hence (3, 4). OnMouseUp is called directly because a stepped frame
    // would let the joint and gravity change the velocity before the check.
    body->SetVelocity({6, 8});
    drag->OnMouseUp();
    EXPECT_EQ(body->velocity(), Vector2(3, 4)) << "no clamp by default";
    Release();

    // The limit applies after the multiplier: (6, 8) × 0.5 = (3, 4) has speed 5, which is cut to
    // 2, giving (1.2, 1.6). The other way round the body would leave at speed 1.
    drag->clampVelocityOnEndRelease = 2;
    Press({body->position().x, body->position().y});
    body->SetVelocity({6, 8});
    drag->OnMouseUp();
    EXPECT_NEAR(body->velocity().x, 1.2f, 1e-5f) << "exactly the limit, same direction";
    EXPECT_NEAR(body->velocity().y, 1.6f, 1e-5f);
}

TEST_F(PhysicsDragFixture, AKinematicBodyFollowsExactlyWithItsOffsetAndGetsNoJoint) {
    auto* drag = MakeBox<DraggableRigidbody2DTargetJoint>({1, 1, 0}, true);
    Press({1.25f, 1});
    MoveTo({3, 2});
    // The pick lies 0.25 right of the body's centre and that offset is kept: 3 - 0.25 = 2.75.
    EXPECT_NEAR(drag->Rb()->position().x, 2.75f, 1e-4f);
    EXPECT_NEAR(drag->Rb()->position().y, 2, 1e-4f);
    EXPECT_EQ(drag->Joint(), nullptr);
}

TEST_F(PhysicsDragFixture, TheColliderFilterAcceptsOnlyPicksInsideItsColliders) {
    auto* drag = MakeBox<DraggableRigidbody2DTargetJoint>({0, 0, 0});
    drag->isUseColliderFilterAllowDrag = true;
    Press({0, 0});
    EXPECT_FALSE(drag->IsDragging()) << "an empty filter passes nothing";
    Release();
    auto* handle = drag->gameObject()->AddComponent<engine::CircleCollider2D>();
    // A small circle at the right side of the box: a press at x = -0.4 still hits the box but lies
    // outside the filter.
    handle->offset = {0.4f, 0};
    handle->radius = 0.1f;
    drag->colliderFilterAllowDrag = {handle};
    Press({-0.4f, 0});
    EXPECT_FALSE(drag->IsDragging());
    Release();
    Press({0.4f, 0});
    EXPECT_TRUE(drag->IsDragging());
    EXPECT_EQ(started.size(), 1u);
}

TEST_F(PhysicsDragFixture, TimeAndDistanceLimitsEndTheDragAfterThatFramesMove) {
    auto* drag = MakeBox<DraggableRigidbody2DTargetJoint>({0, 0, 0}, true);
    drag->maxDragTime = 0.25f;
    Press({0, 0});
    // Fourteen frames fit into the quarter of a second; the two after them run over it.
    MoveTo({0.5f, 0}, 14);
    EXPECT_TRUE(drag->IsDragging());
    MoveTo({1, 0}, 2);
    EXPECT_FALSE(drag->IsDragging());
    EXPECT_NEAR(drag->Rb()->position().x, 1, 1e-4f) << "that frame's move happened first";
    EXPECT_EQ(ended.size(), 1u);
    Release();

    drag->maxDragTime = 0;
    drag->maxDragDistance = 2;
    // Distances count from the pick at x = 1: 2.9 is 1.9 away and allowed, 3.1 is 2.1 away and
    // over the limit.
    Press({1, 0});
    MoveTo({2.9f, 0}, 60);
    EXPECT_TRUE(drag->IsDragging()) << "no time limit at 0";
    MoveTo({3.1f, 0});
    EXPECT_FALSE(drag->IsDragging());
    Release();
    drag->maxDragDistance = -1;
    Press({3.1f, 0});
    MoveTo({-3, 0}, 30);
    EXPECT_TRUE(drag->IsDragging()) << "no limits below 0";
}

TEST_F(PhysicsDragFixture, ABlockEndsTheDragAtOnceAndBlockedPicksDoNothing) {
    auto* drag = MakeBox<DraggableRigidbody2DTargetJoint>({0, 0, 0});
    Press({0, 0});
    drag->OnMouseDown();
    EXPECT_EQ(started.size(), 1u) << "a pick during a drag is ignored";
    // Adding a modifier ends the drag within the call, with no frame stepped. It is not removed
    // again, so the later press is refused as well.
    drag->isPreventDrag.AddModifier(3);
    EXPECT_FALSE(drag->IsDragging());
    EXPECT_EQ(ended.size(), 1u);
    Release();
    Press({0, 0});
    EXPECT_EQ(started.size(), 1u);
}

TEST_F(PhysicsDragFixture, TheSpringHangsTheBodyFromACarrierMadeOnceThatFollowsThePointer) {
    auto* drag = MakeBox<DraggableRigidbody2DSpringJoint>({0, 0, 0});
    Press({0.25f, 0});
    ASSERT_TRUE(drag->jointBody);
    // The joint belongs to a separate kinematic carrier and connects to the dragged body; the
    // pointer moves the carrier.
    EXPECT_TRUE(drag->jointBody->isKinematic());
    EXPECT_EQ(drag->joint->connectedBody(), drag->Rb());
    EXPECT_EQ(drag->joint->anchor, Vector2(0, 0));
    EXPECT_NEAR(drag->joint->connectedAnchor.x, 0.25f, 1e-5f);
    EXPECT_FALSE(drag->joint->autoConfigureDistance());
    EXPECT_NEAR(drag->joint->distance, 0, 1e-5f) << "set by connecting at the pick point";
    EXPECT_FALSE(drag->joint->enableCollision);
    MoveTo({2, 2}, 240);
    EXPECT_NEAR(drag->jointBody->position().x, 2, 1e-3f);
    EXPECT_NEAR(drag->Rb()->position().x, 1.75f, 0.15f) << "hanging from the carrier";
    const engine::Rigidbody2D* carrier = drag->jointBody.get();
    Release();
    EXPECT_EQ(drag->joint->connectedBody(), nullptr);
    Press({drag->Rb()->position().x, drag->Rb()->position().y});
    EXPECT_EQ(drag->jointBody.get(), carrier) << "kept for the next pick";
    // The reference compares equal to nullptr once its object is destroyed, so it can be checked
    // after the drag is gone.
    const engine::Ref<GameObject> carrierObject = drag->jointBody->gameObject();
    engine::Object::DestroyImmediate(drag->gameObject());
    world.Step();
    EXPECT_EQ(carrierObject, nullptr) << "the carrier goes with the drag";
}

TEST_F(PhysicsDragFixture, TheTurnToAnAngleTakesTheShorterWayAndStopsWithoutSnapping) {
    auto* drag = MakeBox<DraggableRigidbody2DTargetJoint>({0, 0, 0}, true);
    drag->Rb()->SetRotation(170);
    drag->isRotateToSpecificAngleOnDrag = true;
    // From 170 to -170 is 20 degrees through 180, against 340 the other way. With a duration of 1,
    // half a second of frames brings it to 180.
    drag->specificAngle = -170;
    drag->durationRotateToSpecificAngle = 1;
    Press({0, 0});
    MoveTo({0, 0}, 30);
    EXPECT_NEAR(drag->Rb()->rotation(), 180, 1.5f) << "halfway along 20 degrees";
    Release();
    // These 60 frames would have finished the turn had it gone on, so an angle still near 180
    // shows that the release stopped it.
    MoveTo({0, 0}, 60);
    EXPECT_NEAR(drag->Rb()->rotation(), 180, 1.5f) << "the turn ended with the drag";
}

struct TurnCase {
    float from, to, turn;
};

class ShorterTurnTest : public ::testing::TestWithParam<TurnCase> {};

// The result is signed and wrapped: 0 to 270 becomes 270 - 360 = -90. Exactly half a turn, 0 to
// 180, stays positive.
TEST_P(ShorterTurnTest, TurnsAtMostHalfAWay) {
    EXPECT_FLOAT_EQ(Rigidbody2DDrag::ShorterTurn(GetParam().from, GetParam().to), GetParam().turn);
}

INSTANTIATE_TEST_SUITE_P(Toolkit, ShorterTurnTest,
                         ::testing::Values(TurnCase{170, -170, 20}, TurnCase{-170, 170, -20}, TurnCase{0, 90, 90},
                                           TurnCase{0, 270, -90}, TurnCase{10, 10, 0}, TurnCase{0, 180, 180}));

TEST_F(PhysicsDragFixture, TheSimpleBodyDragAlwaysSetsItsDragsAndOnlyJoinsSimulatedDynamicBodies) {
    auto* drag = MakeBox<DraggableRigidbody2D>({0, 0, 0});
    int starts = 0, ends = 0;
    drag->OnStartDrag.AddListener([&] { ++starts; });
    drag->OnEndDrag.AddListener([&] { ++ends; });
    Press({0, 0.25f});
    ASSERT_TRUE(drag->_targetJoint);
    EXPECT_EQ(drag->_targetJoint->target, Vector2(0, 0.25f));
    // The test configures neither value: 10 and 5 are the component's own defaults, in force while
    // the body is held.
    EXPECT_FLOAT_EQ(drag->Rb()->drag(), 10);
    EXPECT_FLOAT_EQ(drag->Rb()->angularDrag(), 5);
    MoveTo({1, 1}, 2);
    EXPECT_EQ(drag->_targetJoint->target, Vector2(1, 1));
    Release();
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(drag->_targetJoint->enabled());
    EXPECT_FLOAT_EQ(drag->Rb()->drag(), 0);
    EXPECT_FLOAT_EQ(drag->Rb()->angularDrag(), 0.05f);

    auto* ghost = MakeBox<DraggableRigidbody2D>({-3, 0, 0});
    ghost->Rb()->SetSimulated(false);
    // The handler is called directly, so the drag starts whether or not the pointer could find an
    // unsimulated body.
    ghost->OnMouseDown();
    EXPECT_TRUE(ghost->IsDragging());
    EXPECT_FALSE(ghost->_targetJoint) << "an unsimulated body gets no joint";
}

}  // namespace
}  // namespace game
