/*
 * Pairs routines that wait and then run an action with starters that hand them to a host. Starters
 * check the host first, so a null one throws even where the action would have run at once. Actions
 * and predicates are passed by value because a routine outlives the call that made it and must own
 * what it uses later.
 */
#include "toolkit/extension/RoutineExtension.h"

#include <stdexcept>
#include <utility>

#include "engine/routine/Waits.h"

namespace game::RoutineExtension {
namespace {

void Run(const ActionCallback& action) {
    if (action) action();
}

engine::Behaviour& Host(engine::Behaviour* host) {
    if (!host) throw std::invalid_argument("RoutineExtension: a delayed action needs a host");
    return *host;
}

Predicate Checked(Predicate predicate) {
    if (!predicate)
        throw std::invalid_argument("RoutineExtension: a wait for a condition needs a predicate");
    return predicate;
}

/// A timed Wait form: at once for a duration of 0 or less (a non-number still starts the wait).
engine::Coroutine WaitTimed(engine::Behaviour* host, ActionCallback action, float waitDuration,
                            engine::Routine (*delay)(ActionCallback, float)) {
    // The delay argument is one of the timed Delay functions, so scaled and unscaled time share
    // the same shortcut and differ only in what the routine awaits.
    engine::Behaviour& h = Host(host);
    if (waitDuration <= 0) {
        Run(action);
        return {};
    }
    return h.StartCoroutine(delay(std::move(action), waitDuration));
}

engine::Routine AfterCondition(ActionCallback action, Predicate predicate) {
    co_await engine::Until(std::move(predicate));
    Run(action);
}

}  // namespace

engine::Routine DelayOneFrame(ActionCallback action) {
    co_await engine::EndOfFrame();
    Run(action);
}

engine::Coroutine WaitOneFrame(engine::Behaviour* host, ActionCallback action) {
    return Host(host).StartCoroutine(DelayOneFrame(std::move(action)));
}

engine::Routine DelayFrames(ActionCallback action, int numFrames) {
    // Two frames mean two awaits before the action. A count of 0 or less skips the loop, so the
    // action runs as soon as the routine is first stepped.
    for (int i = 0; i < numFrames; ++i) co_await engine::NextFrame();
    Run(action);
}

engine::Coroutine WaitFrames(engine::Behaviour* host, ActionCallback action, int numFrames) {
    return Host(host).StartCoroutine(DelayFrames(std::move(action), numFrames));
}

engine::Routine DelayToDo(ActionCallback action, float waitDuration) {
    // There is no shortcut here for a duration of 0 or less: only WaitTimed tests for that, so the
    // Delay form always goes through the wait.
    co_await engine::Seconds(waitDuration);
    Run(action);
}

engine::Coroutine WaitToDo(engine::Behaviour* host, ActionCallback action, float waitDuration) {
    return WaitTimed(host, std::move(action), waitDuration, &DelayToDo);
}

engine::Routine DelayToDoUnscaled(ActionCallback action, float waitDuration) {
    co_await engine::RealSeconds(waitDuration);
    Run(action);
}

engine::Coroutine WaitToDoUnscaled(engine::Behaviour* host, ActionCallback action,
                                   float waitDuration) {
    return WaitTimed(host, std::move(action), waitDuration, &DelayToDoUnscaled);
}

engine::Routine DelayToDoUntil(ActionCallback action, Predicate predicate) {
    // This is a plain function around the coroutine, so an empty predicate throws at the call.
    // With co_await in this body, the check would wait until the routine was first stepped.
    return AfterCondition(std::move(action), Checked(std::move(predicate)));
}

engine::Coroutine WaitToDoUntil(engine::Behaviour* host, ActionCallback action,
                                Predicate predicate) {
    engine::Behaviour& h = Host(host);
    // Checked receives a copy, which leaves the original to be moved into the routine below. State
    // that a predicate holds by value and changes during this first test is therefore not carried
    // over.
    if (Checked(predicate)()) {
        Run(action);
        return {};
    }
    return h.StartCoroutine(AfterCondition(std::move(action), std::move(predicate)));
}

}  // namespace game::RoutineExtension
