#pragma once
// What the two ad services share: how a full-screen ad holds the game, and wiring a component's
// handlers to an SDK's events.

#include "engine/app/Time.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Delegate.h"

namespace game::ads {

/// While a full-screen ad is on screen the game stands still: time scale 0 and audio paused.
inline void HoldGame(bool hold) {
    engine::Time::SetTimeScale(hold ? 0.0f : 1.0f);
    engine::AudioListener::pause = hold;
}

/// Adds the member function of `self` to the event, or removes it.
template <typename... A, typename T, typename M>
void Wire(engine::MulticastAction<A...>& event, T* self, M method, bool add) {
    const engine::Action<A...> action = engine::Action<A...>::Bind(self, method);
    if (add) event += action;
    else event -= action;
}

}  // namespace game::ads
