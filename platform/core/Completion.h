#pragma once
// A value that arrives later, set from the main thread or any other. Wait() is a task that
// completes on the main loop: at once when the value is already there, else in the first frame
// after it arrived. Fakes hold SDK answers in one until a test releases them.

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/task/Cancellation.h"
#include "engine/task/Task.h"

namespace platform {

template <typename T>
class Completion {
public:
    Completion() : state_(std::make_shared<State>()) {}

    /// Any thread; the first value set wins.
    void Set(T value) {
        std::lock_guard lock(state_->mutex);
        if (state_->ready.load(std::memory_order_relaxed)) return;
        state_->value.emplace(std::move(value));
        state_->ready.store(true, std::memory_order_release);
    }
    [[nodiscard]] bool IsSet() const { return state_->ready.load(std::memory_order_acquire); }

    /// Main thread. Each waiter receives a copy of the value.
    [[nodiscard]] engine::Task<T> Wait(engine::CancellationToken token = {}) const { return WaitFor(state_, token); }

private:
    struct State {
        std::mutex mutex;
        std::atomic<bool> ready{false};
        std::optional<T> value;
    };

    static engine::Task<T> WaitFor(std::shared_ptr<State> state, engine::CancellationToken token) {
        if (!state->ready.load(std::memory_order_acquire)) {
            // Named, not a temporary of the co_await expression: g++ 12 destroys those twice.
            std::function<bool()> arrived = [state] { return state->ready.load(std::memory_order_acquire); };
            co_await engine::WaitUntil(std::move(arrived), token);
        }
        std::lock_guard lock(state->mutex);
        co_return *state->value;
    }

    std::shared_ptr<State> state_;
};

}  // namespace platform
