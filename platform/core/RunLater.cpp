/*
 * Starts a detached coroutine that waits on the main loop and then calls the action.
 */
#include "platform/core/RunLater.h"

#include <cmath>

#include "engine/routine/Waits.h"
#include "engine/task/Task.h"

namespace platform {
namespace {

// Parameters are taken by value because the coroutine frame must own them after RunLater has
// returned.
engine::Task<> Later(double seconds, std::function<void()> action, engine::CancellationToken token) {
    if (seconds <= 0) {
        co_await engine::Yield(token);
    } else {
        // Rounded to whole milliseconds: 0.25 s waits 250, and 0.0004 s becomes a delay of 0.
        const int milliseconds = static_cast<int>(std::llround(seconds * 1000.0));
        co_await engine::Delay(milliseconds, engine::DelayClock::Unscaled, token);
    }
    action();
}

}  // namespace

void RunLater(double seconds, std::function<void()> action, engine::CancellationToken token) {
    Later(seconds, std::move(action), std::move(token)).Forget();
}

}  // namespace platform
