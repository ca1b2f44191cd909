#include "engine/particles/ParticleSimulation.h"

#include "engine/app/Time.h"
#include "engine/particles/ParticleSystem.h"

namespace engine {

ParticleSimulation::ParticleSimulation() {
    // The hook and this service both end with the App, so the hook never outlives `this`.
    App::Current().AddHook(FramePhase::Animate, kAnimateOrder, [this] { Advance(); });
}

ParticleSimulation& ParticleSimulation::Current() {
    return App::Current().Service<ParticleSimulation>();
}

void ParticleSimulation::Track(ParticleSystem* system) {
    active_.emplace_back(system);
}

void ParticleSimulation::Advance() {
    const double seconds = Time::deltaTime();
    std::erase_if(active_, [seconds](const Ref<ParticleSystem>& ref) {
        ParticleSystem* system = ref.get();
        if (!system) return true;
        if (system->Simulate(seconds)) return false;
        system->tracked_ = false;
        return true;
    });
}

}  // namespace engine
