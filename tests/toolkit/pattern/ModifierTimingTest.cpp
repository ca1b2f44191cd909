/*
 * Checks how modifiers with registered sources behave over time, both when a tween drives a
 * contribution and when a countdown removes one. A modifier combines the contributions of its
 * sources into one value, and coroutines on a host change single contributions frame by frame. The
 * tests step the world in tenths of a second and compare the combined value, the callbacks and the
 * finishing frame. Stopping the host or destroying the modifier in mid-run is covered too, because
 * the coroutines depend on both.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/app/Time.h"
#include "engine/object/GameObject.h"
#include "engine/testing/World.h"
#include "toolkit/pattern/ColorBlendModifierWithRegisteredSource.h"
#include "toolkit/pattern/FloatModifierWithRegisteredSource.h"
#include "toolkit/pattern/ModifierCountdown.h"

namespace game {
namespace {

using engine::Color;
using engine::Time;

struct Host : engine::Behaviour {};

struct TimingFixture : ::testing::Test {
    // Declared first so that it exists before the objects created by the next two initialisers,
    // and is destroyed after the other members.
    engine::testing::World world;
    Host* host = engine::GameObject::Create("host")->AddComponent<Host>();
    engine::GameObject* source = engine::GameObject::Create("source");
    int changes = 0;
    void StepFrame() { world.Step(0.1); }
};

TEST_F(TimingFixture, AFloatTweenWritesEachFrameAndFinishesTheFrameAfterItsEnd) {
    FloatAddModifierWithRegisteredSource sum([&] { ++changes; });
    sum.AddModifier(99, 10);
    // Registering source 99 has already counted as a change, so the counter restarts here to show
    // only what the tween does.
    changes = 0;
    std::vector<float> written;
    int finishedAtFrame = -1;
    // On a straight line from 0 to 1 the curve equals the elapsed share of the duration, so the
    // expected values can be worked out by hand.
    const auto line = engine::AnimationCurve::Linear(0, 0, 1, 1);
    host->StartCoroutine(sum.IETween(
        source, 0, 1, line, 0.5f, [&] { finishedAtFrame = Time::frameCount(); },
        [&](float v) { written.push_back(v); }));
    // Starting the coroutine runs it up to its first wait, so one value has been written before
    // any frame is stepped.
    ASSERT_EQ(written.size(), 1u);
    EXPECT_FLOAT_EQ(written[0], 0) << "it writes its start in the frame it starts";
    EXPECT_FLOAT_EQ(sum.Value(), 10);
    const int start = Time::frameCount();
    for (int i = 0; i < 6; ++i) StepFrame();
    // The writes are 0, 0.2, 0.4, 0.6, 0.8 and 1. The sixth step writes nothing more and only
    // calls the finish action.
    ASSERT_EQ(written.size(), 6u) << "five more frames reach 0.5 s";
    EXPECT_FLOAT_EQ(written.back(), 1);
    EXPECT_FLOAT_EQ(written[2], 0.4f);
    EXPECT_EQ(finishedAtFrame, start + 6) << "the frame after the one at 0.5 s";
    EXPECT_FLOAT_EQ(sum.Value(), 11);
    EXPECT_EQ(changes, 0) << "a tween never calls the change callback";
    EXPECT_TRUE(sum.HasModifier(source->GetInstanceID())) << "the contribution stays";
}

TEST_F(TimingFixture, FloatTweensStartFromThePresentContributionOrOne) {
    FloatMulModifierWithRegisteredSource product;
    std::vector<float> fromNone, fromPresent, curveOnly;
    const auto line = engine::AnimationCurve::Linear(0, 0, 1, 1);
    host->StartCoroutine(product.IETween(source, 3.0f, line, 0.2f, nullptr,
                                         [&](float v) { fromNone.push_back(v); }));
    auto* other = engine::GameObject::Create("other");
    product.AddModifier(other, 4);
    host->StartCoroutine(product.IETween(other, 0.0f, line, 0.2f, nullptr,
                                         [&](float v) { fromPresent.push_back(v); }));
    auto* third = engine::GameObject::Create("third");
    const auto curve = engine::AnimationCurve::Constant(0, 1, 0.25f);
    // This form has no end points: the curve's own value is the contribution, and no start is read
    // from the modifier.
    host->StartCoroutine(
        product.IETween(third, curve, 0.2f, nullptr, [&](float v) { curveOnly.push_back(v); }));
    StepFrame();
    StepFrame();
    // The source had no contribution, so the tween starts at 1 and goes to 3 in two steps of 0.1
    // s. The other source starts from the 4 registered for it and goes down to 0.
    EXPECT_EQ(fromNone, (std::vector<float>{1, 2, 3}))
        << "1 for every float class, not its start value";
    EXPECT_EQ(fromPresent, (std::vector<float>{4, 2, 0}));
    EXPECT_EQ(curveOnly, (std::vector<float>{0.25f, 0.25f, 0.25f}));
    EXPECT_FLOAT_EQ(product.Value(), 3 * 0 * 0.25f);
}

TEST_F(TimingFixture, ATweenWhoseSourceIsRemovedRegistersItAgainAndEndsQuietlyWithItsModifier) {
    auto sum = std::make_unique<FloatAddModifierWithRegisteredSource>();
    const auto line = engine::AnimationCurve::Linear(0, 0, 1, 1);
    int finished = 0;
    host->StartCoroutine(sum->IETween(source, 0, 10, line, 1, [&] { ++finished; }));
    StepFrame();
    sum->RemoveModifier(source);
    StepFrame();
    // The tween keeps its own clock: at 0.2 of the way to 10 it writes 2 and thereby registers the
    // removed source again.
    EXPECT_FLOAT_EQ(sum->Value(), 2);
    const auto handle =
        host->StartCoroutine(sum->IETween(engine::GameObject::Create("x"), 0, 1, line, 1));
    // Both tweens are still running here. They have to notice that their modifier is gone before
    // they write, and they end without calling the finish action.
    sum.reset();
    world.StepFrames(20, 0.1);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(finished, 0);
}

TEST_F(TimingFixture, AColourTweenEndsHoldingTheFinalColourAndReportsIt) {
    auto additive = ColorBlendModifierWithRegisteredSource::Additive([&] { ++changes; });
    additive.AddModifier(1, {0, 0, 0.5f, 0});
    int finished = 0;
    host->StartCoroutine(
        additive.IETween(source, Color{1, 0, 0, 1}, 0.2f, false, [&] { ++finished; }));
    // The present value, 0.5 blue, becomes the tween's first contribution and adds to the 0.5
    // already registered, so blue reads 1 at the start.
    EXPECT_EQ(additive.Value(), (Color{0, 0, 1, 0})) << "it starts from the present value";
    StepFrame();
    // Half way from (0, 0, 0.5, 0) to (1, 0, 0, 1) is (0.5, 0, 0.25, 0.5), and the 0.5 blue of
    // source 1 comes on top.
    EXPECT_EQ(additive.Value(), (Color{0.5f, 0, 0.75f, 0.5f}));
    StepFrame();  // progress reaches 1
    // Someone else empties the modifier between the tween's last two steps.
    additive.RemoveModifier(source);
    additive.RemoveModifier(1);
    const int before = changes;
    // The closing step stores the target once more. Source 1 is gone by now, so the sum is exactly
    // the target colour.
    StepFrame();
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(changes, before + 1) << "the final colour is reported";
    EXPECT_EQ(additive.Value(), (Color{1, 0, 0, 1})) << "and held";
}

TEST_F(TimingFixture, ColourTweensEaseAndPickTheirClock) {
    auto multiply = ColorBlendModifierWithRegisteredSource::Multiply(nullptr);
    host->StartCoroutine(multiply.IETween(source, Color{1, 1, 1, 1}, Color{0, 0, 0, 0}, 1,
                                          engine::Ease::InQuad, true));
    auto* other = engine::GameObject::Create("other");
    // The last argument leaves this tween on scaled time. It stays at white, which changes nothing
    // in a product; had it moved, red would fall below the other channels.
    host->StartCoroutine(multiply.IETween(other, Color{1, 1, 1, 1}, Color{0, 1, 1, 1}, 1, false));
    Time::SetTimeScale(0);
    world.StepFrames(5, 0.1);
    // Unscaled and eased: t = 0.5² of the way down; the scaled one stands at its start.
    EXPECT_EQ(multiply.Value(), (Color{0.75f, 0.75f, 0.75f, 0.75f}));
    Time::SetTimeScale(1);
}

TEST_F(TimingFixture, ACountdownRenewedHalfWayIsRemovedAFullDurationAfterTheRenewal) {
    // The leading 1 is what the value returns to when no source is left. The countdown works
    // through a pointer to this modifier, so the modifier is declared first and outlives it.
    FloatMaxModifierWithRegisteredSource boost(1, [&] { ++changes; });
    ModifierFloatCountdown countdown(host, &boost);
    countdown.Add(7, 3, 2);
    EXPECT_FLOAT_EQ(boost.Value(), 3);
    world.StepFrames(10, 0.1);
    countdown.Add(7, 4, 2);
    EXPECT_EQ(changes, 2) << "renewing a float countdown stores the value again";
    // These steps reach 2.9 s, well past the 2 s at which the first countdown would have ended, so
    // the value 4 shows that the renewal replaced it.
    world.StepFrames(19, 0.1);
    EXPECT_FLOAT_EQ(boost.Value(), 4) << "at 2.9 s";
    world.StepFrames(1, 0.1);
    EXPECT_FLOAT_EQ(boost.Value(), 1) << "at 3 s";
    // The three changes are the first registration, the renewal and the removal.
    EXPECT_EQ(changes, 3);
}

TEST_F(TimingFixture, BoolCountdownsAndCountdownsOfNoTime) {
    BoolModifierWithRegisteredSource blocked([&] { ++changes; });
    ModifierBoolCountdown countdown(host, &blocked);
    countdown.Add(source, 1);
    world.StepFrames(5, 0.1);
    countdown.Add(source, 1);
    EXPECT_EQ(changes, 1) << "still registered: renewing calls nothing";
    // Renewed at 0.5 s for one second, the source is due at 1.5 s: nine steps reach 1.4 s, and the
    // next one removes it.
    world.StepFrames(9, 0.1);
    EXPECT_TRUE(blocked.Value());
    world.Step(0.1);
    EXPECT_FALSE(blocked.Value());
    changes = 0;
    countdown.Add(3, 0);
    EXPECT_FALSE(blocked.Value());
    EXPECT_EQ(changes, 2) << "registered and removed inside the call";

    FloatAddModifierWithRegisteredSource sum;
    ModifierFloatCountdown floats(host, &sum);
    floats.Add(1, 5, 1);
    // Deactivating the host stops the coroutine that would have removed the source, so two seconds
    // later the contribution is still there, and other code has to remove it.
    host->gameObject()->SetActive(false);
    world.StepFrames(20, 0.1);
    EXPECT_FLOAT_EQ(sum.Value(), 5) << "a stopped countdown leaves its source registered";
}

}  // namespace
}  // namespace game
