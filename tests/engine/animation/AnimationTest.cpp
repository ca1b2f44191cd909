/*
 * Steps a World by known amounts of time and checks how an Animation component plays its clips.
 * Clips are created in code, given to a player by MakePlayer, and advanced by the world's steps;
 * the tests then read the state by name through the player's index operator or collect the events
 * it sends. Covered are starting and stopping, looping, speed, switching between states, and
 * listeners that stop or destroy the player while events are being delivered.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Animation.h"
#include "engine/animation/AnimationClip.h"
#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectWorld.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

/// A player with `clip` as its default, built as a scene builder would (values before enable).
Animation* MakePlayer(AnimationClip* clip, bool playAutomatically = true) {
    GameObject* go = GameObject::Create("decor");
    // Holds back enabling until the function returns. Otherwise the component would be enabled
    // before clip and playAutomatically are set, and nothing would start by itself.
    BuildScope build;
    auto* animation = go->AddComponent<Animation>();
    animation->clip = clip;
    animation->playAutomatically = playAutomatically;
    return animation;
}

TEST(AnimationClip, RejectsANonPositiveLengthAndEventsOutsideIt) {
    World world;
    EXPECT_THROW((void)AnimationClip::Create("bad", 0.f), std::invalid_argument);
    const auto clip = AnimationClip::Create("ok", 1.f);
    // The clip is 1 second long, so 1.5 lies outside it and the event is refused; the count of 2
    // below confirms that it was not kept.
    EXPECT_THROW(clip->AddEvent({.time = 1.5f, .functionName = "late"}), std::invalid_argument);
    clip->AddEvent({.time = 0.5f, .functionName = "b"});
    clip->AddEvent({.time = 0.25f, .functionName = "a"});
    ASSERT_EQ(clip->events().size(), 2u);
    // Added second but placed first: events are kept in order of time, not of insertion.
    EXPECT_EQ(clip->events()[0].functionName, "a");
}

TEST(Animation, PlaysItsDefaultClipWhenEnabledAndStopsAtItsEnd) {
    World world;
    const auto clip = AnimationClip::Create("flip", 1.f);
    Animation* animation = MakePlayer(clip.get());
    // True before any step, because enabling the component already starts the default clip.
    EXPECT_TRUE(animation->isPlaying());
    EXPECT_TRUE(animation->IsPlaying("flip"));
    world.StepSeconds(0.9);
    EXPECT_TRUE(animation->isPlaying());
    EXPECT_NEAR((*animation)["flip"]->time(), 0.9f, 1e-4f);
    // Brings the total to the full length of 1 second. A clip that does not loop stops there and
    // its time goes back to 0, not to the end.
    world.StepSeconds(0.1);
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_FLOAT_EQ((*animation)["flip"]->time(), 0.f);
}

TEST(Animation, WithoutPlayAutomaticallyItWaitsForPlay) {
    World world;
    const auto clip = AnimationClip::Create("flip", 1.f);
    Animation* animation = MakePlayer(clip.get(), false);
    world.Step();
    EXPECT_FALSE(animation->isPlaying());
    EXPECT_TRUE(animation->Play());
    EXPECT_TRUE(animation->isPlaying());
}

TEST(Animation, ALoopingClipPlaysOnAndItsTimeKeepsGrowing) {
    World world;
    const auto clip = AnimationClip::Create("blink", 0.5f, true);
    Animation* animation = MakePlayer(clip.get());
    world.StepSeconds(1.25, 0.05);
    EXPECT_TRUE(animation->isPlaying());
    // 1.25 seconds over a length of 0.5 is 2.5 passes; the value is not wrapped back into 0 to 1.
    EXPECT_NEAR((*animation)["blink"]->normalizedTime(), 2.5f, 1e-4f);
}

TEST(Animation, TheStateSpeedScalesPlayback) {
    World world;
    const auto clip = AnimationClip::Create("flip", 1.f);
    Animation* animation = MakePlayer(clip.get(), false);
    // The state can be looked up before the clip has played, which allows its speed to be set in
    // advance.
    AnimationClipState* state = (*animation)[clip->name()];
    ASSERT_NE(state, nullptr);
    state->speed = 2;
    animation->Play();
    // At speed 2 these 0.45 seconds move the clip to 0.9, just short of its end; the next 0.05
    // bring it to 1.0.
    world.StepSeconds(0.45, 0.05);
    EXPECT_TRUE(animation->isPlaying());
    world.StepSeconds(0.05, 0.05);
    EXPECT_FALSE(animation->isPlaying());
}

TEST(Animation, PlayingANamedStateStopsTheOthers) {
    World world;
    const auto idle = AnimationClip::Create("idle", 1.f, true);
    const auto wave = AnimationClip::Create("wave", 2.f);
    Animation* animation = MakePlayer(idle.get());
    // The state is named "hello" while its clip is still "wave"; playing and lookup go by the
    // state's name. The default clip counts too, hence 2.
    animation->AddClip(wave.get(), "hello");
    EXPECT_EQ(animation->GetClipCount(), 2);
    world.StepSeconds(0.5);
    EXPECT_TRUE(animation->Play("hello"));
    EXPECT_FALSE(animation->IsPlaying("idle"));
    EXPECT_TRUE(animation->IsPlaying("hello"));
    EXPECT_EQ((*animation)["hello"]->clip(), wave.get());
    EXPECT_FLOAT_EQ((*animation)["hello"]->length(), 2.f);

    LogCapture log;
    // An unknown name gives false and a logged message rather than an exception, and no state is
    // made for it.
    EXPECT_FALSE(animation->Play("missing"));
    EXPECT_EQ(log.CountContaining("'missing' could not be played"), 1u);
    EXPECT_EQ((*animation)["missing"], nullptr);
}

TEST(Animation, PlayOnAPlayingStateGoesOnWhereItIs) {
    World world;
    const auto clip = AnimationClip::Create("flip", 1.f);
    Animation* animation = MakePlayer(clip.get());
    world.StepSeconds(0.5, 0.05);
    // Does not rewind: the time stays at 0.5.
    animation->Play();
    EXPECT_NEAR((*animation)["flip"]->time(), 0.5f, 1e-4f);
}

TEST(Animation, EventsArriveAsPlaybackPassesThem) {
    World world;
    const auto clip = AnimationClip::Create("jump", 1.f, true);
    clip->AddEvent({.time = 0.f, .functionName = "start"});
    clip->AddEvent({.time = 0.5f, .functionName = "land", .intParameter = 2});
    // Started by hand, so the listener is in place before playback begins.
    Animation* animation = MakePlayer(clip.get(), false);
    std::vector<std::string> heard;
    animation->onAnimationEvent += [&](const AnimationEvent& e) {
        heard.push_back(e.functionName + std::to_string(e.intParameter));
    };
    animation->Play();
    // The first step also covers time 0, so an event at the very start is not skipped.
    world.Step(0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"start0"}));
    world.StepSeconds(0.4, 0.1);
    EXPECT_EQ(heard, (std::vector<std::string>{"start0", "land2"}));
    // Playback goes from 0.5 to 1.5: the loop point at 1.0 brings "start" again and 1.5 brings
    // "land".
    world.StepSeconds(1.0, 0.1);  // the second pass delivers both again
    EXPECT_EQ(heard, (std::vector<std::string>{"start0", "land2", "start0", "land2"}));
}

TEST(Animation, AnEventAtTheEndOfAClipThatStopsIsDelivered) {
    World world;
    const auto clip = AnimationClip::Create("open", 0.5f);
    clip->AddEvent({.time = 0.5f, .functionName = "opened"});
    Animation* animation = MakePlayer(clip.get());
    int heard = 0;
    animation->onAnimationEvent += [&](const AnimationEvent&) { ++heard; };
    // Runs far past the end at 0.5. The event there is delivered although the clip stops at that
    // moment, and not again afterwards.
    world.StepSeconds(2.0);
    EXPECT_EQ(heard, 1);
}

TEST(Animation, AListenerMayStopThePlayerAndNoLaterEventOfThatStepArrives) {
    World world;
    const auto clip = AnimationClip::Create("burst", 1.f);
    clip->AddEvent({.time = 0.2f, .functionName = "a"});
    clip->AddEvent({.time = 0.4f, .functionName = "b"});
    Animation* animation = MakePlayer(clip.get());
    std::vector<std::string> heard;
    animation->onAnimationEvent += [&](const AnimationEvent& e) {
        heard.push_back(e.functionName);
        animation->Stop();
    };
    // One step passes both 0.2 and 0.4, so "b" was already due when the listener for "a" stopped
    // the player.
    world.Step(0.5);
    EXPECT_EQ(heard, (std::vector<std::string>{"a"}));
    EXPECT_FALSE(animation->isPlaying());
}

TEST(Animation, AListenerMayDestroyThePlayer) {
    World world;
    const auto clip = AnimationClip::Create("burst", 1.f);
    clip->AddEvent({.time = 0.2f, .functionName = "a"});
    clip->AddEvent({.time = 0.4f, .functionName = "b"});
    Animation* animation = MakePlayer(clip.get());
    int heard = 0;
    animation->onAnimationEvent += [&](const AnimationEvent&) {
        ++heard;
        // The player is destroyed in the middle of its own delivery. From here on the animation
        // pointer must not be used, so the test checks its own counter instead.
        Object::DestroyImmediate(animation->gameObject());
    };
    world.Step(0.5);
    EXPECT_EQ(heard, 1);
}

TEST(Animation, ScaledTimeDrivesItAndDisablingStopsIt) {
    World world;
    const auto clip = AnimationClip::Create("flip", 1.f);
    Animation* animation = MakePlayer(clip.get());
    Time::SetTimeScale(0);
    // With a time scale of 0 the frames run but the clip gets no time, so it stays at 0 and still
    // counts as playing.
    world.StepSeconds(2.0);
    EXPECT_TRUE(animation->isPlaying());
    EXPECT_FLOAT_EQ((*animation)["flip"]->time(), 0.f);
    // Takes effect at once, without a further step.
    animation->SetEnabled(false);
    EXPECT_FALSE(animation->isPlaying());
}

}  // namespace
}  // namespace engine::test
