#pragma once
// Advances every particle system that is playing or has live particles, in FramePhase::Animate
// on scaled time.

#include <vector>

#include "engine/app/App.h"
#include "engine/object/Ref.h"

namespace engine {

class ParticleSystem;

class ParticleSimulation : public AppService {
public:
    /// After the animators (10), before the audio (40).
    static constexpr int kAnimateOrder = 30;

    ParticleSimulation();

    /// The running App's particle simulation.
    [[nodiscard]] static ParticleSimulation& Current();

private:
    friend class ParticleSystem;
    void Track(ParticleSystem* system);
    void Advance();

    std::vector<Ref<ParticleSystem>> active_;  // idle and destroyed systems leave after a step
    std::vector<Ref<ParticleSystem>> finished_;  // scratch: played out this step, with a stop action
};

}  // namespace engine
