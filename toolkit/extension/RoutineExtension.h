#pragma once
// Delayed actions on frame-stepped routines. A Wait form starts the routine on its host (which
// must not be null) and returns its handle, or an empty handle when it ran the action at once;
// the routine ends without the action when the host is destroyed or its object deactivated. A
// Delay form returns the routine unstarted, for a caller that runs it itself. An empty action is
// skipped wherever it would run.

#include <functional>

#include "engine/object/Behaviour.h"
#include "engine/routine/Routine.h"

namespace game::RoutineExtension {

using ActionCallback = std::function<void()>;
using Predicate = std::function<bool()>;

/// At the end of the current frame (after rendering), not in the next one.
engine::Coroutine WaitOneFrame(engine::Behaviour* host, ActionCallback action);
[[nodiscard]] engine::Routine DelayOneFrame(ActionCallback action);

/// After `numFrames` frame steps; at once inside the call for 0 or less.
engine::Coroutine WaitFrames(engine::Behaviour* host, ActionCallback action, int numFrames);
[[nodiscard]] engine::Routine DelayFrames(ActionCallback action, int numFrames);

/// After `waitDuration` seconds of scaled time (standing still at time scale 0). The Wait form
/// runs the action at once for a duration of 0 or less.
engine::Coroutine WaitToDo(engine::Behaviour* host, ActionCallback action, float waitDuration);
[[nodiscard]] engine::Routine DelayToDo(ActionCallback action, float waitDuration);

/// The same on unscaled time.
engine::Coroutine WaitToDoUnscaled(engine::Behaviour* host, ActionCallback action,
                                   float waitDuration);
[[nodiscard]] engine::Routine DelayToDoUnscaled(ActionCallback action, float waitDuration);

/// Once the predicate (not empty) holds, tested every frame from the next one on. The Wait form
/// tests it once first and runs the action at once when it already holds.
engine::Coroutine WaitToDoUntil(engine::Behaviour* host, ActionCallback action,
                                Predicate predicate);
[[nodiscard]] engine::Routine DelayToDoUntil(ActionCallback action, Predicate predicate);

}  // namespace game::RoutineExtension
