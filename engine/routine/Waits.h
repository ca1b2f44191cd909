#pragma once
// What routines and tasks can wait for. Each wait works in both, through the scheduler.

#include <coroutine>
#include <functional>
#include <utility>

#include "engine/app/Time.h"
#include "engine/core/Errors.h"
#include "engine/routine/Scheduler.h"

namespace engine {

/// A promise that the scheduler can park: routines report their chain, tasks their token (which
/// lives in the promise; null when it cannot be cancelled).
template <typename P>
concept ParkablePromise = requires(const P& p) {
    { p.ParkOwner() } -> std::same_as<RoutineId>;
    { p.ParkToken() } -> std::same_as<const CancellationToken*>;
};

namespace detail {
/// A wait without a condition or a token of its own: it holds its length only, which keeps the
/// frames of routines that wait on it small. Awaited again (or by several routines) it waits
/// anew, as a fresh one would.
template <WaitSpec::Kind K>
class PlainWait {
public:
    explicit PlainWait(float seconds = 0) : seconds_(seconds) {}
    bool await_ready() const noexcept { return false; }
    // Not inlined: clang 14 fails to split some coroutines into which it is.
    template <ParkablePromise P>
    [[gnu::noinline]] void await_suspend(std::coroutine_handle<P> frame) const {
        Scheduler::Current().Park(frame, frame.promise().ParkOwner(), K, seconds_, frame.promise().ParkToken());
    }
    void await_resume() const {
        if (Scheduler::TakeCanceled()) throw OperationCanceledError();
    }
    [[nodiscard]] float seconds() const { return seconds_; }

private:
    float seconds_;
};

/// A wait handed to the scheduler; resumes with OperationCanceledError when its token fires.
/// Awaited again (or by several routines) it waits anew, as a fresh one would.
class SchedulerAwaiter {
public:
    explicit SchedulerAwaiter(WaitSpec spec, CancellationToken token = {})
        : spec_(std::move(spec)), token_(std::move(token)) {}
    template <WaitSpec::Kind K>
    SchedulerAwaiter(PlainWait<K> wait)  // NOLINT: any plain wait can be kept as a wait
        : spec_{K, wait.seconds()} {}
    bool await_ready() const noexcept { return false; }
    template <ParkablePromise P>
    void await_suspend(std::coroutine_handle<P> frame) {
        const CancellationToken* token = token_.CanBeCanceled() ? &token_ : frame.promise().ParkToken();
        Scheduler::Current().Park(frame, frame.promise().ParkOwner(), spec_, token);
    }
    void await_resume() const {
        if (Scheduler::TakeCanceled()) throw OperationCanceledError();
    }

private:
    WaitSpec spec_;
    CancellationToken token_;
};
}  // namespace detail

/// Resumes after the Update step of the next frame.
inline detail::PlainWait<WaitSpec::Kind::NextFrame> NextFrame() {
    return detail::PlainWait<WaitSpec::Kind::NextFrame>();
}
/// Resumes at the end of this frame (at the end of the next one when already there).
inline detail::PlainWait<WaitSpec::Kind::EndOfFrame> EndOfFrame() {
    return detail::PlainWait<WaitSpec::Kind::EndOfFrame>();
}
/// Resumes after the next fixed step.
inline detail::PlainWait<WaitSpec::Kind::FixedStep> FixedStep() {
    return detail::PlainWait<WaitSpec::Kind::FixedStep>();
}
/// Scaled seconds from when it is awaited: stands still while the time scale is 0.
inline detail::PlainWait<WaitSpec::Kind::ScaledTime> Seconds(float seconds) {
    return detail::PlainWait<WaitSpec::Kind::ScaledTime>(seconds);
}
/// Unscaled seconds: runs on whatever the time scale is.
inline detail::PlainWait<WaitSpec::Kind::RealTime> RealSeconds(float seconds) {
    return detail::PlainWait<WaitSpec::Kind::RealTime>(seconds);
}
/// Resumes at the first frame (from the next one on) at which the condition holds.
inline detail::SchedulerAwaiter Until(std::function<bool()> condition) {
    return detail::SchedulerAwaiter({WaitSpec::Kind::Until, 0, std::move(condition)});
}
/// Resumes at the first frame (from the next one on) at which the condition no longer holds.
inline detail::SchedulerAwaiter While(std::function<bool()> condition) {
    return detail::SchedulerAwaiter({WaitSpec::Kind::While, 0, std::move(condition)});
}

enum class DelayClock { Scaled, Unscaled };

/// A task's delay in milliseconds on the chosen clock.
inline detail::SchedulerAwaiter Delay(int milliseconds, DelayClock clock = DelayClock::Scaled,
                                      CancellationToken token = {}) {
    const auto kind = clock == DelayClock::Scaled ? WaitSpec::Kind::ScaledTime : WaitSpec::Kind::RealTime;
    return detail::SchedulerAwaiter({kind, milliseconds / 1000.0}, std::move(token));
}
/// A task's wait for the next frame.
inline detail::SchedulerAwaiter Yield(CancellationToken token = {}) {
    return detail::SchedulerAwaiter({WaitSpec::Kind::NextFrame}, std::move(token));
}
/// A task's wait for a condition, tested once per frame from the next frame on.
inline detail::SchedulerAwaiter WaitUntil(std::function<bool()> condition, CancellationToken token = {}) {
    return detail::SchedulerAwaiter({WaitSpec::Kind::Until, 0, std::move(condition)}, std::move(token));
}

}  // namespace engine
