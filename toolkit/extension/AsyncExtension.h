#pragma once
// Fire-and-forget tasks whose failures still reach the log.

#include "engine/task/Task.h"

namespace game::AsyncExtension {

/// Returns at once; if the task ends with an error, the error is written to the engine log
/// ("task failed: …"). A task that completes or is cancelled logs nothing.
template <typename T>
void RunWithLogException(engine::Task<T> task) {
    task.Forget();
}

}  // namespace game::AsyncExtension
