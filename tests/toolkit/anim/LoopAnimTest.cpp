/*
 * Steps a simulated world and compares what the looping animations wrote to a transform, sprite or
 * image with values recomputed from the engine's clock. The expected values follow one path: clock
 * plus offset, reduced to a phase of the cycle, put through a curve and applied to the remembered
 * or authored state. Some animations run on the game clock and others on the unscaled one, and
 * setting the time scale to 0 tells them apart. The tests rely on the settings passed to
 * AddConfigured being in place by the first enable, because that is when offsets are drawn. A
 * parameterised test at the end holds the pose-changing animations to the same restore rule.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "../ToolkitTestSupport.h"
#include "engine/app/Time.h"
#include "engine/math/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/testing/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "toolkit/anim/LoopAnimClock.h"
#include "toolkit/anim/LoopAnimFade.h"
#include "toolkit/anim/LoopAnimFloating.h"
#include "toolkit/anim/LoopAnimRotate.h"
#include "toolkit/anim/LoopAnimTransformScale.h"
#include "toolkit/anim/LoopAnimVibratePosition.h"

namespace game {
namespace {

using engine::AnimationCurve;
using engine::GameObject;
using engine::Time;
using engine::Vector3;
using game::testing::AddConfigured;

/// A curve that returns its phase, for phases in -1..1.
AnimationCurve Identity() { return AnimationCurve::Linear(-1, -1, 1, 1); }

// Compares each axis within 0.001. Angles are not wrapped, so 0 and 360 count as different and
// callers must give the expected angle in the form the transform reports.
void ExpectNear(Vector3 actual, Vector3 expected, const std::string& what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-3f) << what;
}

// Arguments are time, offset and cycle length. Time 1 with offset -2.5 gives -1.5: the wrapped
// phase keeps the sign and yields -0.5, while the fractional one counts up from the cycle below
// and yields 0.5. For 3.25 in a cycle of 2, the remainder 1.25 is divided by 2 to give 0.625 in
// both. A whole number of cycles gives 0, not 1.
TEST(LoopAnimClock, TheWrappedPhaseKeepsItsSignAndTheFractionalOneStaysInARange) {
    EXPECT_FLOAT_EQ(LoopAnimClock::WrappedPhase(1, -2.5f, 1), -0.5f);
    EXPECT_FLOAT_EQ(LoopAnimClock::WrappedPhase(3.25f, 0, 2), 0.625f);
    EXPECT_FLOAT_EQ(LoopAnimClock::FractionalPhase(1, -2.5f, 1), 0.5f);
    EXPECT_FLOAT_EQ(LoopAnimClock::FractionalPhase(3.25f, 0, 2), 0.625f);
    EXPECT_FLOAT_EQ(LoopAnimClock::FractionalPhase(2, 0, 1), 0.0f);
}

TEST(LoopAnimRotate, WritesTheAngleFromTheRealClockAbsolutelyAndRestoresItWhenDisabled) {
    engine::testing::World world;
    GameObject* go = GameObject::Create("fan");
    go->transform()->SetLocalEulerAngles({10, 20, 30});
    auto* rotate = AddConfigured<LoopAnimRotate>(go, [](LoopAnimRotate& r) {
        r.curveRotate = Identity();
        r.multiplier = 100;
        r.timeOffset = 0.25f;
    });
    engine::Time::SetTimeScale(0);  // real time drives it by default
    for (int frame = 0; frame < 3; ++frame) {
        world.Step();
        // The cycle length is left at its default, which this expectation takes to be 1 s. The
        // curve value times the multiplier is added to the resting z angle: a phase of 0.5 gives
        // 30 + 50 = 80. The sum stays below 130, so it can't wrap at 360.
        const float phase = std::fmod(Time::unscaledTime() + 0.25f, 1.0f);
        ExpectNear(go->transform()->localEulerAngles(), {10, 20, 30 + 100 * phase}, "frame " + std::to_string(frame));
        go->transform()->SetLocalEulerAngles({10, 20, 200});  // a frame's value never feeds the next
    }
    rotate->SetEnabled(false);
    // The z angle was last overwritten with 200, so getting 30 back shows that the rest pose was
    // remembered from before the animation and not read at disable.
    ExpectNear(go->transform()->localEulerAngles(), {10, 20, 30}, "restored");
}

TEST(LoopAnimRotate, ANegativeOffsetIsDrawnAtTheFirstEnableAndKept) {
    engine::testing::World world;
    GameObject* go = GameObject::Create("fan");
    // Has to come before the component is added, because the offset is drawn during its first
    // enable. Only one value is scripted, for the one draw expected.
    engine::Random::Script({0.4});
    auto* rotate = AddConfigured<LoopAnimRotate>(go, [](LoopAnimRotate& r) {
        r.curveRotate = Identity();
        r.cycleDuration = 2;
    });
    EXPECT_FLOAT_EQ(rotate->timeOffset, 0.4f);
    rotate->SetEnabled(false);
    rotate->SetEnabled(true);  // a second draw would come from the unscripted generator
    EXPECT_FLOAT_EQ(rotate->timeOffset, 0.4f);
}

TEST(LoopAnimRotateSeparatedAxis, EachAxisFollowsItsOwnCycleAndRandomOffsetsAreDrawnAtEveryEnable) {
    engine::testing::World world;
    GameObject* go = GameObject::Create("leaf");
    auto* rotate = AddConfigured<LoopAnimRotateSeparatedAxis>(go, [](LoopAnimRotateSeparatedAxis& r) {
        r.isUseScaleTime = true;
        r.cycleDuration = {1, 2, 4};
        // Maps a phase of -1..1 to -90..90 degrees, so a negative phase stays visible as a
        // negative angle.
        r.curveX = r.curveY = r.curveZ = AnimationCurve::Linear(-1, -90, 1, 90);
        r.timeOffset = {-2.5f, 0, 0};
    });
    world.StepSeconds(1);
    const float t = Time::time();
    // At t = 1 the x phase is the remainder of -1.5, that is -0.5, giving -45 degrees, which the
    // transform reports as 315. The y phase is 1/2 for 45 degrees and the z phase 1/4 for 22.5.
    // The outer fmod turns an exact 360 into 0.
    ExpectNear(go->transform()->localEulerAngles(),
               {std::fmod(360 + 90 * std::fmod(t - 2.5f, 1.0f), 360.0f), 90 * std::fmod(t, 2.0f) / 2, 90 * t / 4},
               "the x phase is negative");

    rotate->isRandomOffset = true;
    rotate->SetEnabled(false);
    // Scripted while the component is disabled, so the next enable uses these draws in x, y, z
    // order. Each lies within its own axis's cycle of 1, 2 or 4 s, and together they replace the
    // offsets set earlier.
    engine::Random::Script({0.5, 1.5, 3.5});
    rotate->SetEnabled(true);
    EXPECT_EQ(rotate->timeOffset, Vector3(0.5f, 1.5f, 3.5f));
}

TEST(LoopAnimTransformScale, TheCurveIsTheScaleItselfAndTheAuthoredScaleComesBack) {
    engine::testing::World world;
    GameObject* go = GameObject::Create("pulse");
    go->transform()->SetLocalScale({2, 2, 2});
    // With a constant curve of 1, a factor on the authored scale would leave 2. The expected 1
    // shows that the curve value replaces the scale.
    auto* scale = AddConfigured<LoopAnimTransformScale>(
        go, [](LoopAnimTransformScale& s) { s.scaleCurve = AnimationCurve::Constant(0, 1, 1); });
    world.Step();
    EXPECT_EQ(go->transform()->localScale(), Vector3(1, 1, 1));
    scale->SetEnabled(false);
    EXPECT_EQ(go->transform()->localScale(), Vector3(2, 2, 2));
}

TEST(LoopAnimTransformScaleSeparatedAxis, MultipliesTheRememberedScalePerAxis) {
    engine::testing::World world;
    GameObject* go = GameObject::Create("pulse");
    go->transform()->SetLocalScale({2, 3, 4});
    AddConfigured<LoopAnimTransformScaleSeparatedAxis>(go, [](LoopAnimTransformScaleSeparatedAxis& s) {
        s.curveX = AnimationCurve::Constant(0, 1, 1);
        s.curveY = AnimationCurve::Constant(0, 1, 1);
        s.curveZ = AnimationCurve::Constant(0, 1, 0.5f);
    });
    // Several frames are needed to show that the factor applies to the remembered scale. The z
    // axis stays at 4 * 0.5 = 2, whereas multiplying the current value each frame would have
    // shrunk it to 0.5 after three.
    world.StepFrames(3);
    EXPECT_EQ(go->transform()->localScale(), Vector3(2, 3, 2));
}

TEST(LoopAnimTransformFloating, FloatsAboutItsAnchorWithTheDefaultCurvesAndTakesANewAnchor) {
    engine::testing::World world;
    GameObject* go = GameObject::Create("balloon");
    go->transform()->SetLocalPosition({1, 2, 3});
    auto* floating = AddConfigured<LoopAnimTransformFloating>(go, [](LoopAnimTransformFloating& f) {
        f.positionCurveMul = 2;
        f.cycleDuration = 4;
        f.timeOffset = {0, 1};
    });
    world.StepSeconds(0.5);
    // With about 0.5 s elapsed and an offset of 1, the y phase is 1.5 / 4 = 0.375. The eased value
    // is then doubled by positionCurveMul and added to the anchor's y of 2.
    const float phaseY = LoopAnimClock::FractionalPhase(Time::unscaledTime(), 1, 4);
    ExpectNear(go->transform()->localPosition(), {1, 2 + 2 * AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(phaseY), 3},
               "x stays on the flat default, y eases");

    go->transform()->SetLocalPosition({5, 5, 5});
    // Switched on only now, so the first enable kept the offsets {0, 1}. ResetFloatingAnchor takes
    // the current position as the anchor and, with this flag set, also draws new x and y offsets,
    // without the component being enabled again.
    floating->isRandomTimeOffset = true;
    engine::Random::Script({0.5, 2.5});
    floating->ResetFloatingAnchor();
    EXPECT_EQ(floating->_startPos, Vector3(5, 5, 5));
    EXPECT_EQ(floating->timeOffset, engine::Vector2(0.5f, 2.5f));
}

TEST(LoopAnimUIFloating, MovesTheAnchoredPositionOnEachAxisCycle) {
    engine::testing::World world;
    GameObject* go = GameObject::Create<engine::RectTransform>("badge");
    // The cast holds because the object was created with a RectTransform as its transform.
    auto* rect = static_cast<engine::RectTransform*>(go->transform());
    rect->SetAnchoredPosition({10, 20});
    AddConfigured<LoopAnimUIFloating>(go, [](LoopAnimUIFloating& f) {
        f.cycleDuration = {1, 2};
        f.positionCurveX = AnimationCurve::Linear(0, 0, 1, 10);
        f.positionCurveY = AnimationCurve::Linear(0, 0, 1, 10);
    });
    world.StepSeconds(0.25);
    // Close to 0.25 s, so x has moved by about 2.5 and y, on a cycle twice as long, by about 1.25.
    // Both cycles are still in their first pass, so the expected values need no wrapping.
    const float t = Time::unscaledTime();
    EXPECT_NEAR(rect->anchoredPosition().x, 10 + 10 * t, 1e-3f);
    EXPECT_NEAR(rect->anchoredPosition().y, 20 + 10 * t / 2, 1e-3f);
}

TEST(LoopAnimVibratePosition, CirclesOnTheGameClockWithOffsetsDrawnAtEnable) {
    engine::testing::World world;
    GameObject* go = GameObject::Create("bug");
    go->transform()->SetLocalPosition({1, 1, 7});
    // Drawn during the first enable, the x offset before the y offset. They end up inside the
    // cosine and sine below, so they are angles in radians.
    engine::Random::Script({1.0, 2.0});
    auto* vibrate = AddConfigured<LoopAnimVibratePosition>(go, [](LoopAnimVibratePosition& v) {
        v.amplitude = 0.5f;
        v.frequency = 3;
    });
    EXPECT_FLOAT_EQ(vibrate->randomOffsetX, 1);
    EXPECT_FLOAT_EQ(vibrate->randomOffsetY, 2);
    world.StepFrames(5);
    // Only the game clock stops. The unscaled clock runs on for five more frames, so an animation
    // driven by it would have left the expected point.
    Time::SetTimeScale(0);
    world.StepFrames(5);  // the game clock stands, so does the bug
    const float t = Time::time();
    ExpectNear(go->transform()->localPosition(), {1 + 0.5f * std::cos(t * 3 + 1), 1 + 0.5f * std::sin(t * 3 + 2), 7},
               "on the circle");
}

TEST(LoopAnimSpriteRendererFade, FadesOnTheGameClockKeepingTheColourAndLeavesTheLastAlpha) {
    engine::testing::World world;
    GameObject* go = GameObject::Create("ghost");
    auto* sprite = go->AddComponent<engine::SpriteRenderer>();
    sprite->color = {0.2f, 0.4f, 0.6f, 1};
    auto* fade = AddConfigured<LoopAnimSpriteRendererFade>(go, [](LoopAnimSpriteRendererFade& f) {
        f.alphaCurve = AnimationCurve::Linear(0, 0, 1, 1);
        f.cycleDuration = 2;
    });
    world.StepSeconds(0.5);
    const float alpha = sprite->color.a;
    // The curve is the identity and the cycle 2 s, so half a second gives an alpha of about 0.25.
    EXPECT_NEAR(alpha, Time::time() / 2, 1e-4f);
    // Compared exactly, since the fade should write back the colour channels unchanged and not
    // recompute them.
    EXPECT_EQ(sprite->color.r, 0.2f);
    EXPECT_EQ(sprite->color.b, 0.6f);
    Time::SetTimeScale(0);
    world.StepFrames(3);
    EXPECT_EQ(sprite->color.a, alpha) << "the game clock stands";
    // The clock is restarted before the component is disabled. Otherwise the unchanged alpha in
    // the last check could be explained by stopped time alone.
    Time::SetTimeScale(1);
    fade->SetEnabled(false);
    world.StepFrames(3);
    EXPECT_EQ(sprite->color.a, alpha) << "disabling leaves the last alpha";
}

TEST(LoopAnimUIFade, RunsOnTheGameClockByDefaultWithTheColourReadWhenCreated) {
    engine::testing::World world;
    GameObject* go = GameObject::Create<engine::RectTransform>("hint");
    auto* image = go->AddComponent<engine::Image>();
    image->color = {1, 0, 0, 1};
    auto* fade =
        AddConfigured<LoopAnimUIFade>(go, [](LoopAnimUIFade& f) { f.alphaCurve = AnimationCurve::Linear(0, 0, 1, 1); });
    image->color = {0, 1, 0, 1};  // read once, when created
    // Set before the first step, so game time stays at 0 while unscaled time advances. The red of
    // creation with the curve's starting alpha of 0 is therefore expected, not the green assigned
    // above.
    Time::SetTimeScale(0);
    world.StepFrames(4);
    EXPECT_EQ(image->color, (engine::Color{1, 0, 0, 0})) << "no game time has passed";
    // Takes effect at the next step without enabling the component again. The alpha then jumps to
    // all the unscaled time elapsed so far, including the four frames during which the game clock
    // stood.
    fade->isUseUnscaledTime = true;
    world.Step();
    EXPECT_NEAR(image->color.a, Time::unscaledTime(), 1e-4f);
}

/// One loop animation on a fresh object whose pose it changes.
struct PoseCase {
    const char* name;
    // Attaches the animation, already configured and enabled, and returns it so that the test can
    // switch it off and on.
    std::function<engine::Behaviour*(GameObject*)> add;
    // Reads the one property this animation changes, always as a Vector3, so that a single test
    // body serves every case.
    std::function<Vector3(GameObject*)> pose;
};

class LoopAnimPoseTest : public ::testing::TestWithParam<PoseCase> {};

TEST_P(LoopAnimPoseTest, DisablingRestoresThePoseAndReEnablingTakesTheMovedOneAsRest) {
    engine::testing::World world;
    GameObject* go = GameObject::Create<engine::RectTransform>("target");
    go->transform()->SetLocalPosition({1, 2, 3});
    go->transform()->SetLocalEulerAngles({0, 0, 15});
    go->transform()->SetLocalScale({2, 2, 2});
    const PoseCase& c = GetParam();
    engine::Behaviour* animation = c.add(go);
    // Read after the component is added but before any step. If enabling alone already moved the
    // pose, this would hold an animated value and the restore check below would fail.
    const Vector3 rest = c.pose(go);
    world.StepSeconds(0.3);
    EXPECT_NE(c.pose(go), rest) << "it animates";
    animation->SetEnabled(false);
    ExpectNear(c.pose(go), rest, "restored");

    // All three properties are changed while the animation is off, so each case sees a different
    // rest pose whichever one it reads. Restoring the first remembered pose after the second run
    // would fail the last check.
    go->transform()->SetLocalPosition({4, 5, 6});
    go->transform()->SetLocalEulerAngles({0, 0, 40});
    go->transform()->SetLocalScale({3, 3, 3});
    const Vector3 moved = c.pose(go);
    animation->SetEnabled(true);
    world.StepSeconds(0.3);
    animation->SetEnabled(false);
    ExpectNear(c.pose(go), moved, "the moved pose is the new rest");
}

// The final lambda makes each case's name the suffix of its test name. GoogleTest needs these
// suffixes to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Toolkit, LoopAnimPoseTest,
    ::testing::Values(
        PoseCase{"Rotate",
                 [](GameObject* go) {
                     return AddConfigured<LoopAnimRotate>(go, [](LoopAnimRotate& r) {
                         r.curveRotate = AnimationCurve::Linear(0, 10, 1, 60);
                         // Left unset, the offset would be drawn at random at the first enable,
                         // and the pose after 0.3 s would differ from run to run.
                         r.timeOffset = 0;
                     });
                 },
                 [](GameObject* go) { return go->transform()->localEulerAngles(); }},
        PoseCase{"RotateSeparatedAxis",
                 [](GameObject* go) {
                     return AddConfigured<LoopAnimRotateSeparatedAxis>(
                         go, [](LoopAnimRotateSeparatedAxis& r) { r.curveZ = AnimationCurve::Linear(0, 10, 1, 60); });
                 },
                 [](GameObject* go) { return go->transform()->localEulerAngles(); }},
        PoseCase{"Scale",
                 [](GameObject* go) {
                     return AddConfigured<LoopAnimTransformScale>(
                         go, [](LoopAnimTransformScale& s) { s.scaleCurve = AnimationCurve::Linear(0, 0.5f, 1, 1); });
                 },
                 [](GameObject* go) { return go->transform()->localScale(); }},
        PoseCase{"ScaleSeparatedAxis",
                 [](GameObject* go) {
                     return AddConfigured<LoopAnimTransformScaleSeparatedAxis>(
                         go, [](LoopAnimTransformScaleSeparatedAxis& s) {
                             s.curveX = s.curveY = s.curveZ = AnimationCurve::Linear(0, 0.5f, 1, 1);
                         });
                 },
                 [](GameObject* go) { return go->transform()->localScale(); }},
        PoseCase{"Floating", [](GameObject* go) { return go->AddComponent<LoopAnimTransformFloating>(); },
                 [](GameObject* go) { return go->transform()->localPosition(); }},
        PoseCase{"UIFloating",
                 [](GameObject* go) {
                     return AddConfigured<LoopAnimUIFloating>(go, [](LoopAnimUIFloating& f) {
                         f.positionCurveX = f.positionCurveY = AnimationCurve::Linear(0, 5, 1, 10);
                     });
                 },
                 [](GameObject* go) {
                     // The anchored position has only two components and is widened to fit the
                     // shared signature.
                     return Vector3(static_cast<engine::RectTransform*>(go->transform())->anchoredPosition());
                 }},
        PoseCase{"VibratePosition", [](GameObject* go) { return go->AddComponent<LoopAnimVibratePosition>(); },
                 [](GameObject* go) { return go->transform()->localPosition(); }}),
    [](const ::testing::TestParamInfo<PoseCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace game
