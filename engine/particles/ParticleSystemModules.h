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
};

struct ParticleEmissionModule {
    bool enabled = true;
    /// Particles per second while emitting.
    float rateOverTime = 10;
};

/// What Stop does with the particles already alive.
enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

}  // namespace engine
