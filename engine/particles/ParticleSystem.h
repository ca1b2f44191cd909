#pragma once
// A particle effect, simulated by counts rather than by particles: it emits at its rate while
// playing, and each particle lives startLifetime seconds of scaled time. A non-looping system
// emits for `duration` and plays on until its last particle has died (duration + startLifetime);
// a looping one plays until stopped. Nothing is drawn. Disabling the system (or deactivating its
// object) stops and clears it.

#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/particles/ParticleSystemModules.h"

namespace engine {

class ParticleSystem : public Behaviour {
public:
    [[nodiscard]] ParticleMainModule& main() { return main_; }
    [[nodiscard]] const ParticleMainModule& main() const { return main_; }
    [[nodiscard]] ParticleEmissionModule& emission() { return emission_; }
    [[nodiscard]] const ParticleEmissionModule& emission() const { return emission_; }

    // With withChildren, each of these also acts on every ParticleSystem below this object
    // (active ones only: an inactive system cannot play).
    /// Starts a cycle from time 0; resumes a paused system; a system that is emitting goes on.
    void Play(bool withChildren = true);
    /// Ends emission; with StopEmitting the live particles die out over their lifetime.
    void Stop(bool withChildren = true,
              ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    /// Removes every live particle; emission goes on when playing.
    void Clear(bool withChildren = true);
    /// Holds the system, particles and all, until Play.
    void Pause(bool withChildren = true);

    /// Playing and not paused: emitting, or past a non-looping cycle while particles live.
    [[nodiscard]] bool isPlaying() const { return playing_ && !paused_; }
    [[nodiscard]] bool isEmitting() const { return emitting_ && !paused_; }
    [[nodiscard]] bool isPaused() const { return paused_; }
    /// Neither playing nor paused, with no particle alive.
    [[nodiscard]] bool isStopped() const { return !playing_ && !paused_ && particleCount() == 0; }
    /// Live particles: rateOverTime × the emitting seconds within the last startLifetime, capped
    /// at maxParticles.
    [[nodiscard]] int particleCount() const;
    /// Seconds into the current cycle.
    [[nodiscard]] float time() const { return static_cast<float>(time_); }

protected:
    void EngineEnable() override;
    void EngineDisable() override;

private:
    friend class ParticleSimulation;
    /// Emission over [start, end] on this system's clock; `end` < 0 while it is still open.
    struct Span {
        double start;
        double end;
    };

    template <typename F>
    void ForHierarchy(bool withChildren, F&& act);
    void PlaySelf();
    void StopSelf(ParticleSystemStopBehavior stopBehavior);
    void ClearSelf();
    void OpenSpan();
    void CloseSpan(double at);
    void Track();
    /// Advances over `seconds` of scaled time; false once there is nothing left to simulate.
    bool Simulate(double seconds);

    ParticleMainModule main_;
    ParticleEmissionModule emission_;
    std::vector<Span> spans_;  // oldest first; spans whose particles have all died are dropped
    double clock_ = 0;         // seconds simulated since the system was made
    double time_ = 0;
    double emissionEnd_ = 0;  // on clock_, when a non-looping cycle stopped emitting
    bool playing_ = false;
    bool emitting_ = false;
    bool paused_ = false;
    bool tracked_ = false;  // in the ParticleSimulation's list
};

}  // namespace engine
