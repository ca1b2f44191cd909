/*
 * Validates a clip's length and frequency, then derives its sample count once at construction.
 */
#include "engine/audio/AudioClip.h"

#include <cmath>
#include <stdexcept>

namespace engine {

std::unique_ptr<AudioClip> AudioClip::Create(std::string name, float lengthSeconds, int frequency) {
    // NaN compares false with `< 0`, so finiteness needs its own test.
    if (!std::isfinite(lengthSeconds) || lengthSeconds < 0)
        throw std::invalid_argument("AudioClip '" + name +
                                    "': the length must be 0 or more seconds");
    if (frequency < 1)
        throw std::invalid_argument("AudioClip '" + name + "': the frequency must be positive");
    return std::unique_ptr<AudioClip>(new AudioClip(std::move(name), lengthSeconds, frequency));
}

// Multiplies in double before rounding: 0.5 seconds at 44100 gives 22050 samples.
AudioClip::AudioClip(std::string name, float length, int frequency)
    : Object(std::move(name)),
      length_(length),
      frequency_(frequency),
      samples_(static_cast<int>(std::lround(static_cast<double>(length) * frequency))) {}

}  // namespace engine
