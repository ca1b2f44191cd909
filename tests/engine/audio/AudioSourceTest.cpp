/*
 * Checks playback as the game sees it: how long sounds last, what pausing, muting, stopping and
 * destroying do to them, and which starts are logged. A test makes a clip and a source in a World,
 * starts the sound and steps the frames, since a playing sound moves on only as the World steps.
 * Results are read from the source's state and from the AudioSystem's list of played sounds. Clips
 * are held by the test and handed to sources as raw pointers, so the test decides how long they
 * live.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/app/Time.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectWorld.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

/// A source on a fresh object that does not play on its own.
AudioSource* MakeSource(const std::string& name = "speaker") {
    auto* source = GameObject::Create(name)->AddComponent<AudioSource>();
    // Set after AddComponent, which does no harm: the source has no clip yet, so nothing can have
    // started.
    source->playOnAwake = false;
    return source;
}

TEST(AudioClip, KeepsItsLengthAndCountsSamples) {
    World world;
    const auto clip = AudioClip::Create("click", 1.5f, 22050);
    EXPECT_EQ(clip->name(), "click");
    EXPECT_FLOAT_EQ(clip->length(), 1.5f);
    EXPECT_EQ(clip->frequency(), 22050);
    // 1.5 s at 22050 samples a second is 33075 samples.
    EXPECT_EQ(clip->samples(), 33075);
}

// A negative length and a frequency of zero are both refused with an exception, so no such clip
// ever exists.
TEST(AudioClip, RejectsANegativeLengthAndABadFrequency) {
    World world;
    EXPECT_THROW((void)AudioClip::Create("bad", -1.f), std::invalid_argument);
    EXPECT_THROW((void)AudioClip::Create("bad", 1.f, 0), std::invalid_argument);
}

TEST(AudioSource, AOneShotPlaysForItsLengthAndIsLogged) {
    World world;
    const auto clip = AudioClip::Create("sfx-Click", 0.5f);
    AudioSource* source = MakeSource();
    source->volume = 0.8f;
    source->PlayOneShot(clip.get(), 0.5f);
    EXPECT_TRUE(source->isPlaying());

    world.StepSeconds(0.45);
    EXPECT_TRUE(source->isPlaying());
    // Together the two stretches reach the clip's 0.5 s exactly, and a sound counts as finished
    // once its full length has passed.
    world.StepSeconds(0.05);
    EXPECT_FALSE(source->isPlaying());

    const auto& played = AudioSystem::Current().played();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].clip, "sfx-Click");
    EXPECT_EQ(played[0].source, "speaker");
    // The logged volume is the source's volume times the one-shot's scale: 0.8 * 0.5 = 0.4.
    EXPECT_FLOAT_EQ(played[0].volume, 0.4f);
    EXPECT_TRUE(played[0].oneShot);
    EXPECT_FALSE(played[0].loop);
    // The sound was started before the first Step, when the frame count was still 0.
    EXPECT_EQ(played[0].frame, 0);
}

// A sound lasts its length divided by the pitch, so a 1 s clip takes 0.5 s at pitch 2 and 2 s at
// pitch 0.5. Each case looks 0.1 s before the end and again at the end.
TEST(AudioSource, PitchChangesHowLongASoundLasts) {
    struct Case {
        float pitch;
        double lastsSeconds;
    };
    for (const Case c : {Case{1.f, 1.0}, Case{2.f, 0.5}, Case{0.5f, 2.0}}) {
        SCOPED_TRACE(c.pitch);
        World world;
        const auto clip = AudioClip::Create("tone", 1.f);
        AudioSource* source = MakeSource();
        source->pitch = c.pitch;
        source->clip = clip.get();
        source->Play();
        world.StepSeconds(c.lastsSeconds - 0.1);
        EXPECT_TRUE(source->isPlaying());
        world.StepSeconds(0.1);
        EXPECT_FALSE(source->isPlaying());
    }
}

TEST(AudioSource, ALoopingClipPlaysUntilStoppedAndItsTimeWraps) {
    World world;
    const auto clip = AudioClip::Create("music", 1.f);
    AudioSource* source = MakeSource();
    source->clip = clip.get();
    source->loop = true;
    source->Play();
    world.StepSeconds(2.5, 0.1);
    EXPECT_TRUE(source->isPlaying());
    // After 2.5 s the 1 s clip has gone round twice, which leaves 0.5 s into the third pass.
    EXPECT_NEAR(source->time(), 0.5f, 1e-4f);
    EXPECT_TRUE(AudioSystem::Current().played().back().loop);

    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.f);
}

TEST(AudioSource, StopCutsTheMainClipAndEveryOneShot) {
    World world;
    const auto music = AudioClip::Create("music", 10.f);
    const auto sfx = AudioClip::Create("sfx", 10.f);
    AudioSource* source = MakeSource();
    source->clip = music.get();
    source->Play();
    source->PlayOneShot(sfx.get());
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // A further frame shows that the system's own update does not bring a stopped sound back.
    world.Step();
    EXPECT_FALSE(source->isPlaying());
}

// Muting leaves the sound running: the log keeps the set volume of 0.6 beside an audible volume of
// 0, and the position moves on. Unmuting continues at 1 s without a new start, so the log still
// has one entry.
TEST(AudioSource, AMutedSourcePlaysSilentlyAndIsHeardWhereItGotToOnceUnmuted) {
    World world;
    const auto clip = AudioClip::Create("music", 4.f);
    AudioSource* source = MakeSource();
    source->clip = clip.get();
    source->mute = true;
    source->volume = 0.6f;
    source->Play();
    const PlayedSound muted = AudioSystem::Current().played().back();
    EXPECT_TRUE(muted.muted);
    EXPECT_FLOAT_EQ(muted.volume, 0.6f);
    EXPECT_FLOAT_EQ(muted.audibleVolume(), 0.f);

    world.StepSeconds(1.0, 0.1);
    source->mute = false;
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 1.f, 1e-4f);
    EXPECT_EQ(AudioSystem::Current().played().size(), 1u);
}

TEST(AudioSource, VolumeIsClampedAndScaledInTheLog) {
    World world;
    const auto clip = AudioClip::Create("sfx", 1.f);
    AudioSource* source = MakeSource();
    source->volume = 1.7f;
    source->PlayOneShot(clip.get(), 0.5f);
    source->volume = 0.25f;
    source->PlayOneShot(clip.get());
    const auto& played = AudioSystem::Current().played();
    ASSERT_EQ(played.size(), 2u);
    // The source's volume is limited to 1 before scaling, so 1.7 with a scale of 0.5 gives 0.5 and
    // not 0.85. The later change to 0.25 does not alter this entry.
    EXPECT_FLOAT_EQ(played[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(played[1].volume, 0.25f);
    EXPECT_FLOAT_EQ(played[1].audibleVolume(), 0.25f);
}

// Under the listener's pause a source still reports that it is playing, unlike after its own
// Pause. The 3 s spent paused do not count: 0.5 s before and 0.4 s after leave the 1 s clip
// running, and the last 0.1 s ends both sounds.
TEST(AudioSource, TheListenerPauseHoldsEverySourceAndReleasesThemWhereTheyWere) {
    World world;
    const auto clip = AudioClip::Create("tone", 1.f);
    AudioSource* a = MakeSource("a");
    AudioSource* b = MakeSource("b");
    a->clip = clip.get();
    a->Play();
    b->PlayOneShot(clip.get());
    world.StepSeconds(0.5, 0.1);

    AudioListener::pause = true;
    world.StepSeconds(3.0, 0.1);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_TRUE(b->isPlaying());
    EXPECT_NEAR(a->time(), 0.5f, 1e-4f);

    AudioListener::pause = false;
    world.StepSeconds(0.4, 0.1);
    EXPECT_TRUE(a->isPlaying());
    world.StepSeconds(0.1, 0.1);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_FALSE(b->isPlaying());
}

TEST(AudioSource, PlaysOnTheUnscaledClock) {
    World world;
    const auto clip = AudioClip::Create("tone", 1.f);
    AudioSource* source = MakeSource();
    source->PlayOneShot(clip.get());
    // Scale 0 stops the game's clock, yet the sound still ends after 1 s of unscaled time.
    Time::SetTimeScale(0);
    world.StepSeconds(1.0, 0.1);
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSource, PauseHoldsOneSourceUntilUnPause) {
    World world;
    const auto clip = AudioClip::Create("tone", 1.f);
    AudioSource* source = MakeSource();
    source->clip = clip.get();
    source->Play();
    world.StepSeconds(0.3, 0.1);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_TRUE(source->isPaused());
    world.StepSeconds(2.0, 0.1);
    source->UnPause();
    EXPECT_TRUE(source->isPlaying());
    // The 2 s spent paused add nothing, so the clip goes on from 0.3 s.
    EXPECT_NEAR(source->time(), 0.3f, 1e-4f);
}

TEST(AudioSource, PlayRestartsTheMainClipFromItsStart) {
    World world;
    const auto clip = AudioClip::Create("tone", 1.f);
    AudioSource* source = MakeSource();
    source->clip = clip.get();
    source->Play();
    world.StepSeconds(0.6, 0.1);
    source->Play();
    EXPECT_FLOAT_EQ(source->time(), 0.f);
    world.StepSeconds(0.6, 0.1);
    // Without the restart, 0.6 s and 0.6 s would have passed the clip's 1 s length, so still
    // playing here proves that the second Play began anew.
    EXPECT_TRUE(source->isPlaying());
}

TEST(AudioSource, PlayWithoutAClipOrWithAMissingOneShotDoesNothing) {
    World world;
    AudioSource* source = MakeSource();
    source->Play();
    source->PlayOneShot(nullptr);
    EXPECT_FALSE(source->isPlaying());
    // Neither call counts as a start, so the log stays empty as well.
    EXPECT_TRUE(AudioSystem::Current().played().empty());
}

TEST(AudioSource, PlaysOnAwakeWhenEnabledAndIsCutWhenDeactivated) {
    World world;
    const auto clip = AudioClip::Create("ambience", 5.f);
    GameObject* go = GameObject::Create("room");
    AudioSource* source = nullptr;
    {
        // The scope holds back waking the component until it closes, so the clip is set by the
        // time playOnAwake takes effect. Without it the source would wake with no clip and stay
        // silent.
        BuildScope build;
        source = go->AddComponent<AudioSource>();
        source->clip = clip.get();
    }
    EXPECT_TRUE(source->isPlaying());
    world.StepSeconds(1.0, 0.1);

    go->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    go->SetActive(true);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(source->time(), 0.f);
    // Activating the object again is a new start from position 0, and so a second log entry, not a
    // continuation of the first.
    EXPECT_EQ(AudioSystem::Current().played().size(), 2u);
}

TEST(AudioSource, ADisabledSourceWarnsAndPlaysNothing) {
    World world;
    const auto clip = AudioClip::Create("sfx", 1.f);
    AudioSource* source = MakeSource();
    source->SetEnabled(false);
    // Capturing begins after the source is disabled, so the single warning comes from PlayOneShot.
    LogCapture log;
    source->PlayOneShot(clip.get());
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(log.CountContaining("Can not play a disabled audio source"), 1u);
    EXPECT_TRUE(AudioSystem::Current().played().empty());
}

TEST(AudioSource, DestroyingAPlayingSourceEndsItsSound) {
    World world;
    const auto clip = AudioClip::Create("music", 5.f);
    AudioSource* source = MakeSource();
    source->clip = clip.get();
    source->loop = true;
    source->Play();
    const Ref<AudioSource> ref(source);
    Object::DestroyImmediate(source);
    EXPECT_FALSE(ref);
    world.StepFrames(3);  // the system must drop the dead source without touching it
}

TEST(AudioSource, AClipDestroyedWhilePlayingStopsItsSound) {
    World world;
    auto clip = AudioClip::Create("streamed", 5.f);
    AudioSource* source = MakeSource();
    source->clip = clip.get();
    source->Play();
    // The source holds only a raw pointer to the clip, so the system must notice the clip's end by
    // itself and stop the sound by the next frame.
    clip.reset();
    world.Step();
    EXPECT_FALSE(source->isPlaying());
}

TEST(AudioSystem, TheLogKeepsOnlyTheLatestStarts) {
    World world;
    const auto clip = AudioClip::Create("tick", 0.01f);
    AudioSource* source = MakeSource();
    const size_t extra = 5;
    for (size_t i = 0; i < AudioSystem::kPlayedCapacity + extra; ++i) {
        // Volumes alternate between 0 and 1 so that the log shows where it begins. Dropping the
        // five oldest leaves start 5 in front, whose volume is 5 % 2 = 1; dropping four or six
        // would put a 0 there.
        source->volume = static_cast<float>(i % 2);
        source->PlayOneShot(clip.get());
    }
    const auto& played = AudioSystem::Current().played();
    EXPECT_EQ(played.size(), AudioSystem::kPlayedCapacity);
    EXPECT_FLOAT_EQ(played.front().volume, 1.f);  // start number 5 of 0..1004
    AudioSystem::Current().ClearPlayed();
    EXPECT_TRUE(AudioSystem::Current().played().empty());
}

// Pause and volume belong to the listener class and not to an object, so a value left by one World
// would silence the next unless a new App resets it.
TEST(AudioListener, ANewAppClearsThePauseAndTheVolume) {
    {
        World world;
        AudioListener::pause = true;
        AudioListener::volume = 0.2f;
    }
    World world;
    EXPECT_FALSE(AudioListener::pause);
    EXPECT_FLOAT_EQ(AudioListener::volume, 1.f);
}

}  // namespace
}  // namespace engine::test
