/*
 * Checks the sounds and haptic pulses that drags and collisions set off, the mapping from the
 * screen to a plane in front of the camera, and the dragging of 3D bodies. The feedback tests call
 * the mouse and collision handlers directly and read the results from the audio system's played
 * list and the fake haptics. One 3D test feeds a simulated pointer and uses the same plane mapping
 * to work out where the body should end up; the other calls the input handlers itself.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "../ToolkitTestSupport.h"
#include "engine/audio/AudioSystem.h"
#include "engine/input/InputDriver.h"
#include "engine/math/Random.h"
#include "engine/physics/2d/BoxCollider2D.h"
#include "engine/physics/3d/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/testing/World.h"
#include "platform/core/Services.h"
#include "platform/testing/FakeHaptics.h"
#include "toolkit/physic/CameraPlane.h"
#include "toolkit/physic/DragFeedback.h"
#include "toolkit/physic/DragRigidbody.h"
#include "toolkit/physic/DraggableRigidbody2DJoints.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;
using platform::HapticCall;
using platform::HapticType;

// Members are built in the order written, which this fixture relies on: feedback is configured
// last, from drag, source and the clips above it. The unique_ptr members own the clips, while the
// component gets plain pointers.
struct DragFeedbackFixture : ::testing::Test {
    engine::testing::World world;
    platform::testing::FakeHaptics& haptics = platform::Services::Install<platform::testing::FakeHaptics>();
    engine::Camera* camera = game::testing::MakeMainCamera2D();
    std::unique_ptr<engine::AudioClip> thud = engine::AudioClip::Create("thud", 0.1f);
    std::unique_ptr<engine::AudioClip> pick = engine::AudioClip::Create("pick", 0.1f);
    std::unique_ptr<engine::AudioClip> drop = engine::AudioClip::Create("drop", 0.1f);
    GameObject* go = [] {
        GameObject* box = GameObject::Create("box");
        box->AddComponent<engine::BoxCollider2D>();
        box->AddComponent<engine::Rigidbody2D>();
        return box;
    }();
    DraggableRigidbody2D* drag = go->AddComponent<DraggableRigidbody2D>();
    engine::AudioSource* source = [this] {
        auto* s = go->AddComponent<engine::AudioSource>();
        s->playOnAwake = false;
        return s;
    }();
    DraggableObjectFeedback* feedback =
        game::testing::AddConfigured<DraggableObjectFeedback>(go, [this](DraggableObjectFeedback& f) {
            f.box = drag;
            f.audioSource = source;
            f.sfxStartDrag = pick.get();
            f.sfxStartDragVolumeScale = 0.5f;
            f.sfxEndDrag = drop.get();
            f.sfxEndDragVolumeBySpeed = engine::AnimationCurve::Linear(0, 0, 10, 1);
            f.hapticEndDrag = HapticType::LightImpact;
            f.sfxCollide = thud.get();
            // Thresholds and pulses are matched by index, so speeds over 1, 3 and 5 give the
            // light, medium and heavy pulse.
            f.collideSpeedStartTriggerHaptics = {1, 3, 5};
            f.hapticCollides = {HapticType::LightImpact, HapticType::MediumImpact, HapticType::HeavyImpact};
            f.collideSpeedToVolumeMul = engine::AnimationCurve::Linear(0, 0, 10, 1);
            f.sfxCollideRandomPitch = {0.5f, 0.75f};
        });

    [[nodiscard]] std::vector<HapticType> Pulses() const {
        std::vector<HapticType> kinds;
        for (const HapticCall& call : haptics.calls) kinds.push_back(call.type);
        return kinds;
    }
    [[nodiscard]] const engine::PlayedSound& LastSound() const {
        return engine::AudioSystem::Current().played().back();
    }
    // Passes a made-up collision straight to the handler, so the speed is exact and no physics
    // step is involved.
    void Hit(Vector2 relativeVelocity) {
        engine::Collision2D collision;
        collision.relativeVelocity = relativeVelocity;
        feedback->OnCollisionEnter2D(collision);
    }
};

TEST_F(DragFeedbackFixture, ThePickAndTheReleaseSoundAndPulseTheReleaseLouderForAFasterThrow) {
    world.Step();  // the feedback listens from its first frame
    drag->OnMouseDown();
    EXPECT_EQ(LastSound().clip, "pick");
    EXPECT_FLOAT_EQ(LastSound().volume, 0.5f);
    // Set just before the release because the drop volume is read from the speed at that moment:
    // (3, 4) has length 5, and 5 / 10 = 0.5.
    drag->Rb()->SetVelocity({3, 4});
    drag->OnMouseUp();
    EXPECT_EQ(LastSound().clip, "drop");
    EXPECT_FLOAT_EQ(LastSound().volume, 0.5f) << "speed 5 on a 0..10 curve";
    EXPECT_EQ(Pulses(), (std::vector<HapticType>{HapticType::Selection, HapticType::LightImpact}));
}

/// Collision speed and the pulse it plays with thresholds 1, 3, 5 (None: no pulse).
struct HitCase {
    float speed;
    HapticType pulse;
};

class CollisionPulseTest : public DragFeedbackFixture, public ::testing::WithParamInterface<HitCase> {};

// The comparison is strict: speed 3 exceeds 1 but not 3, so it plays the light pulse, and speed 1
// plays none. The sound plays in either case, at volume speed / 10, so 4 gives 0.4.
TEST_P(CollisionPulseTest, PlaysThePulseOfTheHighestThresholdThatTheSpeedExceeds) {
    Hit({0, GetParam().speed});
    EXPECT_FLOAT_EQ(feedback->_lastCollideSpeedAtHitPoint, GetParam().speed);
    EXPECT_EQ(LastSound().clip, "thud");
    EXPECT_FLOAT_EQ(LastSound().volume, GetParam().speed / 10);
    const std::vector<HapticType> expected =
        GetParam().pulse == HapticType::None ? std::vector<HapticType>{} : std::vector<HapticType>{GetParam().pulse};
    EXPECT_EQ(Pulses(), expected);
}

INSTANTIATE_TEST_SUITE_P(Toolkit, CollisionPulseTest,
                         ::testing::Values(HitCase{0.5f, HapticType::None}, HitCase{1, HapticType::None},
                                           HitCase{3, HapticType::LightImpact}, HitCase{4, HapticType::MediumImpact},
                                           HitCase{6, HapticType::HeavyImpact}));

TEST_F(DragFeedbackFixture, AHitSetsAPitchThatLaterSoundsKeepAndMissingPulsesAreSkipped) {
    engine::Random::Script({0.6});
    Hit({0, 2});
    EXPECT_FLOAT_EQ(source->pitch, 0.6f);
    world.Step();
    drag->OnMouseDown();
    EXPECT_FLOAT_EQ(source->pitch, 0.6f) << "the pick sound plays at the last hit's pitch";

    // Only one pulse remains for three thresholds. Speed 6 passes the third, whose index has no
    // pulse, and the feedback does not fall back to the light one.
    feedback->hapticCollides = {HapticType::LightImpact};
    haptics.calls.clear();
    Hit({0, 6});
    EXPECT_TRUE(Pulses().empty()) << "a threshold without a pulse plays none";
}

TEST_F(DragFeedbackFixture, TheJointFeedbackFollowsItsDragAndLeavesThePitchAlone) {
    GameObject* other = GameObject::Create("ball");
    other->AddComponent<engine::BoxCollider2D>();
    other->AddComponent<engine::Rigidbody2D>();
    auto* jointDrag = other->AddComponent<DraggableRigidbody2DTargetJoint>();
    // The ball's feedback shares the box's audio source, so the pitch can be set by hand and any
    // change by the hit would show.
    auto* jointFeedback = game::testing::AddConfigured<DraggableRigidbody2DJointFeedback>(
        other, [&](DraggableRigidbody2DJointFeedback& f) {
            f.draggableObject = jointDrag;
            f.audioSource = source;
            f.sfxCollide = thud.get();
            f.hapticStartDrag = HapticType::Success;
        });
    world.Step();
    jointDrag->OnMouseDown();
    EXPECT_EQ(Pulses(), std::vector<HapticType>{HapticType::Success});
    source->pitch = 1.25f;
    engine::Collision2D collision;
    collision.relativeVelocity = {2, 0};
    jointFeedback->OnCollisionEnter2D(collision);
    EXPECT_FLOAT_EQ(source->pitch, 1.25f);
    EXPECT_EQ(LastSound().clip, "thud");
}

TEST(CameraPlane, MapsViewportPointsOntoAPlaneInFrontOfAPerspectiveCamera) {
    engine::testing::World world;
    engine::Camera* camera = game::testing::MakeMainCamera2D();
    camera->orthographic = false;
    // A 90 degree vertical view has a half angle of 45 degrees with tangent 1; the aspect of 2
    // makes the horizontal tangent 2.
    camera->fieldOfView = 90;
    camera->SetAspect(2);
    // The proportion applies to the tangent, not the angle: half way out from a 45 degree edge
    // lies at atan(0.5), about 26.57 degrees, not 22.5.
    EXPECT_NEAR(CameraPlane::AngleProportion(45, 0.5f), std::atan(0.5f) * 180 / 3.14159265f, 1e-4f);
    const Vector2 angles = CameraPlane::ViewportPointToAngle(*camera, {1, 1});
    EXPECT_NEAR(std::tan(angles.x), 2, 1e-4f) << "the right edge of a 2:1 view";
    EXPECT_NEAR(std::tan(angles.y), 1, 1e-4f);
    // At depth 5 the right edge is 5 × 2 = 10 from the axis, and viewport y 0.5 is the middle,
    // hence 0.
    const Vector3 corner = CameraPlane::ViewportToWorldPlanePoint(*camera, 5, {1, 0.5f});
    EXPECT_NEAR(corner.x, 10, 1e-3f);
    EXPECT_NEAR(corner.y, 0, 1e-3f);
    EXPECT_NEAR(corner.z, -5, 1e-3f) << "5 in front of the camera at z -10";
    // Depth is measured along the view axis: 2 - (-10) = 12. The straight distance to the point
    // would be 13.
    EXPECT_NEAR(CameraPlane::CameraToPointDepth(*camera, {3, 4, 2}), 12, 1e-4f);
    const Vector3 screen = CameraPlane::ScreenToWorldPlanePoint(*camera, 5, {540, 960, 0});
    EXPECT_NEAR(screen.x, 0, 1e-3f);
    EXPECT_NEAR(screen.z, -5, 1e-3f);
}

// Turns the shared 2D camera into a perspective one, so a pointer position stands for a ray whose
// world position depends on depth.
struct Drag3DFixture : ::testing::Test {
    engine::testing::World world;
    engine::Camera* camera = [] {
        engine::Camera* c = game::testing::MakeMainCamera2D();
        c->orthographic = false;
        return c;
    }();
    // Gravity is off so that a body moves only through the joint; without a body the box is just
    // an obstacle.
    GameObject* MakeBox(const char* name, Vector3 at, const char* layer, bool body) {
        GameObject* go = GameObject::Create(name);
        go->layer = engine::LayerMask::NameToLayer(layer);
        go->transform()->SetPosition(at);
        go->AddComponent<engine::BoxCollider>();
        if (body) go->AddComponent<engine::Rigidbody>()->SetUseGravity(false);
        return go;
    }
    // The parameter hides the member of the same name, hence this->world for the step that
    // delivers the press.
    void Press(Vector3 world) {
        engine::InputDriver::Current().Press(game::testing::ScreenOf(world));
        this->world.Step();
    }
};

TEST_F(Drag3DFixture, AHitOnTheInteractiveLayerPullsTheBodyAfterAnAttachmentPointInItsPlane) {
    GameObject* crate = MakeBox("crate", {0, 0, 0}, "Interactive", true);
    auto* drag = crate->AddComponent<DragRigidbody>();
    // The ray meets the front face at z = -0.5, and with the camera at z = -10 that gives a depth
    // of 9.5.
    Press({0, 0, 0});
    ASSERT_TRUE(drag->jointTrans);
    GameObject* point = drag->jointTrans->gameObject();
    EXPECT_EQ(point->name(), "Attachment Point");
    EXPECT_NEAR(drag->dragDepth, 9.5f, 1e-3f) << "the front face, in the camera's space";
    auto* joint = point->GetComponent<engine::ConfigurableJoint>();
    ASSERT_NE(joint, nullptr);
    EXPECT_TRUE(point->GetComponent<engine::Rigidbody>()->isKinematic());
    EXPECT_EQ(joint->connectedBody(), crate->GetComponent<engine::Rigidbody>());
    EXPECT_TRUE(joint->configuredInWorldSpace);
    EXPECT_EQ(joint->rotationDriveMode, engine::RotationDriveMode::Slerp);
    EXPECT_FLOAT_EQ(joint->xDrive.positionSpring, 600);
    EXPECT_FLOAT_EQ(joint->zDrive.positionDamper, 6);
    EXPECT_TRUE(std::isinf(joint->slerpDrive.maximumForce));

    const Vector3 target = CameraPlane::ViewportToWorldPlanePoint(*camera, 9.5f, {0.6f, 0.55f});
    engine::InputDriver::Current().Move(game::testing::ScreenOf(target));
    world.StepFrames(120);
    EXPECT_NEAR(drag->jointTrans->position().x, target.x, 1e-3f);
    EXPECT_NEAR(drag->jointTrans->position().z, -0.5f, 1e-3f) << "it stays at the hit's depth";
    // The looser tolerance fits a body pulled by a spring drive, while the attachment point itself
    // is placed to within 0.001.
    EXPECT_NEAR(crate->transform()->position().x, target.x, 0.1f) << "the body followed";

    engine::InputDriver::Current().Release();
    world.Step();
    EXPECT_FALSE(drag->jointTrans);
}

TEST_F(Drag3DFixture, AnObjectOfAnotherLayerInFrontBlocksThePick) {
    GameObject* crate = MakeBox("crate", {0, 0, 0}, "Interactive", true);
    auto* drag = crate->AddComponent<DragRigidbody>();
    MakeBox("glass", {0, 0, -2}, "Default", false);
    // The glass at z = -2 is nearer to the camera than the crate, so it takes the hit, and its
    // layer is not the interactive one.
    drag->HandleInputBegin(game::testing::ScreenOf({0, 0, 0}));
    EXPECT_FALSE(drag->jointTrans);
    drag->HandleInputBegin(game::testing::ScreenOf({3, 3, 0}));
    EXPECT_FALSE(drag->jointTrans) << "a miss does nothing either";
    // With no body picked, moving and ending have nothing to act on; the test passes if neither
    // call fails on the empty joint.
    drag->HandleInput({0, 0, 0});
    drag->HandleInputEnd({0, 0, 0});
}

}  // namespace
}  // namespace game
