/*
 * Holds the task code that needs no template: failure logging, which drops cancellations, and the
 * coroutine that joins a list of tasks.
 */
#include "engine/task/Task.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace detail {

namespace {
void LogFailure(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const OperationCanceledError&) {
        // Cancellation is an outcome, not a failure.
    } catch (const std::exception& e) {
        Log::Error(std::string("task failed: ") + e.what());
    } catch (...) {
        Log::Error("task failed with an unknown exception");
    }
}
}  // namespace

TaskStateBase::~TaskStateBase() {
    // Forget marks the state observed, so a forgotten failure is not logged again here.
    if (exception && !observed) LogFailure(exception);
}

void TaskStateBase::LogIfForgottenFailure() {
    if (!forgotten || !exception || !completed) return;
    LogFailure(exception);
    exception = nullptr;  // logged once
}

}  // namespace detail

Task<> CompletedTask() { co_return; }

Task<> WhenAll(std::vector<Task<>> tasks) {
    std::exception_ptr first;
    for (auto& task : tasks) {
        try {
            // Tasks are already running, so awaiting them in turn costs no parallelism. Catching
            // inside the loop lets the later ones finish before the first failure is rethrown.
            co_await task;
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

}  // namespace engine
