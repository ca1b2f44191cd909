/*
 * Checks the game's sound service through the log of played sounds that the audio system keeps.
 * BuildManagers creates the service with its music and effect sources, the fixture registers the
 * clips it looks up by key, and tests call the static functions and then read the log, the sources
 * or the stored switches. Clips passed directly sound within the call, whereas those found by key
 * need a frame to load, hence the step after such calls. Looping and fading run on game time, so
 * tests move time in small steps.
 */
#include "foundation/audio/AudioManager.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/app/Time.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioSystem.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectWorld.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"
#include "foundation/assets/HAddressable.h"
#include "foundation/host/HJobs.h"

namespace game {
namespace {

using engine::AudioClip;
using engine::Ref;
using engine::testing::World;

// The first scene's managers object, with the two authored sources.
AudioManager* BuildManagers() {
    // Lasts until the function returns, by which point both source fields and the effect volume
    // are set. Tests read the loop and mute flags straight after the call, so the setup must be
    // complete by then.
    engine::BuildScope build;
    auto* go = engine::GameObject::Create("Managers");
    auto* manager = go->AddComponent<AudioManager>();
    manager->audioMusic = go->AddComponent<engine::AudioSource>();
    manager->audioSfx = go->AddComponent<engine::AudioSource>();
    manager->audioSfx->volume = 0.8f;
    return manager;
}

// The factory captures key and length by value, because it runs later, when the key is loaded.
void RegisterClip(const std::string& key, float length) {
    engine::AssetCatalog::Current().Register(key, [key, length] { return AudioClip::Create(key, length); });
}

class AudioManagerTest : public ::testing::Test {
protected:
    AudioManagerTest() {
        HJobs::Init();
        // GetStar is left without a clip under its plain key and gets four numbered variants
        // below. That gap is what the test of common sounds uses as a load that fails.
        for (CommonSound s : AllValues(CommonSound::Click))
            if (s != CommonSound::GetStar) RegisterClip(std::string("sfx-") + ToString(s), 0.5f);
        for (int i = 1; i <= 4; ++i) RegisterClip("sfx-GetStar" + std::to_string(i), 0.3f);
        for (int i = 1; i <= 2; ++i) RegisterClip("sfx_bgm_home_" + std::to_string(i), 60.f);
        for (int i = 1; i <= 5; ++i) RegisterClip("sfx_bgm_play_" + std::to_string(i), 90.f);
    }
    // A reference to the live log, not a copy: a test that needs an earlier count must store the
    // size before going on.
    const std::deque<engine::PlayedSound>& Played() { return engine::AudioSystem::Current().played(); }
    std::vector<std::string> PlayedClips() {
        std::vector<std::string> names;
        for (const auto& p : Played()) names.push_back(p.clip);
        return names;
    }
    // The test owns the clip and hands out raw pointers to it, so the result has to stay in scope
    // while it may still play.
    std::unique_ptr<AudioClip> MakeClip(const std::string& name, float length) { return AudioClip::Create(name, length); }
    World world;
};

// No managers object is built here, so the static functions find no service. They must then
// neither play nor store a switch nor queue a load.
TEST_F(AudioManagerTest, WithoutAServiceEveryOperationDoesNothing) {
    auto clip = MakeClip("c", 1);
    AudioManager::PlayMusic(clip.get(), 1);
    AudioManager::PlayRandomBGH();
    AudioManager::PlaySFX(CommonSound::Click, 1, true);
    AudioManager::PlaySFX(clip.get(), 1);
    AudioManager::PlaySFX(std::vector<Ref<AudioClip>>{clip.get()});
    AudioManager::PlaySFXLoop(clip.get(), -1, 1);
    AudioManager::StopAllSFX();
    AudioManager::MusicOnOff(0);
    AudioManager::DecreaseVolumeBGM();
    // Gives a load started by mistake the time to finish and show up in the log.
    world.StepFrames(3);
    EXPECT_TRUE(Played().empty());
    EXPECT_FALSE(engine::Prefs::HasKey("isMusicON"));
    EXPECT_TRUE(HAddressable::queuAOH.empty());
}

TEST_F(AudioManagerTest, MissingSwitchesMeanBothOnAndAStoredZeroMutesFromTheStart) {
    AudioManager* manager = BuildManagers();
    EXPECT_EQ(AudioManager::ins.get(), manager);
    EXPECT_TRUE(manager->isMusicON);
    EXPECT_TRUE(manager->isSFXON);
    EXPECT_TRUE(manager->audioMusic->loop);
    EXPECT_FALSE(manager->audioSfx->mute);

    engine::Prefs::SetInt("isSFXON", 0);
    // The stored switch survives the restart but the objects do not, so the managers are built
    // again and the old pointer is replaced.
    world.Restart();
    manager = BuildManagers();
    EXPECT_FALSE(manager->isSFXON);
    EXPECT_TRUE(manager->audioSfx->mute);
    EXPECT_FALSE(manager->audioMusic->mute);
}

TEST_F(AudioManagerTest, CommonSoundLoadsByKeyAndPlaysOnceAtTheVolume) {
    BuildManagers();
    AudioManager::PlaySFX(CommonSound::CurrencyFlyDone, 0.5f, true);
    AudioManager::PlaySFX(CommonSound::Click, 1.f, false);
    EXPECT_TRUE(Played().empty()) << "plays once loaded, on a later frame";
    world.Step();
    ASSERT_EQ(PlayedClips(), (std::vector<std::string>{"sfx-CurrencyFlyDone", "sfx-Click"}));
    EXPECT_TRUE(Played()[0].oneShot);
    // The source's own volume of 0.8 is multiplied by the 0.5 of the call, giving 0.4.
    EXPECT_FLOAT_EQ(Played()[0].volume, 0.8f * 0.5f);
    EXPECT_EQ(HAddressable::queuAOH.size(), 1u) << "only the flagged load is queued for release";

    AudioManager::PlaySFX(CommonSound::GetStar);
    // Even after the frame in which a clip would have played, the log still holds the two earlier
    // sounds.
    world.Step();
    EXPECT_EQ(Played().size(), 2u) << "GetStar has no clip of its own";
}

TEST_F(AudioManagerTest, StarSoundIsOneOfItsFourVariants) {
    BuildManagers();
    std::set<std::string> heard;
    // Repeated to let all four variants turn up. The set then shows that none is left out and no
    // other clip is picked.
    for (int i = 0; i < 40; ++i) {
        AudioManager::PlaySFXGetStar();
        world.Step();
    }
    for (const auto& p : Played()) heard.insert(p.clip);
    EXPECT_EQ(heard, (std::set<std::string>{"sfx-GetStar1", "sfx-GetStar2", "sfx-GetStar3", "sfx-GetStar4"}));
}

TEST_F(AudioManagerTest, MusicPickersChooseAmongTheirTracksAtVolumeOne) {
    AudioManager* manager = BuildManagers();
    std::set<std::string> home, play;
    for (int i = 0; i < 30; ++i) {
        AudioManager::PlayRandomBGH();
        // The pick is loaded by key, so the music source has its new clip only after this frame.
        world.Step();
        home.insert(manager->audioMusic->clip->name());
        AudioManager::PlayRandomBGP();
        world.Step();
        play.insert(manager->audioMusic->clip->name());
    }
    EXPECT_EQ(home, (std::set<std::string>{"sfx_bgm_home_1", "sfx_bgm_home_2"}));
    EXPECT_EQ(play, (std::set<std::string>{"sfx_bgm_play_1", "sfx_bgm_play_2", "sfx_bgm_play_3", "sfx_bgm_play_4",
                                           "sfx_bgm_play_5"}));
    EXPECT_TRUE(manager->audioMusic->isPlaying());
    EXPECT_EQ(manager->audioMusic->volume, 1.f);
    EXPECT_TRUE(Played().back().loop);
}

TEST_F(AudioManagerTest, MusicTrackThatDoesNotLoadLeavesTheMusicSilent) {
    AudioManager* manager = BuildManagers();
    AudioManager::PlayRandomBGH();
    world.Step();
    // Music has to be playing first, or the silence checked at the end would prove nothing.
    ASSERT_TRUE(manager->audioMusic->isPlaying());
    // Registering a key again with no factory makes its load fail. All five are replaced, since
    // the picker may choose any of them.
    engine::AssetCatalog::Current().Register("sfx_bgm_play_1", nullptr);
    engine::AssetCatalog::Current().Register("sfx_bgm_play_2", nullptr);
    engine::AssetCatalog::Current().Register("sfx_bgm_play_3", nullptr);
    engine::AssetCatalog::Current().Register("sfx_bgm_play_4", nullptr);
    engine::AssetCatalog::Current().Register("sfx_bgm_play_5", nullptr);
    AudioManager::PlayRandomBGP();
    world.Step();
    EXPECT_FALSE(manager->audioMusic->clip);
    EXPECT_FALSE(manager->audioMusic->isPlaying());
}

TEST_F(AudioManagerTest, ArrayFormIsSilentWhileEffectsAreOffAndOtherFormsPlayMuted) {
    AudioManager* manager = BuildManagers();
    auto clip = MakeClip("tap", 0.2f);
    AudioManager::SFXOnOff(0);
    EXPECT_TRUE(manager->audioSfx->mute);
    EXPECT_EQ(engine::Prefs::GetInt("isSFXON", 1), 0);
    // The array form looks at the switch and plays nothing. The other forms below go through the
    // muted source, so they are logged as played but cannot be heard.
    AudioManager::PlaySFX(std::vector<Ref<AudioClip>>{clip.get()});
    EXPECT_TRUE(Played().empty());
    AudioManager::PlaySFX(clip.get(), 1.f);
    AudioManager::PlaySFX(CommonSound::Win);
    // The direct clip is already logged; this frame adds the Win sound, which makes it the second
    // entry.
    world.Step();
    ASSERT_EQ(Played().size(), 2u);
    EXPECT_TRUE(Played()[0].muted);
    EXPECT_TRUE(Played()[1].muted);
    EXPECT_EQ(Played()[1].audibleVolume(), 0.f);
}

TEST_F(AudioManagerTest, ArrayFormPicksAnyElementAndSkipsMissingClips) {
    BuildManagers();
    auto a = MakeClip("a", 0.1f);
    auto b = MakeClip("b", 0.1f);
    // The empty element can be drawn like the others and then plays nothing, so the log ends up
    // shorter than the 60 calls.
    const std::vector<Ref<AudioClip>> clips{a.get(), nullptr, b.get()};
    for (int i = 0; i < 60; ++i) AudioManager::PlaySFX(clips);
    std::set<std::string> heard;
    for (const auto& p : Played()) heard.insert(p.clip);
    EXPECT_EQ(heard, (std::set<std::string>{"a", "b"}));
    EXPECT_LT(Played().size(), 60u) << "the empty element plays nothing";
    // An empty list has nothing to pick from; the call just has to return.
    AudioManager::PlaySFX(std::vector<Ref<AudioClip>>{});
}

TEST_F(AudioManagerTest, MusicSwitchMutesWithoutStoppingAndIsStored) {
    AudioManager* manager = BuildManagers();
    auto track = MakeClip("track", 30.f);
    AudioManager::PlayMusic(track.get(), 0.7f);
    world.StepSeconds(2);
    AudioManager::MusicOnOff(0);
    EXPECT_TRUE(manager->audioMusic->mute);
    EXPECT_FALSE(manager->isMusicON);
    world.StepSeconds(1);
    // Two seconds before the switch and one while muted make a position of about 3, which a
    // stopped or restarted track would not reach.
    const float position = manager->audioMusic->time();
    AudioManager::MusicOnOff(1);
    EXPECT_FALSE(manager->audioMusic->mute);
    EXPECT_TRUE(manager->isMusicON);
    EXPECT_TRUE(manager->audioMusic->isPlaying());
    EXPECT_NEAR(position, 3.f, 0.05f) << "it went on playing while muted";
    EXPECT_EQ(Played().size(), 1u) << "unmuting does not restart the track";
    // The default of -1 tells a stored 1 from a missing entry.
    EXPECT_EQ(engine::Prefs::GetInt("isMusicON", -1), 1);
    world.Restart();
    EXPECT_EQ(engine::Prefs::GetInt("isMusicON", -1), 1) << "saved at once";
}

TEST_F(AudioManagerTest, LoopReplaysEveryClipLengthOfGameTimeAndHoldsAtTimeScaleZero) {
    AudioManager* manager = BuildManagers();
    auto clip = MakeClip("tick", 1.5f);
    AudioManager::PlaySFXLoop(clip.get(), -1, 1.f);
    EXPECT_EQ(Played().size(), 1u) << "the first repetition sounds within the call";
    // Ends 0.1 s short of the clip's 1.5 s. The next 0.2 s crosses that mark, and the second
    // repetition is logged.
    world.StepSeconds(1.4, 0.1);
    EXPECT_EQ(Played().size(), 1u);
    world.StepSeconds(0.2, 0.1);
    EXPECT_EQ(Played().size(), 2u);
    engine::Time::SetTimeScale(0);
    // Five seconds would be enough for three more repetitions, but at time scale 0 no game time
    // passes.
    world.StepSeconds(5, 0.1);
    EXPECT_EQ(Played().size(), 2u);
    engine::Time::SetTimeScale(1);
    // Game time goes from about 1.6 to 3.1 s, past the third repetition due near 3.0.
    world.StepSeconds(1.5, 0.1);
    EXPECT_EQ(Played().size(), 3u);

    // A second start replaces the first, so the clip still loops once.
    AudioManager::PlaySFXLoop(clip.get(), -1, 1.f);
    EXPECT_EQ(manager->dictCoroutine.size(), 1u);
    const size_t before = Played().size();
    // The new loop repeats once in 1.6 s. Had the first loop survived, its next repetition near
    // 4.5 s would fall in the same span and add a second entry.
    world.StepSeconds(1.6, 0.1);
    EXPECT_EQ(Played().size(), before + 1);

    AudioManager::StopSFXLoop(clip.get());
    EXPECT_TRUE(manager->dictCoroutine.empty());
    world.StepSeconds(5, 0.1);
    EXPECT_EQ(Played().size(), before + 1);
    // Neither stopping a clip that is not looping nor starting a null one may leave an entry
    // behind.
    AudioManager::StopSFXLoop(clip.get());
    AudioManager::PlaySFXLoop(nullptr, -1, 1.f);
    EXPECT_TRUE(manager->dictCoroutine.empty());
}

TEST_F(AudioManagerTest, StopAllSilencesEverythingAndMakesFreshSources) {
    AudioManager* manager = BuildManagers();
    auto track = MakeClip("track", 30.f);
    auto tick = MakeClip("tick", 0.5f);
    AudioManager::MusicOnOff(0);
    AudioManager::PlayMusic(track.get(), 1.f);
    AudioManager::PlaySFXLoop(tick.get(), -1, 1.f);
    // Shows whether the source itself was destroyed rather than just stopped; the manager's field
    // then points to a new one.
    Ref<engine::AudioSource> oldMusic = manager->audioMusic;
    AudioManager::StopAllSFX();
    EXPECT_FALSE(oldMusic);
    ASSERT_TRUE(manager->audioMusic);
    ASSERT_TRUE(manager->audioSfx);
    EXPECT_TRUE(manager->audioMusic->loop);
    // The fresh sources take over the current switches: music was turned off above and effects
    // were not.
    EXPECT_TRUE(manager->audioMusic->mute) << "music is switched off";
    EXPECT_FALSE(manager->audioSfx->mute);
    EXPECT_FALSE(manager->audioMusic->isPlaying());
    EXPECT_FALSE(manager->audioMusic->clip);
    EXPECT_TRUE(manager->dictCoroutine.empty());
    const size_t before = Played().size();
    // Three seconds would hold about six repetitions of the 0.5 s clip if its loop were still
    // running.
    world.StepSeconds(3, 0.1);
    EXPECT_EQ(Played().size(), before);
    AudioManager::StopSFXLoop(tick.get());
    // Two in all, so the old sources are gone from the object and have not piled up beside the new
    // ones.
    EXPECT_EQ(manager->gameObject()->GetComponents<engine::AudioSource>().size(), 2u);
}

TEST_F(AudioManagerTest, MusicFadesToAThirdInTwoSecondsOfGameTimeUntilTheNextTrack) {
    AudioManager* manager = BuildManagers();
    auto track = MakeClip("track", 60.f);
    AudioManager::PlayMusic(track.get(), 0.9f);
    AudioManager::DecreaseVolumeBGM();
    // Halfway through the two seconds, so the volume is between the starting 0.9 and the target of
    // 0.9 / 3 = 0.3.
    world.StepSeconds(1.0);
    EXPECT_LT(manager->audioMusic->volume, 0.9f);
    EXPECT_GT(manager->audioMusic->volume, 0.3f);
    engine::Time::SetTimeScale(0);
    const float held = manager->audioMusic->volume;
    world.StepSeconds(3.0);
    EXPECT_EQ(manager->audioMusic->volume, held) << "game time stands still";
    engine::Time::SetTimeScale(1);
    // Together with the first second this makes 2.1 s of game time, just past the end of the fade.
    // The three seconds at time scale 0 do not count.
    world.StepSeconds(1.1);
    EXPECT_FLOAT_EQ(manager->audioMusic->volume, 0.3f);
    world.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(manager->audioMusic->volume, 0.3f) << "stays until the next PlayMusic";
    AudioManager::PlayRandomBGH();
    world.Step();
    EXPECT_EQ(manager->audioMusic->volume, 1.f);
    EXPECT_FLOAT_EQ(Played().back().volume, 1.f);
}

TEST_F(AudioManagerTest, TrackStartedWhileTheMusicFadesKeepsTheVolumeItWasGiven) {
    AudioManager* manager = BuildManagers();
    auto track = MakeClip("track", 60.f);
    AudioManager::PlayMusic(track.get(), 0.9f);
    AudioManager::DecreaseVolumeBGM();
    // A quarter of the way through the fade, so it is still running when the next track is asked
    // for.
    world.StepSeconds(0.5);
    AudioManager::PlayRandomBGH();
    world.Step();
    EXPECT_EQ(manager->audioMusic->clip->name().rfind("sfx_bgm_home_", 0), 0u);
    // Carries time past the moment the old fade would have ended. If it were still running, it
    // would have pulled the new track below 1.
    world.StepSeconds(2.0);
    EXPECT_EQ(manager->audioMusic->volume, 1.f) << "the fade of the earlier track ended with it";
}

TEST_F(AudioManagerTest, ServiceGoneWhileAClipLoadsPlaysNothing) {
    AudioManager* manager = BuildManagers();
    AudioManager::PlaySFX(CommonSound::Click);
    // Destroyed between the request and the frame in which the clip arrives, so the load completes
    // with no service left to play it.
    engine::Object::DestroyImmediate(manager->gameObject());
    world.Step();
    EXPECT_TRUE(Played().empty());
}

}  // namespace
}  // namespace game
