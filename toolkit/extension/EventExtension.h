#pragma once
// Listeners registered once however often they are added.

#include "engine/core/Delegate.h"

namespace game::EventExtension {

/// Removes an equal listener added in code, then adds `call`: repeated calls leave it once.
template <typename... Args>
void AddListenerOnce(engine::AuthoredEvent<Args...>& event, const engine::Action<Args...>& call) {
    event.RemoveListener(call);
    event.AddListener(call);
}

}  // namespace game::EventExtension
