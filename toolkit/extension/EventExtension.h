#pragma once
// Listeners registered once however often they are added.

#include <utility>

#include "engine/core/Delegate.h"

namespace game::EventExtension {

/// Removes an equal listener added in code, then adds `call`: repeated calls leave it once.
template <typename... Args>
void AddListenerOnce(engine::AuthoredEvent<Args...>& event, const engine::Action<Args...>& call) {
    event.RemoveListener(call);
    event.AddListener(call);
}

namespace detail {
/// Invokes the event only when someone listens (the relays' and hooks' rule).
template <typename... Args, typename... Given>
void RaiseIfHeard(const engine::AuthoredEvent<Args...>& event, Given&&... args) {
    if (event.GetPersistentEventCount() + event.GetRuntimeListenerCount() > 0)
        event.Invoke(std::forward<Given>(args)...);
}
}  // namespace detail

}  // namespace game::EventExtension
