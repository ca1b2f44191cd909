#pragma once
// Hands work from other threads to the main loop. An SDK callback that arrives off the main
// thread reaches game state only through Post. By default the work runs at the end of the frame
// (FramePhase::EndOfFrame) in posting order; the game points the hook at its own one-time action
// queue with SetHook.

#include <cstddef>
#include <functional>

namespace platform {

class MainThreadDispatcher {
public:
    using Hook = std::function<void(std::function<void()>)>;

    /// Any thread: hands the action to the hook, or to the default end-of-frame queue.
    static void Post(std::function<void()> action);

    /// Main thread: routes Post to another queue, which must itself accept calls from any thread.
    /// An empty hook restores the default queue. Cleared by engine::Statics.
    static void SetHook(Hook hook);

    /// Main thread: makes sure the running App drains the default queue at the end of each frame.
    /// Services does this whenever it hands out an implementation.
    static void Attach();

    /// Whether the caller runs on the main thread (the one that created the running App).
    [[nodiscard]] static bool IsMainThread();

    /// Actions waiting in the default queue.
    [[nodiscard]] static size_t PendingCount();
};

}  // namespace platform
