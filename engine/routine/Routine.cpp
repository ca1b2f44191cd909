#include "engine/routine/Routine.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

bool Coroutine::IsRunning() const { return id_.slot && Scheduler::Current().IsLive(id_); }

Coroutine StartRoutine(Object* host, Routine routine) {
    if (!routine) return {};
    auto frame = routine.Release();
    auto& scheduler = Scheduler::Current();
    const RoutineId id = scheduler.CreateRecord(host, frame);
    frame.promise().owner = id;
    frame.promise().outermost = true;
    scheduler.ResumeStarted(frame);
    return Coroutine(id);
}

std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> self) noexcept {
    promise_type& p = self.promise();
    if (p.failed) {
        // The whole chain ends with a failing segment; its frames are destroyed by Stop.
        Scheduler::Current().Stop(p.owner);
        return std::noop_coroutine();
    }
    // The awaiting routine goes on in the same step, unless the chain was stopped meanwhile.
    if (p.parent) return Scheduler::Current().IsLive(p.owner) ? p.parent : std::noop_coroutine();
    if (p.outermost) {
        auto& scheduler = Scheduler::Current();
        // A chain stopped while running belongs to the scheduler's graveyard; otherwise the
        // finished outermost frame releases its record and destroys itself.
        if (scheduler.Finish(p.owner)) self.destroy();
    }
    // A nested child that finished inside its first segment stays suspended; the awaiter in its
    // parent sees it done and destroys it.
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    failed = true;
    std::string host = "routine";
    if (Object* h = Scheduler::Current().HostOf(owner)) host = h->name();
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error(host + ": " + e.what());
    } catch (...) {
        Log::Error(host + ": unknown exception in a routine");
    }
}

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
    auto& cp = child.handle_.promise();
    cp.owner = parent.promise().owner;
    Scheduler::Current().Resume(child.handle_, cp.owner);
    // Finished at once: go on, or stay when it failed or stopped the chain.
    if (child.handle_.done()) return cp.failed || !Scheduler::Current().IsLive(cp.owner);
    cp.parent = parent;
    return true;
}

}  // namespace engine
