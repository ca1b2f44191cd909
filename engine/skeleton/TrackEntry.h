#pragma once
// One animation played on one track of an AnimationState. Entries are owned by their state: a
// pointer stays valid until the Update after the entry's Dispose (or until the state dies).
// `co_await *entry` from a routine or task resumes once the entry has completed (its first loop
// for a looping one) or has ended, been cleared or been disposed, and yields whether it
// completed; it is safe even when the state and its entries are gone by then.

#include <coroutine>
#include <limits>
#include <memory>

#include "engine/core/Delegate.h"
#include "engine/routine/Waits.h"
#include "engine/skeleton/SkeletonData.h"

namespace engine::skeleton {

namespace detail {
/// Shared between an entry and its awaiters, so an awaiter never reads a freed entry.
struct TrackEntryToken {
    bool completed = false;
    bool ended = false;  ///< ended, cleared, disposed, or its state destroyed
    [[nodiscard]] bool done() const { return completed || ended; }
};
}  // namespace detail

class TrackEntry {
public:
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    [[nodiscard]] const Animation& animation() const { return *animation_; }
    [[nodiscard]] int trackIndex() const { return trackIndex_; }

    bool loop = false;
    /// Queued behind another entry: that entry's trackTime (seconds) at which this one starts.
    /// Added to an empty track: seconds of state time before it starts.
    float delay = 0;
    /// Seconds this entry has played, scaled by its own and its state's time scale.
    float trackTime = 0;
    /// trackTime at which the entry ends and leaves its track when nothing is queued behind it.
    float trackEnd = std::numeric_limits<float>::max();
    /// Multiplies this entry's advance; 0 holds it.
    float timeScale = 1;
    /// Seconds of state time over which this entry blends in over the one it replaced.
    float mixDuration = 0;
    /// Seconds of state time blended in so far.
    float mixTime = 0;

    /// Seconds into the animation: wrapped for a looping entry, held at the end otherwise.
    [[nodiscard]] float animationTime() const;
    /// True once trackTime has reached the animation's duration.
    [[nodiscard]] bool isComplete() const { return trackTime >= animation_->duration; }
    /// The entry queued behind this one, or null.
    [[nodiscard]] TrackEntry* next() const { return next_.get(); }
    /// The entry this one is blending in over, or null.
    [[nodiscard]] TrackEntry* mixingFrom() const { return mixingFrom_.get(); }

    // Listeners run after the state's update or call that caused them, entry listeners before
    // the state's. A listener may set, add and clear animations.
    MulticastAction<TrackEntry*> Start;  ///< became the track's entry
    MulticastAction<TrackEntry*>
        Interrupt;                     ///< another entry took its place (it may still mix out)
    MulticastAction<TrackEntry*> End;  ///< no longer the track's entry, or removed from its queue
    MulticastAction<TrackEntry*> Dispose;   ///< forgotten by the state; drop every pointer to it
    MulticastAction<TrackEntry*> Complete;  ///< reached the end of the animation (every loop)
    MulticastAction<TrackEntry*, const TimedEvent&>
        Event;  ///< the event is the data's; do not keep it

    struct Awaiter {
        std::shared_ptr<const detail::TrackEntryToken> token;
        engine::detail::SchedulerAwaiter wait;
        bool suspended = false;
        bool await_ready() const noexcept { return token->done(); }
        template <typename P>
        void await_suspend(std::coroutine_handle<P> frame) {
            suspended = true;
            wait.await_suspend(frame);
        }
        /// True when the entry completed, false when it ended or went away first.
        bool await_resume() const {
            if (suspended) wait.await_resume();
            return token->completed;
        }
    };
    Awaiter operator co_await() const;

private:
    friend class AnimationState;
    TrackEntry(const Animation& animation, int trackIndex, bool loop);

    const Animation* animation_;
    int trackIndex_;
    std::unique_ptr<TrackEntry> next_;
    std::unique_ptr<TrackEntry> mixingFrom_;
    float pendingDelay_ = 0;  // what is left of `delay` for an entry set on an empty track
    bool updated_ = false;    // its first update also passes the events at time 0
    std::shared_ptr<detail::TrackEntryToken> token_;
};

}  // namespace engine::skeleton
