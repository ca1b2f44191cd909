/*
 * Actions posted from any thread go straight to an installed hook or wait in one mutex-guarded
 * queue, which the running App empties at the end of a frame. All functions here share the Shared
 * struct behind State(), and its mutex covers every access. The default queue moves only once
 * Attach has made the App service that registers Drain.
 */
#include "platform/core/MainThreadDispatcher.h"

#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <utility>

#include "engine/app/App.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"

namespace platform {
namespace {

struct Shared {
    std::mutex mutex;
    std::deque<std::function<void()>> queue;
    MainThreadDispatcher::Hook hook;
    std::thread::id mainThread = std::this_thread::get_id();
};

// Built on the first call, so static initialisers can use it in any order; mainThread is that
// first caller until the reset below sets it again.
Shared& State() {
    static Shared shared;
    return shared;
}

// A new App starts with an empty queue and the default hook, on the thread that made it.
const bool registered = [] {
    engine::Statics::Register([] {
        Shared& s = State();
        std::lock_guard lock(s.mutex);
        s.queue.clear();
        s.hook = nullptr;
        s.mainThread = std::this_thread::get_id();
    });
    return true;
}();

void Drain() {
    std::deque<std::function<void()>> batch;
    {
        Shared& s = State();
        std::lock_guard lock(s.mutex);
        // Taking the batch under the lock and running it outside lets an action call Post without
        // deadlocking on the mutex.
        batch.swap(s.queue);
    }
    // Actions posted while these run wait for the next frame.
    for (auto& action : batch) {
        // Caught one by one, so a throwing action does not cost the rest of the batch their run.
        try {
            action();
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("main-thread action failed: ") + e.what());
        } catch (...) {
            engine::Log::Error("main-thread action failed with an unknown exception");
        }
    }
}

class DefaultQueueDrain : public engine::AppService {
public:
    DefaultQueueDrain() { engine::App::Current().AddHook(engine::FramePhase::EndOfFrame, kOrder, Drain); }

private:
    static constexpr int kOrder = 1000;  // after the engine's own end-of-frame work
};

}  // namespace

void MainThreadDispatcher::Post(std::function<void()> action) {
    (void)registered;
    // Calling an empty std::function throws, so one is dropped here, before it can reach the queue
    // or a hook.
    if (!action) return;
    Hook hook;
    {
        Shared& s = State();
        std::lock_guard lock(s.mutex);
        if (!s.hook) {
            s.queue.push_back(std::move(action));
            return;
        }
        // Copied so that it runs with the mutex released: the hook may call Post or SetHook
        // itself, and a SetHook meanwhile cannot destroy it in mid-call.
        hook = s.hook;
    }
    hook(std::move(action));
}

void MainThreadDispatcher::SetHook(Hook hook) {
    Shared& s = State();
    std::lock_guard lock(s.mutex);
    // Actions already in the default queue stay there for Drain; only later posts go to the new
    // hook.
    s.hook = std::move(hook);
}

void MainThreadDispatcher::Attach() {
    if (auto* app = engine::App::TryCurrent()) app->Service<DefaultQueueDrain>();
}

bool MainThreadDispatcher::IsMainThread() {
    Shared& s = State();
    std::lock_guard lock(s.mutex);
    return std::this_thread::get_id() == s.mainThread;
}

size_t MainThreadDispatcher::PendingCount() {
    Shared& s = State();
    std::lock_guard lock(s.mutex);
    return s.queue.size();
}

}  // namespace platform
