#include "engine/animation/AnimatorSystem.h"

#include "engine/animation/Animation.h"
#include "engine/animation/Animator.h"
#include "engine/app/Time.h"

namespace engine {

/// Steps every tracked player that is active and enabled; the others leave the list. Players
/// added by a step wait for the next pass.
template <typename T, typename StepFn>
void AnimatorSystem::StepAll(std::vector<Ref<T>>& players, StepFn step) {
    const size_t count = players.size();
    for (size_t i = 0; i < count; ++i) {
        T* player = players[i].get();
        if (!player) continue;
        if (!player->isActiveAndEnabled()) {
            player->tracked_ = false;
            players[i].Reset();
            continue;
        }
        step(*player);
    }
    std::erase_if(players, [](const Ref<T>& ref) { return ref == nullptr; });
}

AnimatorSystem::AnimatorSystem() {
    // The hook and this service both end with the App, so the hook never outlives `this`.
    App::Current().AddHook(FramePhase::Animate, kAnimateOrder, [this] { Advance(); });
}

AnimatorSystem& AnimatorSystem::Current() {
    return App::Current().Service<AnimatorSystem>();
}

void AnimatorSystem::Track(Animator* animator) {
    animators_.emplace_back(animator);
}
void AnimatorSystem::Track(Animation* animation) {
    animations_.emplace_back(animation);
}

void AnimatorSystem::Advance() {
    const double seconds = Time::deltaTime();
    StepAll(animators_, [seconds](Animator& animator) { animator.Evaluate(seconds); });
    StepAll(animations_, [seconds](Animation& animation) { animation.Advance(seconds); });
}

}  // namespace engine
