/*
 * Exercises the camera rig's turning and zooming, and objects that face the camera. Touch tests
 * script finger events and step frames so that the components see them, then compare the target
 * angle or zoom with the expected one. The target changes at once while the transform or lens
 * eases after it, so tests read the target directly and step time before reading the camera.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/app/Screen.h"
#include "engine/math/Mathf.h"
#include "engine/object/ObjectWorld.h"
#include "engine/testing/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frameworks/kestrum/CameraHelpers.h"
#include "tests/frameworks/kestrum/KestrumRoom.h"

namespace game {
namespace {

using engine::Vector2;
using engine::Vector3;
using kestrum::IsometricCameraRotation;
using kestrum::IsometricCameraZoom;

// Euler angles may come back as 0 to 360; the signed difference from 0 turns 345 into -15,
// comparable with the limits.
float Yaw(const engine::Transform* t) { return engine::Mathf::DeltaAngle(0, t->localEulerAngles().y); }

class KestrumRotationTest : public ::testing::Test {
protected:
    KestrumRotationTest() { level.StartRoom(); }

    IsometricCameraRotation& rotation() { return *level.parts.rotation; }
    engine::InputDriver& input() { return engine::InputDriver::Current(); }
    /// Above the slots, where nothing takes the touch.
    [[nodiscard]] Vector2 Empty() const { return {540, 1700}; }

    /// One finger down at `from`, `frames` moves of `step` pixels, up.
    void Swipe(Vector2 from, Vector2 step, int frames) {
        // Press, each move and release get a frame of their own, so a swipe takes frames + 2 steps
        // and the component sees each movement separately.
        input().Press(from);
        level.world.Step();
        Vector2 at = from;
        for (int i = 0; i < frames; ++i) {
            at = at + step;
            input().Move(at);
            level.world.Step();
        }
        input().Release();
        level.world.Step();
    }

    testing::KestrumLevel level;
};

TEST_F(KestrumRotationTest, ASwipeTurnsTheTargetYawByTheFingersShareOfTheScreenWithinTheLimits) {
    // A width of 1000 makes the share easy to work out: 10 pixels are 0.01 of it, and 0.01 * 40 *
    // 4 / 60 is about 0.027 degrees.
    engine::Screen::SetResolution(1000, 1778);
    input().Press({500, 1600});
    level.world.Step();
    const float before = rotation().TargetAngleY();
    input().Move({510, 1600});
    level.world.Step();
    EXPECT_NEAR(rotation().TargetAngleY() - before, 10.0f / 1000 * 40 * 4 / 60, 1e-5);
    EXPECT_TRUE(rotation().InUse);
    input().Release();
    level.world.StepFrames(2);
    EXPECT_FALSE(rotation().InUse);

    // By the same formula one swipe of 24000 pixels is worth 64 degrees. Three make 192, more than
    // the 120 between the limits, so the end is reached from wherever the yaw started; six go back
    // the other way.
    for (int i = 0; i < 3; ++i) Swipe({100, 1600}, {400, 0}, 60);
    EXPECT_FLOAT_EQ(rotation().TargetAngleY(), 105);
    for (int i = 0; i < 6; ++i) Swipe({900, 1600}, {-400, 0}, 60);
    EXPECT_FLOAT_EQ(rotation().TargetAngleY(), -15);
}

TEST_F(KestrumRotationTest, ATouchStartingOnABlockingObjectOrTheInterfaceNeverTurnsTheCamera) {
    const float start = rotation().TargetAngleY();
    // On the box (a blocking layer): nothing, however far the finger goes.
    Swipe(level.ScreenOf(level.parts.box->transform()->position()), {30, 0}, 20);
    EXPECT_FLOAT_EQ(rotation().TargetAngleY(), start);

    // A cancelled touch does not lift the block; only a finger that ends normally does.
    input().Press(level.ScreenOf(level.parts.box->transform()->position()));
    level.world.Step();
    input().Cancel();
    level.world.Step();
    EXPECT_FALSE(rotation().CanGetInput());
    Swipe(Empty(), {30, 0}, 20);
    EXPECT_FLOAT_EQ(rotation().TargetAngleY(), start) << "the swipe's own lift is what frees it";
    EXPECT_TRUE(rotation().CanGetInput());
    Swipe(Empty(), {30, 0}, 20);
    EXPECT_GT(rotation().TargetAngleY(), start);

    // Under an interface element on the UI layer.
    const float before = rotation().TargetAngleY();
    engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("Overlay");
    canvas->layer = 5;
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* cover = engine::GameObject::Create<engine::RectTransform>("Cover", canvas->transform());
    cover->layer = 5;
    cover->AddComponent<engine::Image>();
    // Large enough to lie over the touch point. The same swipe turned the camera just above, so
    // the cover is what stops it here. The cast holds because the object was created with a
    // RectTransform.
    static_cast<engine::RectTransform*>(cover->transform())->SetSizeDelta({4000, 4000});
    Swipe(Empty(), {30, 0}, 20);
    EXPECT_FLOAT_EQ(rotation().TargetAngleY(), before);
}

TEST_F(KestrumRotationTest, TwoFingersNeverTurnTheCamera) {
    const float start = rotation().TargetAngleY();
    // Each scripted event takes a frame of its own.
    input().Press(Empty(), 0);
    input().Press({200, 1700}, 1);
    level.world.StepFrames(2);
    // The first finger travels 600 pixels, as far as the swipes that do turn the camera in the
    // test above.
    for (int i = 1; i <= 20; ++i) {
        input().Move({540.0f + 30.0f * static_cast<float>(i), 1700}, 0);
        level.world.Step();
    }
    EXPECT_FLOAT_EQ(rotation().TargetAngleY(), start);
    EXPECT_FALSE(rotation().InUse);
}

class KestrumFollowTest : public ::testing::TestWithParam<double> {};

TEST_P(KestrumFollowTest, ThePivotCoversFourPercentOfTheGapEachFrameAtAnyFrameRate) {
    testing::LevelScene scene;
    IsometricCameraRotation* rotation = nullptr;
    {
        // The start yaw is assigned after the component is added, yet the pivot already has it
        // once the scope closes. Keep such assignments inside the scope.
        engine::BuildScope build;
        rotation = engine::GameObject::Create("Pivot")->AddComponent<IsometricCameraRotation>();
        rotation->_startAngleY = 60;
    }
    EXPECT_NEAR(Yaw(rotation->transform()), 60, 1e-3) << "created at its start yaw";
    // Moves only the transform; the target stays at 60, which opens a gap of 60 degrees to close.
    rotation->transform()->SetLocalEulerAngles({0, 0, 0});
    scene.world.StepFrames(17, GetParam());
    // 0.96 to the power 17 is about 0.5, so the yaw is near 30. The count of frames decides, not
    // their length, so both rates expect the same value.
    EXPECT_NEAR(Yaw(rotation->transform()), 60 - 60 * std::pow(0.96, 17), 0.01);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, KestrumFollowTest, ::testing::Values(1.0 / 30, 1.0 / 60));

// The left limit is 105 + leftOffset and the right one -15 - rightOffset. From 20 with both
// offsets at -15 the limits are 90 and 0, so the nearest is 0, 20 degrees away, and the farthest
// 90, 70 away. From 45 without offsets both are 60 away and the left one, 105, wins either way.
struct LimitCase {
    float from;
    float leftOffset;
    float rightOffset;
    float nearest;
    float farthest;
};

class KestrumLimitTest : public ::testing::TestWithParam<LimitCase> {};

TEST_P(KestrumLimitTest, TurnsToTheNearestAndFarthestLimitTieGoingLeft) {
    const LimitCase c = GetParam();
    testing::LevelScene scene;
    IsometricCameraRotation* rotation = nullptr;
    {
        engine::BuildScope build;
        rotation = engine::GameObject::Create("Pivot")->AddComponent<IsometricCameraRotation>();
        rotation->_startAngleY = c.from;
    }
    // Switches off the per-frame update, leaving the timed turn to bring the yaw to its limit. The
    // 0.6 s steps below outlast its 0.5 s.
    rotation->SetUpdatable(false);
    rotation->RotateToNearestLimit(c.leftOffset, c.rightOffset, 0.5f);
    EXPECT_FLOAT_EQ(rotation->TargetAngleY(), c.nearest);
    scene.world.StepSeconds(0.6);
    EXPECT_NEAR(Yaw(rotation->transform()), c.nearest, 1e-2);
    // Returns to the start at once, so the farthest limit is measured from the same angle as the
    // nearest.
    rotation->ResetRotation(true);
    rotation->RotateToFarthestLimit(c.leftOffset, c.rightOffset, 0.5f);
    EXPECT_FLOAT_EQ(rotation->TargetAngleY(), c.farthest);
    scene.world.StepSeconds(0.6);
    EXPECT_NEAR(Yaw(rotation->transform()), c.farthest, 1e-2);
    bool done = false;
    rotation->ResetRotation(false, 0.5f, engine::Action<>([&done] { done = true; }));
    EXPECT_FLOAT_EQ(rotation->TargetAngleY(), c.from);
    scene.world.StepSeconds(0.6);
    EXPECT_TRUE(done);
    EXPECT_NEAR(Yaw(rotation->transform()), c.from, 1e-2);
}

INSTANTIATE_TEST_SUITE_P(Limits, KestrumLimitTest,
                         ::testing::Values(LimitCase{45, 0, 0, 105, 105}, LimitCase{50, 0, 0, 105, -15},
                                           LimitCase{45, -15, -15, 90, 90}, LimitCase{20, -15, -15, 0, 90},
                                           LimitCase{80, 0, -10, 105, -5}));

class KestrumZoomTest : public ::testing::Test {
protected:
    KestrumZoomTest() {
        // Stays open to the end of the constructor, so the scaler is assigned before the zoom
        // component is set up.
        engine::BuildScope build;
        engine::GameObject* go = engine::GameObject::Create("Camera");
        go->AddComponent<engine::Camera>()->fieldOfView = 60;
        scaler = go->AddComponent<engine::CameraScaler>();
        zoom = go->AddComponent<IsometricCameraZoom>();
        zoom->_cameraScaler = scaler;
    }

    /// Two fingers `gap` pixels apart, then the second `widen` pixels further off in one frame.
    void Pinch(float gap, float widen) {
        // Only the second finger moves, so the gap changes by exactly widen. Five events need five
        // frames, and the sixth leaves a spare one.
        engine::InputDriver& input = engine::InputDriver::Current();
        // Each scripted event takes a frame of its own.
        input.Press({540 - gap / 2, 900}, 0);
        input.Press({540 + gap / 2, 900}, 1);
        input.Move({540 + gap / 2 + widen, 900}, 1);
        input.Release(0);
        input.Release(1);
        scene.world.StepFrames(6);
    }

    testing::LevelScene scene;
    engine::CameraScaler* scaler = nullptr;
    IsometricCameraZoom* zoom = nullptr;
};

TEST_F(KestrumZoomTest, APinchMovesTheTargetByItsWideningWithinTheLimitsAndTheCameraEasesThere) {
    EXPECT_FLOAT_EQ(scaler->zoom, 1) << "created at the start zoom";
    Pinch(200, 100);
    EXPECT_FLOAT_EQ(zoom->CurrentZoomSize(), 1) << "the pinch is off until switched on";
    zoom->SetControl(true);
    // Small enough to stay off the limits: 3 pixels add 0.03 * 20 / 60 = 0.01, giving 1.01.
    Pinch(200, 3);
    EXPECT_NEAR(zoom->CurrentZoomSize(), 1 + 0.03f * 20 / 60, 1e-4);
    for (int i = 0; i < 5; ++i) Pinch(200, 400);
    EXPECT_FLOAT_EQ(zoom->CurrentZoomSize(), 1.2f);
    // Starts 800 apart so that narrowing by 400 still leaves the fingers 400 apart and never
    // crosses them.
    for (int i = 0; i < 5; ++i) Pinch(800, -400);
    EXPECT_FLOAT_EQ(zoom->CurrentZoomSize(), 0.8f);
    scene.world.StepSeconds(3);
    EXPECT_NEAR(scaler->zoom, 0.8f, 1e-3);
    // Zoom divides the tangent of half the view angle: tan(30°) / 0.8 is about 0.72, so the field
    // of view widens from 60 to about 71.6 degrees.
    const float expected = 2 * std::atan(std::tan(30 * engine::Mathf::Deg2Rad) / 0.8f) * engine::Mathf::Rad2Deg;
    EXPECT_NEAR(scaler->GetComponent<engine::Camera>()->fieldOfView, expected, 1e-2);
}

TEST_F(KestrumZoomTest, ResettingEasesBackToTheStartZoomAndCallsBack) {
    // Applied at once, this puts the zoom at its upper limit, leaving a real distance for the
    // timed reset to cover.
    zoom->ChangeZoom(IsometricCameraZoom::ZoomMode::In, true);
    EXPECT_FLOAT_EQ(scaler->zoom, 1.2f);
    zoom->SetUpdatable(false);
    bool done = false;
    zoom->ResetZoom(false, 0.5f, engine::Action<>([&done] { done = true; }));
    scene.world.StepSeconds(0.6);
    EXPECT_TRUE(done);
    EXPECT_FLOAT_EQ(scaler->zoom, 1);
}

TEST(KestrumLookAtCameraTest, EachModeTurnsTheObjectAsItSays) {
    testing::LevelScene scene;
    engine::GameObject* eye = engine::GameObject::Create("Eye");
    eye->tag = "MainCamera";
    eye->AddComponent<engine::Camera>();
    eye->transform()->SetPosition({0, 0, -10});
    // The label is at the origin and the eye at z -10 looking along +z, so facing the eye means
    // (0, 0, -1). On this axis LookAtInverted and CameraForward give the same direction.
    struct Case {
        kestrum::LookAtCamera::Mode mode;
        Vector3 forward;
    };
    for (const Case c : {Case{kestrum::LookAtCamera::Mode::LookAt, {0, 0, -1}}, Case{kestrum::LookAtCamera::Mode::LookAtInverted, {0, 0, 1}},
                         Case{kestrum::LookAtCamera::Mode::CameraForward, {0, 0, 1}},
                         Case{kestrum::LookAtCamera::Mode::CameraForwardInverted, {0, 0, -1}}}) {
        auto* look = engine::GameObject::Create("Label")->AddComponent<kestrum::LookAtCamera>();
        look->_mode = c.mode;
        look->_camera = eye->GetComponent<engine::Camera>();
        // Starts from a tilted pose, so a mode that did nothing would fail.
        look->transform()->SetEulerAngles({10, 70, 0});
        scene.world.Step();
        EXPECT_NEAR((look->transform()->forward() - c.forward).magnitude(), 0, 1e-4);
    }
}

}  // namespace
}  // namespace game
