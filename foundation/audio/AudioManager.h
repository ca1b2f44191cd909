#pragma once
// The game's sound service: a looping music source and an effects source for overlapping
// one-shots, the player's two switches (kept in the preferences), effect loops registered by
// clip, and the music fade at a level's end. Every operation does nothing while no service exists.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Statics.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/task/Task.h"
#include "foundation/audio/CommonSound.h"

namespace game {

class AudioManager : public engine::Behaviour {
public:
    /// The service; set when the component wakes (a later one replaces it).
    static inline engine::Ref<AudioManager> ins;

    engine::Ref<engine::AudioSource> audioMusic;
    engine::Ref<engine::AudioSource> audioSfx;
    /// Running effect loops by the clip's instance id.
    std::unordered_map<int32_t, engine::Coroutine> dictCoroutine;
    bool isMusicON = true;
    bool isSFXON = true;
    static constexpr int32_t TOTAL_AUDIO = 7;

    /// Plays the clip from its start as the looping music at volume v (0 to 1); no clip: silence.
    static void PlayMusic(engine::AudioClip* clip, float v);
    /// One of the two home tracks, picked at random, at volume 1.
    static void PlayRandomBGH();
    /// One of the five in-level tracks, picked at random, at volume 1.
    static void PlayRandomBGP();
    static void StopMusic();
    /// Fades the music's volume to 0.3 over 2 seconds of game time.
    static void DecreaseVolumeBGM();
    /// Loads "sfx-" + the sound's name and plays it once at `volume`; released at the next scene
    /// unload when isRelease.
    static void PlaySFX(CommonSound clip, float volume = 1.f, bool isRelease = false);
    /// One of "sfx-GetStar1" to "sfx-GetStar4", at random, at volume 1.
    static void PlaySFXGetStar();
    static void PlaySFX(engine::AudioClip* clip, float volume = 1.f);
    /// One element picked at random, once at volume 1, only while effects are on; a null element
    /// plays nothing.
    static void PlaySFX(const std::vector<engine::Ref<engine::AudioClip>>& clips);
    /// Plays the clip once and again each time its length (game time) has passed, until stopped;
    /// a second start for the same clip replaces the first. timeLoop is not used (always -1).
    static void PlaySFXLoop(engine::AudioClip* clip, int32_t timeLoop, float volume = 1.f);
    static void StopSFXLoop(engine::AudioClip* clip);
    /// Stops every loop and every sound, music included, and replaces both sources with fresh ones.
    static void StopAllSFX();
    /// 1 on, 0 off; stored under "isMusicON" and saved at once.
    static void MusicOnOff(int32_t value);
    /// 1 on, 0 off; stored under "isSFXON" and saved at once.
    static void SFXOnOff(int32_t value);

    void Awake() override;

private:
    static engine::Task<> LoadAndPlaySFX(std::string key, float volume, bool isRelease);
    static engine::Task<> LoadAndPlayMusic(std::string key);
    engine::Routine Loop(engine::Ref<engine::AudioClip> clip, float volume);
    void ApplySwitches();

    static inline engine::StaticReset insReset{ins};
};

}  // namespace game
