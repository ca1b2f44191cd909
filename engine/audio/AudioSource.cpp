/*
 * Simulates playback by moving positions through clips instead of producing sound. Play and
 * PlayOneShot start a voice, log it with the AudioSystem and have the source tracked; the system
 * then calls AdvancePlayback until it reports silence. The main clip and the one-shots share one
 * pause flag.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "engine/app/Time.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/math/Mathf.h"

namespace engine {
namespace {
// A sum of frame times that rounds low must not keep a sound alive for one more frame.
constexpr double kEndTolerance = 1e-5;
}  // namespace

bool AudioSource::CanPlay() const {
    if (isActiveAndEnabled()) return true;
    Log::Warning("Can not play a disabled audio source ('" + name() + "')");
    return false;
}

void AudioSource::Play() {
    if (!CanPlay()) return;
    AudioClip* c = clip.get();
    if (!c) return;
    // Copies the clip reference, so assigning `clip` later does not affect this voice; one-shots
    // already sounding go on.
    main_ = {clip, 0};
    mainPlaying_ = true;
    paused_ = false;
    Record(*c, 1.f, false);
    Track();
}

// Leaves `paused_` alone, so a one-shot added to a paused source waits for UnPause or Play.
void AudioSource::PlayOneShot(AudioClip* oneShot, float volumeScale) {
    if (!oneShot || !CanPlay()) return;
    oneShots_.push_back({oneShot, 0});
    Record(*oneShot, volumeScale, true);
    Track();
}

void AudioSource::Stop() {
    main_ = {};
    mainPlaying_ = false;
    oneShots_.clear();
    paused_ = false;
}

void AudioSource::Pause() {
    if (HasSound()) paused_ = true;
}

void AudioSource::UnPause() {
    paused_ = false;
}

bool AudioSource::isPlaying() const {
    return !paused_ && HasSound();
}

float AudioSource::time() const {
    return mainPlaying_ ? static_cast<float>(main_.position) : 0.f;
}

void AudioSource::SetTime(float seconds) {
    if (!mainPlaying_) return;
    const AudioClip* c = main_.clip.get();
    if (!c) return;
    main_.position =
        std::clamp(static_cast<double>(seconds), 0.0, static_cast<double>(c->length()));
}

void AudioSource::EngineEnable() {
    Behaviour::EngineEnable();
    if (playOnAwake && clip) Play();
}

void AudioSource::EngineDisable() {
    Stop();
    Behaviour::EngineDisable();
}

bool AudioSource::AdvancePlayback(double seconds) {
    // Held sounds still count, which keeps the source in the system's list for when it resumes.
    if (paused_) return true;
    const double step = seconds * std::max(pitch, 0.f);
    if (mainPlaying_) {
        const AudioClip* c = main_.clip.get();
        const double length = c ? c->length() : 0.0;
        main_.position += step;
        if (!c || main_.position + kEndTolerance >= length) {
            // The overshoot carries into the next round: 2.2 seconds into a 2-second clip becomes
            // 0.2. A zero-length clip ends even when looping, since fmod by 0 gives NaN.
            if (c && loop && length > 0) {
                main_.position = std::fmod(main_.position, length);
            } else {
                main_ = {};
                mainPlaying_ = false;
            }
        }
    }
    std::erase_if(oneShots_, [step](Voice& voice) {
        const AudioClip* c = voice.clip.get();
        voice.position += step;
        return !c || voice.position + kEndTolerance >= c->length();
    });
    return HasSound();
}

void AudioSource::Record(const AudioClip& played, float volumeScale, bool oneShot) {
    // Only `volume` is clamped, not the scale: 1.5 with a scale of 0.5 is logged as 0.5.
    AudioSystem::Current().Record({played.name(), name(), Mathf::Clamp01(volume) * volumeScale,
                                   mute, oneShot, !oneShot && loop, Time::frameCount()});
}

void AudioSource::Track() {
    // A second entry would advance the source twice a frame. Stop leaves the flag set, so playing
    // again before the next advance adds no duplicate.
    if (tracked_) return;
    AudioSystem::Current().Track(this);
    tracked_ = true;
}

}  // namespace engine
