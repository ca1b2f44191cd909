#pragma once
// A player of clips on an object. Playback is simulated on the audio clock (unscaled time, held
// while AudioListener::pause is set): a non-looping clip stops after length / pitch seconds, a
// looping one plays until stopped. One-shots sound on top of the main clip and end by themselves.
// Disabling the source or deactivating its object cuts every sound it plays.

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class AudioSource : public Behaviour {
public:
    /// The main clip, played by Play and on enable; changing it does not touch a sound already
    /// playing.
    Ref<AudioClip> clip;
    bool loop = false;
    /// Loudness in [0, 1]; values outside are clamped when a sound starts.
    float volume = 1.f;
    /// A muted source goes on playing silently, so unmuting lets it be heard where it has got to.
    bool mute = false;
    /// Playback rate: 2 plays twice as fast (and half as long); 0 or less holds the sound.
    float pitch = 1.f;
    /// 0 is the most important, 256 the least.
    int priority = 128;
    /// Name of the mixer group the sound is routed to; empty for the listener directly.
    std::string outputAudioMixerGroup;
    /// Plays the main clip whenever the source becomes active and enabled.
    bool playOnAwake = true;

    /// Plays the main clip from its start (also unpausing); nothing without a clip. A disabled
    /// source logs a warning and plays nothing.
    void Play();
    /// Stops the main clip and every one-shot.
    void Stop();
    /// Holds every sound of the source where it is.
    void Pause();
    void UnPause();
    /// Plays a clip once over whatever the source plays, at volume × volumeScale; nothing for a
    /// missing clip.
    void PlayOneShot(AudioClip* oneShot, float volumeScale = 1.f);

    /// True while the main clip or a one-shot sounds (a paused source is not playing).
    [[nodiscard]] bool isPlaying() const;
    [[nodiscard]] bool isPaused() const { return paused_; }
    /// Seconds into the main clip; 0 when it is not playing.
    [[nodiscard]] float time() const;
    /// Moves the main clip's playback position, clamped to the clip.
    void SetTime(float seconds);

protected:
    void EngineEnable() override;
    void EngineDisable() override;

private:
    friend class AudioSystem;
    struct Voice {
        Ref<AudioClip> clip;
        double position = 0;
    };

    /// Advances every sound by `seconds` of the audio clock; false once the source is silent.
    bool AdvancePlayback(double seconds);
    void Record(const AudioClip& played, float volumeScale, bool oneShot);
    void Track();
    [[nodiscard]] bool HasSound() const { return mainPlaying_ || !oneShots_.empty(); }
    [[nodiscard]] bool CanPlay() const;

    Voice main_;
    std::vector<Voice> oneShots_;
    bool mainPlaying_ = false;
    bool paused_ = false;
    bool tracked_ = false;  // in the AudioSystem's list of sources with sound
};

}  // namespace engine
