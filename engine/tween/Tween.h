#pragma once
// Tweens: values animated over time by the TweenManager, in the Animate phase of every frame, on
// scaled time (Time::deltaTime) or, after SetUpdate(true), on unscaled time.
//
// Style: tweens are made by free functions in engine::tween, named by what they animate:
//     tween::Move(transform, end, seconds), tween::Scale(...), tween::To(getter, setter, end,
//     seconds), tween::NewSequence(), and the shortcuts of other components beside them.
// Each returns a Tween, a small handle (slot and generation, like Ref) whose chainable setters
// return the handle again:
//     tween::Scale(icon, 1.5f, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete(done);
// Once its tween has ended (completed or killed) a handle is inert: queries answer "not active"
// and every other call does nothing. A tween counts its time from the frame in which it is made,
// reads its start value when its delay has passed, lands exactly on its end value in the first
// frame at which its duration has passed, and then ends by itself.
//
// Callbacks run on the main thread inside the tween update; they may create, kill or complete
// any tween, their own included. An exception escaping a callback is logged and the tween goes
// on. A tween inside a sequence belongs to the sequence: its clock and controls are the
// sequence's, and controlling it through its own handle is an error (std::logic_error).

#include <coroutine>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/math/AnimationCurve.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/routine/Waits.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

class Object;
class TweenManager;

namespace detail {
/// How a tween ended, shared with whoever awaits it.
struct TweenOutcome {
    bool ended = false;
    bool completed = false;
};
}  // namespace detail

/// What `co_await tween` waits with, in a routine or a task: resumes in the first frame after the
/// tween has ended, with true when it completed and false when it was killed (its target died,
/// Kill, KillTweensOf). A handle that has already ended resumes at once with its outcome while
/// the manager still remembers it (until its slot is reused), else with false.
class TweenAwaiter {
public:
    TweenAwaiter(std::shared_ptr<detail::TweenOutcome> outcome, bool endedCompleted);
    [[nodiscard]] bool await_ready() const noexcept { return !outcome_ || outcome_->ended; }
    template <typename P>
    void await_suspend(std::coroutine_handle<P> frame) {
        wait_.await_suspend(frame);
    }
    bool await_resume();

private:
    std::shared_ptr<detail::TweenOutcome> outcome_;
    bool endedCompleted_;
    detail::SchedulerAwaiter wait_;
};

class Tween {
public:
    /// An inert handle.
    Tween() = default;

    /// Not yet completed nor killed.
    [[nodiscard]] bool IsActive() const;
    /// Active and not paused (inside a sequence: the sequence's state).
    [[nodiscard]] bool IsPlaying() const;
    /// Seconds played after the delay: over all loops, or within the current loop.
    [[nodiscard]] float Elapsed(bool includeLoops = true) const;
    /// Seconds of all loops (infinity when endless), or of one; 0 for an inert handle.
    [[nodiscard]] float Duration(bool includeLoops = true) const;

    /// Seconds before it starts; it reads its start value then.
    Tween SetDelay(float seconds) const;
    Tween SetEase(Ease ease) const;
    /// The curve maps the share of time (0..1) to the share of the way.
    Tween SetEase(const AnimationCurve& curve) const;
    /// Loops in all: -1 endless, 0 counts as 1.
    Tween SetLoops(int32_t count, LoopType type = LoopType::Restart) const;
    /// The end value (and a From value) are offsets from the start value.
    Tween SetRelative(bool relative = true) const;
    /// true: unscaled time, so it runs at time scale 0; false (the default): scaled time.
    Tween SetUpdate(bool unscaled) const;
    Tween SetId(std::string id) const;
    /// The object it belongs to: found by KillTweensOf, and killed when the object is destroyed.
    /// The component shortcuts set their component; nullptr clears it.
    Tween SetTarget(Object* target) const;
    /// Starts from this value instead of the present one. The value must match what the tween
    /// animates (a float for one axis or a float value, Vector3 for moves, scales and Euler
    /// rotations, ...), else std::logic_error.
    Tween From(float value) const;
    Tween From(Vector2 value) const;
    Tween From(Vector3 value) const;
    Tween From(Color value) const;

    /// Once, when it starts after its delay.
    Tween OnStart(Action<> callback) const;
    /// Every time it shows a new value.
    Tween OnUpdate(Action<> callback) const;
    /// At the end of every loop.
    Tween OnStepComplete(Action<> callback) const;
    /// Once, when it completes (never when it is killed).
    Tween OnComplete(Action<> callback) const;
    /// Once, when it ends for any reason, after OnComplete.
    Tween OnKill(Action<> callback) const;

    /// Ends it where it stands (complete: at its end, running OnComplete first).
    void Kill(bool complete = false) const;
    /// Jumps to its end (an endless one: the end of its current loop), runs the callbacks due on
    /// the way, OnComplete and OnKill, and ends it.
    void Complete() const;
    void Pause() const;
    void Play() const;
    /// Back to its start value, delay included, and playing; from its own OnComplete it plays
    /// again instead of ending.
    void Restart() const;

    [[nodiscard]] TweenAwaiter operator co_await() const;

    friend bool operator==(const Tween&, const Tween&) = default;

protected:
    friend class TweenManager;
    Tween(uint32_t slot, uint32_t generation) : slot_(slot), generation_(generation) {}
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;  ///< 0 is never given to a tween
};

/// A tween made of steps: Append opens a step at the sequence's end, Join adds to the last
/// step, Insert opens a step at a given time. The members of a step run in parallel; the
/// sequence loops, eases (linear by default) and is controlled as a whole, and owns its members.
/// Building methods throw std::logic_error for an inert or nested sequence, and for a member
/// that is inert, already started, already in a sequence or the sequence itself.
class Sequence : public Tween {
public:
    /// An inert handle; tween::NewSequence() makes a sequence.
    Sequence() = default;

    /// At the end of the sequence.
    Sequence Append(Tween tween) const;
    /// At the start of the last thing added (tween, interval or callback).
    Sequence Join(Tween tween) const;
    /// At `atSeconds` from the sequence's start.
    Sequence Insert(float atSeconds, Tween tween) const;
    Sequence AppendInterval(float seconds) const;
    /// Moves everything already added later by `seconds`.
    Sequence PrependInterval(float seconds) const;
    /// Runs when the sequence's playhead passes the end, going forwards.
    Sequence AppendCallback(Action<> callback) const;
    Sequence InsertCallback(float atSeconds, Action<> callback) const;

private:
    friend class TweenManager;
    Sequence(uint32_t slot, uint32_t generation) : Tween(slot, generation) {}
};

}  // namespace engine
