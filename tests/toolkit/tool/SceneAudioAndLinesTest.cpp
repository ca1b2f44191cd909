/*
 * Checks scene helpers that turn input or object positions into sound and visuals: a volume driven
 * by finger speed, a line drawn along a 2D joint, and a grid layout for demo effects. The volume
 * tests share a fixture whose Stroke helper feeds one finger position per frame, so speeds follow
 * from pixels per frame and the frame time. The line and layout tests build their own small scenes
 * and compare exact positions.
 */
#include <gtest/gtest.h>

#include "../ToolkitTestSupport.h"
#include "engine/app/Time.h"
#include "engine/input/InputDriver.h"
#include "engine/physics/2d/Rigidbody2D.h"
#include "engine/physics/2d/SpringJoint2D.h"
#include "engine/testing/World.h"
#include "toolkit/tool/AdjustVolumeByTouchSpeed.h"
#include "toolkit/tool/AnchoredJoint2dLineRenderer.h"
#include "toolkit/tool/SceneHelpers.h"

namespace game {
namespace {

using engine::GameObject;
using engine::InputDriver;
using engine::Vector2;
using engine::Vector3;
using game::testing::AddConfigured;

struct TouchSpeedFixture : ::testing::Test {
    engine::testing::World world;
    engine::Camera* camera = game::testing::MakeMainCamera2D();
    GameObject* go = GameObject::Create("scrub");
    engine::AudioSource* source = go->AddComponent<engine::AudioSource>();
    // The lambda reads source, so this field must stay below it.
    AdjustVolumeByTouchSpeed* adjust = AddConfigured<AdjustVolumeByTouchSpeed>(go, [this](AdjustVolumeByTouchSpeed& a) {
        a.audioSource = source;
        a.useViewportSpace = true;
        a.speedMultiplier = 1;
        // The curve is a straight line from speed 0, volume 0 to speed 2, volume 1, so a speed of
        // 1 gives a volume of 0.5.
        a.volumeMapCurve = engine::AnimationCurve::Linear(0, 0, 2, 1);
        // A factor of 1 reaches the target volume in a single frame, which keeps easing out of the
        // tests that don't set their own.
        a.lerpVolume = 1;
    });

