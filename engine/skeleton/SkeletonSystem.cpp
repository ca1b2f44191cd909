#include "engine/skeleton/SkeletonSystem.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "engine/object/Behaviour.h"

namespace engine {

SkeletonSystem::SkeletonSystem() {
    // The App drops its hooks before its services, so this one never outlives the system.
    App::Current().AddHook(FramePhase::Animate, kAnimateOrder, [this] { AdvanceAll(); });
}

SkeletonSystem& SkeletonSystem::Current() {
    return App::Current().Service<SkeletonSystem>();
}

void SkeletonSystem::Add(Behaviour* owner, SkeletonDriven* driven) {
    entries_.push_back({Ref<Behaviour>(owner), driven});
}

void SkeletonSystem::Remove(const SkeletonDriven* driven) {
    for (Entry& entry : entries_)
        if (entry.driven == driven) entry.driven = nullptr;
    if (!advancing_) std::erase_if(entries_, [](const Entry& entry) { return !entry.driven; });
}

void SkeletonSystem::AdvanceAll() {
    const float deltaTime = Time::deltaTime();
    advancing_ = true;
    const size_t count = entries_.size();  // components added by listeners start next frame
    for (size_t i = 0; i < count; ++i) {
        const Entry entry = entries_[i];  // a listener may add components and move the list
        Behaviour* owner = entry.owner.get();
        if (!entry.driven || !owner || !owner->isActiveAndEnabled()) continue;
        try {
            entry.driven->AdvanceSkeleton(deltaTime);
        } catch (const std::exception& e) {
            Log::Error((entry.owner ? entry.owner->name() : std::string("<destroyed>")) + ": " +
                       e.what());
        }
    }
    advancing_ = false;
    std::erase_if(entries_, [](const Entry& entry) { return !entry.driven || !entry.owner; });
}

}  // namespace engine
