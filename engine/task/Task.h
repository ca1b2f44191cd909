#pragma once
// Task<T>: an asynchronous task that starts at once and resumes on the main loop. Its result or
// exception travels to whoever awaits it; Forget() logs an exception instead. A task frame
// destroyed before it completes (App teardown) also destroys the frames awaiting it.

#include <coroutine>
#include <exception>
#include <memory>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"

namespace engine {

namespace detail {

struct TaskStateBase {
    std::coroutine_handle<> continuation;  // a task frame awaiting this one
    std::exception_ptr exception;
    bool completed = false;
    bool observed = false;  // someone awaited it, or it was forgotten (its failure was logged)
    bool forgotten = false;
    ~TaskStateBase();
    void LogIfForgottenFailure();
};

template <typename T>
struct TaskState : TaskStateBase {
    std::optional<T> value;
};
template <>
struct TaskState<void> : TaskStateBase {};

template <typename T>
struct TaskPromiseBase {
    std::shared_ptr<TaskState<T>> state = std::make_shared<TaskState<T>>();
    CancellationToken boundToken;

    std::suspend_never initial_suspend() noexcept { return {}; }
    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        template <typename P>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<P> self) noexcept {
            auto state = self.promise().state;  // keep the state alive past the frame
            state->completed = true;
            auto continuation = std::exchange(state->continuation, {});
            self.destroy();
            state->LogIfForgottenFailure();
            return continuation ? continuation : std::noop_coroutine();
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void unhandled_exception() { state->exception = std::current_exception(); }
    [[nodiscard]] RoutineId ParkOwner() const { return {}; }
    [[nodiscard]] const CancellationToken* ParkToken() const {
        return boundToken.CanBeCanceled() ? &boundToken : nullptr;
    }

    ~TaskPromiseBase() {
        // Destroyed without completing: nothing will ever resume the awaiting frame.
        if (!state->completed && state->continuation) std::exchange(state->continuation, {}).destroy();
    }
};

}  // namespace detail

template <typename T = void>
class Task;

namespace detail {
template <typename T>
struct TaskPromise : TaskPromiseBase<T> {
    Task<T> get_return_object();
    template <typename U>
    void return_value(U&& value) {
        this->state->value.emplace(std::forward<U>(value));
    }
};
template <>
struct TaskPromise<void> : TaskPromiseBase<void> {
    Task<void> get_return_object();
    void return_void() {}
};
}  // namespace detail

template <typename T>
class [[nodiscard]] Task {
public:
    using promise_type = detail::TaskPromise<T>;
    using State = detail::TaskState<T>;

    Task() = default;
    explicit Task(std::shared_ptr<State> state) : state_(std::move(state)) {}

    [[nodiscard]] bool IsCompleted() const { return !state_ || state_->completed; }
    [[nodiscard]] bool IsFaulted() const { return state_ && state_->completed && state_->exception; }
    [[nodiscard]] bool IsValid() const { return static_cast<bool>(state_); }

    /// Drops interest in the result; an exception (other than cancellation) is logged.
    void Forget() {
        if (!state_) return;
        state_->forgotten = true;
        state_->observed = true;
        if (state_->completed) state_->LogIfForgottenFailure();
    }

    /// The result of a completed task; rethrows its exception.
    decltype(auto) GetResult() const {
        state_->observed = true;
        if (state_->exception) std::rethrow_exception(state_->exception);
        if constexpr (!std::is_void_v<T>) return *state_->value;
    }

    struct Awaiter {
        std::shared_ptr<State> state;
        std::optional<detail::SchedulerAwaiter> poll;  // used when a routine awaits a task
        CancellationToken bound;                       // the awaiting task's owner
        bool await_ready() const noexcept { return !state || state->completed; }
        template <typename P>
        bool await_suspend(std::coroutine_handle<P> frame) {
            if constexpr (std::is_same_v<P, Routine::promise_type>) {
                // Routines are stoppable, so they poll instead of becoming a continuation.
                auto s = state;
                poll.emplace(WaitSpec{WaitSpec::Kind::Until, 0, [s] { return s->completed; }});
                poll->await_suspend(frame);
                return true;
            } else {
                if (state->continuation) throw std::logic_error("a task can be awaited by one task only");
                bound = frame.promise().boundToken;
                state->continuation = frame;
                return true;
            }
        }
        decltype(auto) await_resume() {
            if (poll) poll->await_resume();
            // The awaited task ended after the awaiting one's owner died: go no further.
            if (bound.IsCancellationRequested()) throw OperationCanceledError();
            if (!state) {
                if constexpr (std::is_void_v<T>) return;
                else throw std::logic_error("awaited an empty task");
            }
            state->observed = true;
            if (state->exception) std::rethrow_exception(state->exception);
            if constexpr (!std::is_void_v<T>) return std::move(*state->value);
        }
    };
    Awaiter operator co_await() const { return Awaiter{state_, std::nullopt, {}}; }

private:
    std::shared_ptr<State> state_;
};

template <typename T>
Task<T> detail::TaskPromise<T>::get_return_object() {
    return Task<T>(this->state);
}
inline Task<void> detail::TaskPromise<void>::get_return_object() { return Task<void>(this->state); }

/// A completed Task<void>.
Task<> CompletedTask();

/// A task that has already completed with a value.
template <typename T>
Task<T> FromResult(T value) {
    auto state = std::make_shared<detail::TaskState<T>>();
    state->completed = true;
    state->value.emplace(std::move(value));
    return Task<T>(std::move(state));
}

/// Inside a task: binds its later waits to an owner, so that once the owner is destroyed the
/// task's next wait throws OperationCanceledError instead of resuming on a dead object.
struct BindTo {
    explicit BindTo(Object* owner) : token(CancellationToken::BoundTo(owner)) {}
    explicit BindTo(CancellationToken t) : token(std::move(t)) {}
    CancellationToken token;
    bool await_ready() const noexcept { return false; }
    template <typename T>
    bool await_suspend(std::coroutine_handle<detail::TaskPromise<T>> frame) noexcept {
        frame.promise().boundToken = token;
        return false;
    }
    void await_resume() const noexcept {}
};

/// Completes when every task has completed; rethrows the first exception in list order.
Task<> WhenAll(std::vector<Task<>> tasks);

}  // namespace engine
