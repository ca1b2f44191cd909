#pragma once
// Routine: a frame-stepped coroutine run on a host behaviour (StartCoroutine). Its first segment
// runs inside the start call. It ends when it returns, when it is stopped, or when its host's
// object is deactivated or destroyed. Awaiting another Routine runs it as part of this one.

#include <coroutine>
#include <cstddef>
#include <exception>
#include <utility>

#include "engine/routine/FramePool.h"
#include "engine/routine/Scheduler.h"
#include "engine/routine/Waits.h"

namespace engine {

class Routine;

/// The handle of a started routine; awaitable (resumes when it has ended) and stoppable.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(RoutineId id) : id_(id) {}
    [[nodiscard]] bool IsRunning() const;
    explicit operator bool() const { return id_.slot != 0; }
    [[nodiscard]] RoutineId id() const { return id_; }
    friend bool operator==(const Coroutine&, const Coroutine&) = default;

    auto operator co_await() const {
        RoutineId id = id_;
        return Until([id] { return !Scheduler::Current().IsLive(id); });
    }

private:
    RoutineId id_;
};

class Routine {
public:
    struct promise_type {
        RoutineId owner;
        std::coroutine_handle<> parent;  // set while a parent routine awaits this one
        bool failed = false;
        bool outermost = false;

        // Frames come and go by the thousand a frame: they reuse each other's blocks.
        static void* operator new(std::size_t bytes) { return detail::AllocateFrame(bytes); }
        static void operator delete(void* frame, std::size_t bytes) noexcept { detail::FreeFrame(frame, bytes); }
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() const noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept;
            void await_resume() const noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        [[nodiscard]] RoutineId ParkOwner() const { return owner; }
        [[nodiscard]] const CancellationToken* ParkToken() const { return nullptr; }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            if (handle_) handle_.destroy();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    ~Routine() {
        if (handle_) handle_.destroy();
    }

    explicit operator bool() const { return static_cast<bool>(handle_); }
    /// Gives up ownership of the frame (the scheduler takes it).
    Handle Release() { return std::exchange(handle_, {}); }

    /// Awaiting a routine runs it as a nested part of the awaiting one; it shares its fate.
    struct ChildAwaiter;
    ChildAwaiter operator co_await() &&;

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

struct Routine::ChildAwaiter {
    Routine child;
    bool await_ready() const noexcept { return !child.handle_ || child.handle_.done(); }
    bool await_suspend(Handle parent);
    void await_resume() const noexcept {}
};

inline Routine::ChildAwaiter Routine::operator co_await() && { return ChildAwaiter{std::move(*this)}; }

/// Starts a routine on a host object; used by Behaviour::StartCoroutine and plain-class hosts.
Coroutine StartRoutine(Object* host, Routine routine);

}  // namespace engine
