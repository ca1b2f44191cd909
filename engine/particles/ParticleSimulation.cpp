#include "engine/particles/ParticleSimulation.h"

#include "engine/app/Time.h"
#include "engine/object/GameObject.h"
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
    finished_.clear();
    std::erase_if(active_, [this, seconds](const Ref<ParticleSystem>& ref) {
        ParticleSystem* system = ref.get();
        if (!system) return true;
        if (system->Simulate(seconds)) return false;
        system->tracked_ = false;
        if (system->main().stopAction != ParticleSystemStopAction::None) finished_.push_back(ref);
        return true;
    });
    // After the sweep: deactivating a system's object reaches back into this list.
    for (const Ref<ParticleSystem>& ref : finished_) {
        ParticleSystem* system = ref.get();
        if (!system || system->isPlaying()) continue;
        if (system->main().stopAction == ParticleSystemStopAction::Destroy)
            Object::Destroy(system->gameObject());
        else
            system->gameObject()->SetActive(false);
    }
}

}  // namespace engine
