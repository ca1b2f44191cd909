#pragma once
// The ear of the scene. Only its class-wide switches matter: `pause` stops the clock of every
// audio source (full-screen ads set it); `volume` is the master loudness the game sets, kept for
// it and not applied to the log of what was played.

#include "engine/core/Statics.h"
#include "engine/object/Behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    /// While true no source advances: playing sounds hold their position and resume when cleared.
    static inline bool pause = false;
    /// Master loudness in [0, 1].
    static inline float volume = 1.f;

private:
    static inline StaticReset<bool> pauseReset{pause};
    static inline StaticReset<float> volumeReset{volume};
};

}  // namespace engine
