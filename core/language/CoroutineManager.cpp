/*
 * Runs routines on this component for callers that cannot host their own; Instance is set in
 * Awake, so calls through it must come later.
 */
#include "core/language/CoroutineManager.h"

namespace game {

void CoroutineManager::Awake() { Instance = this; }

void CoroutineManager::StartCoroutineFromOtherClass(engine::Routine routine) { StartCoroutine(std::move(routine)); }

engine::Coroutine CoroutineManager::StartCoroutineFromOtherClassReturn(engine::Routine routine) {
    return StartCoroutine(std::move(routine));
}

void CoroutineManager::StopCoroutineFromOtherClass(const engine::Coroutine& routine) { StopCoroutine(routine); }

}  // namespace game