    /// Presses at `from` and moves by `step` pixels a frame for `frames` frames.
    void Stroke(Vector2 from, Vector2 step, int frames) {
        InputDriver::Current().Press(from);
        // The press gets a frame of its own, so the first move is measured from a position the
        // component has already noted.
        world.Step();
        Vector2 at = from;
        for (int i = 0; i < frames; ++i) {
            at += step;
            InputDriver::Current().Move(at);
            world.Step();
        }
    }
};

TEST_F(TouchSpeedFixture, OneScreenWidthPerSecondIsSpeedOneInEitherDirection) {
    EXPECT_EQ(source->volume, 0) << "silent when enabled";
    // 1080 / 60 is 18 pixels a frame, which at 60 frames a second crosses the 1080 pixel width
    // once a second.
    Stroke({100, 900}, {1080 / 60.0f, 0}, 3);
    EXPECT_NEAR(adjust->totalSpeed, 1, 1e-3f);
    EXPECT_NEAR(source->volume, 0.5f, 1e-3f) << "curve(speed × multiplier)";
    InputDriver::Current().Release();
    world.StepFrames(2);
    EXPECT_NEAR(source->volume, 0, 1e-6f) << "a still finger is silent";

    Stroke({500, 200}, {0, 1080 / 60.0f}, 3);
    EXPECT_NEAR(adjust->totalSpeed, 1, 1e-3f) << "vertical strokes are measured in screen widths too";
}

TEST_F(TouchSpeedFixture, OnlyStrokesInsideTheAreaCountAndThePressFrameMeasuresNothing) {
    // In viewport units this is the left half, x below 540 pixels. The stroke runs from 800 to 854
    // and stays outside it.
    adjust->affectArea = {0, 0, 0.5f, 1};
    Stroke({800, 900}, {1080 / 60.0f, 0}, 3);
    EXPECT_EQ(adjust->totalSpeed, 0) << "right half, outside the area";
    InputDriver::Current().Release();
    world.Step();
    // The finger lands 754 pixels from where the last stroke ended. Counting that jump as movement
    // would give a huge speed in this frame.
    InputDriver::Current().Press({100, 900});
    world.Step();
    EXPECT_EQ(adjust->totalSpeed, 0) << "the press only notes where the finger is";
}

TEST_F(TouchSpeedFixture, APausedGameSilencesAtOnceAndTheVolumeEasesBackAfter) {
    adjust->lerpVolume = 0.1f;
    // Each frame closes a tenth of the gap to 0.5, so 40 frames bring the volume to about 0.49.
    Stroke({100, 900}, {1080 / 60.0f, 0}, 40);
    const float playing = source->volume;
    EXPECT_GT(playing, 0.45f);
    engine::Time::SetTimeScale(0);
    world.Step();
    EXPECT_EQ(source->volume, 0);
    EXPECT_EQ(adjust->totalSpeed, 0);
    engine::Time::SetTimeScale(1);
    // The stroke ended 40 steps from its start, so step 41 is one ordinary 18 pixel move and the
    // speed is 1 again. The volume then eases from 0 towards 0.5: 0.1 × 0.5 = 0.05.
    InputDriver::Current().Move({100 + 41 * 1080 / 60.0f, 900});
    world.Step();
    EXPECT_NEAR(source->volume, 0.05f, 1e-3f) << "a tenth of the way back to 0.5";
    // Disabling silences the source at once, with no frame run in between.
    adjust->SetEnabled(false);
    EXPECT_EQ(source->volume, 0);
}

TEST(AnchoredJoint2dLineRenderer, DrawsFromTheConnectedBodyToTheJointsObjectAndHidesWhenDisabled) {
    engine::testing::World world;
    GameObject* hook = GameObject::Create("hook");
    hook->transform()->SetPosition({0, 5, 0});
    auto* joint = hook->AddComponent<engine::SpringJoint2D>();
    GameObject* lamp = GameObject::Create("lamp");
    lamp->transform()->SetPosition({1, 2, 0});
    joint->SetConnectedBody(lamp->AddComponent<engine::Rigidbody2D>());
    auto* line = hook->AddComponent<engine::LineRenderer>();
    line->SetPositionCount(2);
    // The line starts disabled to show that enabling the drawer switches it on.
    line->SetEnabled(false);
    auto* drawer = AddConfigured<AnchoredJoint2dLineRenderer>(hook, [&](AnchoredJoint2dLineRenderer& d) {
        d.joint = joint;
        d.lineRenderer = line;
        d.offsetMainBody = {0, -0.5f, 0};
        d.offsetConnectedBody = {0, 0.25f, 0};
    });
    EXPECT_TRUE(line->enabled());
    world.Step();
    // The lamp has a rigidbody and may move during the step, so the expected point is read from
    // its transform and not written as a constant.
    EXPECT_EQ(line->GetPosition(0), Vector3(lamp->transform()->position() + Vector3(0, 0.25f, 0)));
    EXPECT_EQ(line->GetPosition(1), Vector3(0, 4.5f, 0));
    drawer->SetEnabled(false);
    EXPECT_FALSE(line->enabled());

    joint->SetConnectedBody(nullptr);
    drawer->SetEnabled(true);
    // A marker position that the drawer would overwrite if it still drew this end.
    line->SetPosition(0, {9, 9, 9});
    world.Step();
    EXPECT_EQ(line->GetPosition(0), Vector3(9, 9, 9)) << "no body to draw from: left as it was";
}

TEST(DemoParticleGroup, LaysTheChildrenOutRowByRowInSquareOrCustomColumns) {
    engine::testing::World world;
    GameObject* root = GameObject::Create("demo");
    root->transform()->SetPosition({10, 0, 0});
    for (int i = 0; i < 5; ++i) GameObject::Create("fx", root->transform());
    auto* group = root->AddComponent<DemoParticleGroup>();
    group->_spacing = {2, 3};
    group->UpdateLayout();
    // World positions, so the root's x of 10 is part of each expected value.
    const auto at = [root](int i) { return root->transform()->GetChild(i)->position(); };
    EXPECT_EQ(at(1), Vector3(12, 0, 0)) << "√5 rounds to 2 columns";
    EXPECT_EQ(at(2), Vector3(10, -3, 0));
    // Child 4 in 2 columns is row 2, column 0: x stays 10 and y is -2 × 3 = -6.
    EXPECT_EQ(at(4), Vector3(10, -6, 0));
    group->_isUseCustomLayout = true;
    group->UpdateLayout();
    // In a single row child 4 is in column 4: 10 + 4 × 2 = 18.
    EXPECT_EQ(at(4), Vector3(18, 0, 0)) << "columns below 1: one row";
    group->_numColsCustom = 3;
    group->UpdateLayout();
    EXPECT_EQ(at(3), Vector3(10, -3, 0));

    EXPECT_TRUE(DemoParticleGroup::isShowName);
    DemoParticleGroup::HideName();
    EXPECT_FALSE(DemoParticleGroup::isShowName);
}

}  // namespace
}  // namespace game
