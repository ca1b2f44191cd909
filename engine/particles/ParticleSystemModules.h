#pragma once
// The settings of a ParticleSystem, grouped as the usual engine groups them.

#include "engine/math/Color.h"

namespace engine {

/// A colour setting; only the constant form is modelled.
struct MinMaxGradient {
    Color color = Color::white();

    constexpr MinMaxGradient() = default;
    constexpr MinMaxGradient(Color constant)
        : color(constant) {}  // NOLINT: authored as a plain colour
};

/// What happens to a system's object once the system has played out (emission over and every
/// particle dead), so that one-shot effects do not pile up.
enum class ParticleSystemStopAction { None = 0, Disable = 1, Destroy = 2 };

struct ParticleMainModule {
    /// Seconds of one emission cycle; above 0.
    float duration = 5;
    /// Starts a new cycle at the end of each one, until stopped.
    bool loop = true;
    /// Colour particles are born with.
    MinMaxGradient startColor;
    /// Seconds a particle lives.
    float startLifetime = 5;
    /// Plays whenever the system becomes active and enabled.
    bool playOnAwake = true;
    /// The live particle count never exceeds this.
    int maxParticles = 1000;
    /// Disable deactivates the object; Destroy destroys it at the end of the frame.
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;
};

struct ParticleEmissionModule {
    bool enabled = true;
    /// Particles per second while emitting.
    float rateOverTime = 10;
};

/// What Stop does with the particles already alive.
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

}  // namespace engine
