/*
 * Each delay is a coroutine that waits and then invokes its event lists. A group starts one per
 * element, so the elements run side by side.
 */
#include "foundation/scene/OrvDelayedActions.h"

#include "foundation/extensions/OrvCollectionExtensions.h"
#include "foundation/scene/WaitForSecondCache.h"

namespace game {

engine::Routine OrvDelayedAction::Run() {
    if (delay > 0) co_await WaitForSecondCache::Get(delay);
    action.Invoke();
}

void OrvDelayedActionGroup::Play() {
    // Passes an index, not a reference, because the vector may be reallocated while a routine
    // waits.
    for (size_t i = 0; i < delayedActions.size(); ++i) StartCoroutine(Run(i));
}

engine::Routine OrvDelayedActionGroup::Run(size_t index) {
    co_await WaitForSecondCache::Get(delayedActions[index].delay);
    // Read after the wait, so lists changed meanwhile are the ones invoked.
    if (index >= delayedActions.size()) co_return;
    for (const auto& list : delayedActions[index].actions) list.Invoke();
}

void OrvRandomAction::Play() {
    if (actions.empty()) return;
    OrvExtensionMethods::GetRandomElement(actions).Invoke();
}

}  // namespace game
