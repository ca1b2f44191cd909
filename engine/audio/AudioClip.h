#pragma once
// A sound asset. Playback is simulated, so a clip is its name and its length; there are no samples
// to decode.

#include <memory>
#include <string>

#include "engine/object/Object.h"

namespace engine {

class AudioClip : public Object {
public:
    /// A clip of `lengthSeconds` (0 or more) sampled at `frequency` samples per second. Throws
    /// std::invalid_argument for a negative or non-finite length or a frequency below 1.
    [[nodiscard]] static std::unique_ptr<AudioClip> Create(std::string name, float lengthSeconds,
                                                           int frequency = 44100);

    /// Seconds of sound at pitch 1.
    [[nodiscard]] float length() const { return length_; }
    /// Samples per channel: length × frequency, rounded to the nearest whole sample.
    [[nodiscard]] int samples() const { return samples_; }
    /// Samples per second.
    [[nodiscard]] int frequency() const { return frequency_; }

private:
    AudioClip(std::string name, float length, int frequency);

    float length_;
    int frequency_;
    int samples_;
};

}  // namespace engine
