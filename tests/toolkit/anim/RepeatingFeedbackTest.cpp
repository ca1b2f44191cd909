/*
 * Drives the repeating sound, haptic and particle components through simulated time and counts
 * what they asked for. Plays are read from the audio system and haptic requests from a fake
 * service that records them, both as running totals, so a test tells a new play from an increase
 * in the count. The audio source and the effects are made not to start by themselves, which leaves
 * the component under test as the cause of whatever is counted. Cases with a zero time scale show
 * which clock a component follows.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../ToolkitTestSupport.h"
#include "engine/app/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/testing/World.h"
#include "platform/core/Services.h"
#include "platform/testing/FakeHaptics.h"
#include "toolkit/anim/LoopFeedback.h"
#include "toolkit/anim/RepeatingFx.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Time;
using game::testing::AddConfigured;
using platform::HapticCall;
using platform::HapticType;

struct FeedbackFixture : ::testing::Test {
    engine::testing::World world;
    // Installed while the fixture is being built, before a test adds any component, so that their
    // haptic requests are recorded here.
    platform::testing::FakeHaptics& haptics = platform::Services::Install<platform::testing::FakeHaptics>();
    // The fixture owns the clip and components receive only the raw pointer. Its length of 2 s is
    // part of the period expected of LoopSound.
    std::unique_ptr<engine::AudioClip> chime = engine::AudioClip::Create("chime", 2);
    GameObject* go = GameObject::Create("speaker");
    // Uses `go`, so it must stay declared after it: members are initialised in declaration order.
    engine::AudioSource* source = [this] {
        auto* s = go->AddComponent<engine::AudioSource>();
        s->playOnAwake = false;
        return s;
    }();

    [[nodiscard]] size_t Plays() const { return engine::AudioSystem::Current().played().size(); }
    // Lists only preset pulses, in call order. Continuous vibrations and stop requests are left
    // out.
    [[nodiscard]] std::vector<HapticType> Pulses() const {
        std::vector<HapticType> kinds;
        for (const HapticCall& call : haptics.calls)
            if (call.kind == HapticCall::Kind::Preset) kinds.push_back(call.type);
        return kinds;
    }
    // With playOnAwake off, isPlaying() becomes true only once something starts the effect.
    // Looping keeps it from ending by itself, so a later false means that it was stopped.
    engine::ParticleSystem* MakeEffect(const char* name) {
        engine::BuildScope build;
        auto* effect = GameObject::Create(name)->AddComponent<engine::ParticleSystem>();
        effect->main().playOnAwake = false;
        effect->main().loop = true;
        return effect;
    }
};

TEST_F(FeedbackFixture, LoopSoundPlaysAtEnableThenEveryIntervalPlusClipLengthOfGameTime) {
    auto* loop = AddConfigured<LoopSound>(go, [this](LoopSound& l) {
        l.clip = chime.get();
        l.audioSource = source;
    });
    EXPECT_EQ(Plays(), 1u) << "the first play is at enable";
    // The second play is due at 3 s. The steps end at 2.9 and 3.1 s, just either side of it.
    world.StepSeconds(2.9);
    EXPECT_EQ(Plays(), 1u);
    world.StepSeconds(0.2);
    EXPECT_EQ(Plays(), 2u) << "a 2 s clip and a 1 s interval: every 3 s";
    Time::SetTimeScale(0);
    world.StepSeconds(10);
    EXPECT_EQ(Plays(), 2u) << "the game clock stands";
    Time::SetTimeScale(1);
    // Game time goes on from 3.1 to 6.1 s, past the play due at 6 s. The 10 s spent paused count
    // for nothing.
    world.StepSeconds(3);
    EXPECT_EQ(Plays(), 3u);
    loop->SetEnabled(false);
    world.StepSeconds(6);
    EXPECT_EQ(Plays(), 3u) << "disabled, it stops repeating";
    loop->SetEnabled(true);
    EXPECT_EQ(Plays(), 4u) << "enabling starts afresh with a play";
}

TEST_F(FeedbackFixture, LoopVibrateHapticAsksAgainAsEachVibrationEndsAndStopsItWhenDisabled) {
    auto* vibrate = AddConfigured<LoopVibrateHaptic>(go, [](LoopVibrateHaptic& v) {
        v.duration = 0.5f;
        v.intensity = 0.8f;
    });
    // Ends just after 1 s so that the third request is included, while the fourth is not due until
    // 1.5 s.
    world.StepSeconds(1.01);
    ASSERT_EQ(haptics.calls.size(), 3u) << "at 0, 0.5 and 1 s";
    EXPECT_EQ(haptics.calls[2], (HapticCall{HapticCall::Kind::Continuous, HapticType::None, 0.8f, 0.5f, 0.5f}));
    vibrate->SetEnabled(false);
    ASSERT_EQ(haptics.calls.size(), 4u);
    EXPECT_EQ(haptics.calls.back().kind, HapticCall::Kind::StopContinuous);

    haptics.calls.clear();
    vibrate->duration = 0;
    vibrate->SetEnabled(true);
    world.StepFrames(4);
    // One request at enable and one in each of the four frames make five.
    EXPECT_EQ(haptics.calls.size(), 5u) << "a zero-length vibration every frame";
}

TEST_F(FeedbackFixture, PlayFxOnTransformMoveTriggersOnceAFrameAndDropsTheExcess) {
    GameObject* mover = GameObject::Create("mop");
    engine::ParticleSystem* splash = MakeEffect("splash");
    AddConfigured<PlayFxOnTransformMove>(go, [&](PlayFxOnTransformMove& fx) {
        // The component sits on the speaker but watches another object, so only the mover's
        // position matters.
        fx.target = mover->transform();
        fx.vfx = splash;
        fx.audioSource = source;
        fx.sfx = chime.get();
    });
    mover->transform()->SetPosition({5, 0, 0});
    world.Step();
    EXPECT_EQ(Plays(), 1u) << "one trigger for a 5-unit jump";
    EXPECT_TRUE(splash->isPlaying());
    EXPECT_GE(source->pitch, 0.9f);
    EXPECT_LE(source->pitch, 1.1f);
    EXPECT_EQ(Pulses(), std::vector<HapticType>{HapticType::Selection}) << "the zero kind";

    // Movement adds up from the last trigger: 0.06 falls short of the default distance, and a
    // second 0.06 reaches it. Had the rest of the 5-unit jump been carried over, this step would
    // already have played.
    mover->transform()->SetPosition({5, 0.06f, 0});
    world.Step();
    EXPECT_EQ(Plays(), 1u) << "the count started again from 0";
    mover->transform()->SetPosition({5, 0.12f, 0});
    world.Step();
    EXPECT_EQ(Plays(), 2u);
}

/// numLoop and how many plays happen before the component switches itself off (-1: never).
struct LoopCountCase {
    int numLoop;
    int plays;
    bool staysEnabled;
};

// The fixture already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface and not TestWithParam, which would bring in a second Test base.
class PlayFxRepeatlyCountTest : public FeedbackFixture, public ::testing::WithParamInterface<LoopCountCase> {};

TEST_P(PlayFxRepeatlyCountTest, PlaysItsLoopCountThenSwitchesOff) {
    const LoopCountCase c = GetParam();
    engine::ParticleSystem* loopFx = MakeEffect("sparkles");
    auto* fx = AddConfigured<PlayFxRepeatly>(go, [&](PlayFxRepeatly& f) {
        f.audioSource = source;
        f.clip = chime.get();
        f.numLoop = c.numLoop;
        f.vfxLoop = loopFx;
    });
    EXPECT_TRUE(loopFx->isPlaying());
    // Plays fall at about 0, 1, 2, 3, 4 and 5 s, so the endless case reaches six. The extra half
    // second absorbs the small delay each play gains by waiting for a frame.
    world.StepSeconds(5.5);
    EXPECT_EQ(static_cast<int>(Plays()), c.plays);
    EXPECT_EQ(fx->enabled(), c.staysEnabled);
    EXPECT_EQ(loopFx->isPlaying(), c.staysEnabled) << "the looping effect stops with it";
    EXPECT_EQ(Pulses(), std::vector<HapticType>(static_cast<size_t>(c.plays), HapticType::None));
}

// A loop count of 0 behaves like 1: the first play still happens before the component switches
// itself off.
INSTANTIATE_TEST_SUITE_P(Toolkit, PlayFxRepeatlyCountTest,
                         ::testing::Values(LoopCountCase{0, 1, false}, LoopCountCase{1, 1, false},
                                           LoopCountCase{3, 3, false}, LoopCountCase{-1, 6, true}));

TEST_F(FeedbackFixture, PlayFxRepeatlyPlaysInTheFirstFramePastItsDelayAndCountsAfreshWhenEnabled) {
    engine::Random::Script({0.5});
    auto* fx = AddConfigured<PlayFxRepeatly>(go, [&](PlayFxRepeatly& f) {
        f.audioSource = source;
        f.clip = chime.get();
        f.numLoop = 2;
        f.delayRange = {0.25f, 0.75f};
        f.volume = 0.5f;
    });
    EXPECT_FLOAT_EQ(fx->_nextTimePlay, 0.5f);
    // Quarter-second steps are exact in binary, so the clock lands on 0.5 precisely and the
    // comparison with the planned time is a true tie. The play comes one frame later, at 0.75,
    // which puts the next at 1.75.
    world.StepFrames(2, 0.25);
    EXPECT_EQ(Plays(), 0u) << "at the planned time: strictly after it only";
    world.Step(0.25);
    ASSERT_EQ(Plays(), 1u);
    EXPECT_FLOAT_EQ(engine::AudioSystem::Current().played().back().volume, 0.5f);
    EXPECT_GE(source->pitch, 0.8f);
    EXPECT_LE(source->pitch, 1.2f);
    EXPECT_FLOAT_EQ(fx->_nextTimePlay, 1.75f) << "the 1 s interval from the play";
    // Four more frames reach exactly 1.75, again a tie without a play. The following frame, at 2
    // s, plays.
    world.StepFrames(4, 0.25);
    EXPECT_EQ(Plays(), 1u);
    world.Step(0.25);
    EXPECT_EQ(Plays(), 2u);
    EXPECT_FALSE(fx->enabled()) << "two plays of two";

    // Play() switches the component back on and resets its count, after the second play had
    // switched it off.
    fx->Play();
    EXPECT_TRUE(fx->enabled());
    EXPECT_EQ(fx->_countLoop, 0) << "counting afresh";
    fx->audioSource = nullptr;
    fx->Trigger();
    EXPECT_EQ(Plays(), 2u) << "no source: the sound is skipped";
    EXPECT_EQ(fx->_countLoop, 1) << "but the play counts";
    // The count is 1 of 2, so this trigger does not yet switch the component off.
    EXPECT_TRUE(fx->enabled());
}

TEST_F(FeedbackFixture, PlayFxRepeatlyOnRealTimeGoesOnWhileTheGameIsPaused) {
    AddConfigured<PlayFxRepeatly>(go, [&](PlayFxRepeatly& f) {
        f.audioSource = source;
        f.clip = chime.get();
        f.isUseScaledTime = false;
    });
    // Game time stands still from here, so the plays counted below can only be timed by the
    // unscaled clock.
    Time::SetTimeScale(0);
    world.StepSeconds(2.5);
    EXPECT_EQ(Plays(), 3u) << "at the first frame, then about every second";
}

}  // namespace
}  // namespace game
