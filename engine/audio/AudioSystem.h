#pragma once
// Advances the simulated playback of every audio source in FramePhase::Animate and keeps a log of
// what was played, for tests and headless runs.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/app/App.h"
#include "engine/object/Ref.h"

namespace engine {

class AudioSource;

/// One start of a sound: Play (the main clip) or PlayOneShot.
struct PlayedSound {
    std::string clip;
    /// Name of the source's object.
    std::string source;
    /// The source's volume (clamped to [0, 1]) times the one-shot's volume scale (1 for Play).
    float volume = 1.f;
    /// The source was muted when the sound started, so it was not heard.
    bool muted = false;
    bool oneShot = false;
    bool loop = false;
    /// Time::frameCount() of the start.
    int32_t frame = 0;

    /// What a listener heard at the start: 0 when muted, else volume.
    [[nodiscard]] float audibleVolume() const { return muted ? 0.f : volume; }
};

class AudioSystem : public AppService {
public:
    /// After the animators (10) and the particles (30): last of the Animate systems.
    static constexpr int kAnimateOrder = 40;
    /// The log keeps this many of the latest starts.
    static constexpr size_t kPlayedCapacity = 1000;

    AudioSystem();

    /// The running App's audio system.
    [[nodiscard]] static AudioSystem& Current();

    /// The latest starts, oldest first.
    [[nodiscard]] const std::deque<PlayedSound>& played() const { return played_; }
    void ClearPlayed() { played_.clear(); }

private:
    friend class AudioSource;
    void Track(AudioSource* source);
    void Record(PlayedSound sound);
    void Advance();

    std::vector<Ref<AudioSource>>
        sounding_;  // sources with sound; silent or destroyed ones leave after a step
    std::deque<PlayedSound> played_;
};

}  // namespace engine
