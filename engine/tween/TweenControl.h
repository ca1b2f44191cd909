#pragma once
// Sequences, and ending tweens by target or id. Only tweens that are not inside a sequence are
// found; a sequence is found by its own target or id.

#include <string_view>

#include "engine/tween/Tween.h"

namespace engine {
class Object;
}

namespace engine::tween {

/// An empty sequence, playing; fill it with Append, Join, Insert, intervals and callbacks.
Sequence NewSequence();

/// Ends every tween whose target is `target`, where it stands or (complete) at its end with
/// OnComplete; returns how many. Tweens made meanwhile by their callbacks are left running.
int KillTweensOf(const Object* target, bool complete = false);
/// KillTweensOf(target, true).
int CompleteTweensOf(const Object* target);
int KillTweensWithId(std::string_view id, bool complete = false);

}  // namespace engine::tween
