/*
 * Free functions over the App's tween manager: making a sequence creates the manager when there is
 * none, while the kill calls only look for one and return 0 without it.
 */
#include "engine/tween/TweenControl.h"

#include "engine/tween/TweenManager.h"

namespace engine::tween {

Sequence NewSequence() {
    return TweenManager::Current().CreateSequence();
}

int KillTweensOf(const Object* target, bool complete) {
    TweenManager* manager = TweenManager::Find();
    return manager ? manager->KillTweensOf(target, complete) : 0;
}

int CompleteTweensOf(const Object* target) {
    return KillTweensOf(target, true);
}

int KillTweensWithId(std::string_view id, bool complete) {
    TweenManager* manager = TweenManager::Find();
    return manager ? manager->KillTweensWithId(id, complete) : 0;
}

}  // namespace engine::tween
