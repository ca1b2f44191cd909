#pragma once
#include <functional>

#include "engine/task/Cancellation.h"

namespace platform {

/// Main thread: runs `action` on the main loop after `seconds` of unscaled time (0: in the next
/// frame), unless the token is cancelled first. An exception that escapes it is logged.
void RunLater(double seconds, std::function<void()> action, engine::CancellationToken token);

}  // namespace platform
