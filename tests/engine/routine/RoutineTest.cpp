/*
 * Pins down when coroutines and delayed calls on a Behaviour run, stop and fail. Each test builds
 * a World, puts a behaviour on a GameObject, starts a routine or an Invoke on it and steps the
 * frames by hand. The routines report through counters, flags and logs that the test reads between
 * steps. A suspended routine goes on only while the world is stepped, whereas its first segment
 * runs inside the start call, so some checks come before any step.
 */
#include <gtest/gtest.h>

#include "engine/app/Time.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

struct Host : Behaviour {};

Host* MakeHost() { return GameObject::Create("host")->AddComponent<Host>(); }

Routine Steps(std::vector<std::string>& log) {
    log.push_back("first");
    co_await NextFrame();
    log.push_back("second");
    co_await NextFrame();
    log.push_back("third");
}

TEST(Routine, FirstSegmentRunsInsideStartCoroutine) {
    // Declared before the world, so the log outlives any routine the world still holds a reference
    // for.
    std::vector<std::string> log;
    World world;
    auto* host = MakeHost();
    Coroutine handle = host->StartCoroutine(Steps(log));
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    EXPECT_TRUE(handle.IsRunning());
    world.Step();
    EXPECT_EQ(log.size(), 2u);
    world.Step();
    EXPECT_EQ(log.size(), 3u);
    EXPECT_FALSE(handle.IsRunning());
}

Routine WaitScaled(float seconds, bool& done) {
    co_await Seconds(seconds);
    done = true;
}
Routine WaitReal(float seconds, bool& done) {
    co_await RealSeconds(seconds);
    done = true;
}

TEST(Routine, ScaledWaitsStandStillAtTimeScaleZeroRealOnesDoNot) {
    World world;
    auto* host = MakeHost();
    bool scaledDone = false, realDone = false;
    host->StartCoroutine(WaitScaled(0.5f, scaledDone));
    host->StartCoroutine(WaitReal(0.5f, realDone));
    // Both waits have already begun at scale 1, so this shows that a running scaled wait follows
    // later changes of the scale.
    Time::SetTimeScale(0);
    // Ten frames of 0.1 s are twice the real wait, but add nothing to scaled time.
    world.StepSeconds(1.0, 0.1);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(realDone);
    Time::SetTimeScale(1);
    // The scaled wait still needs its whole 0.5 s, which these five frames supply.
    world.StepSeconds(0.5, 0.1);
    EXPECT_TRUE(scaledDone);
}

TEST(Routine, SecondsEndAtTheFrameWhereTheTimeHasPassed) {
    World world;
    auto* host = MakeHost();
    bool done = false;
    host->StartCoroutine(WaitScaled(1.0f, done));
    // Nine frames reach 0.9 s, one short of the wait, so ending a frame early would be caught
    // here.
    world.StepFrames(9, 0.1);
    EXPECT_FALSE(done);
    world.Step(0.1);
    EXPECT_TRUE(done) << "ten frames of 0.1 s make one second, rounding aside";
}

// Counts the segment that runs at the start as well, so the total is one more than the number of
// frames that resumed it.
Routine Forever(int& ticks) {
    for (;;) {
        ++ticks;
        co_await NextFrame();
    }
}

TEST(Routine, StopsWhenTheHostObjectIsDeactivatedOrDestroyed) {
    World world;
    int deactivatedTicks = 0, destroyedTicks = 0, disabledTicks = 0;
    auto* a = MakeHost();
    auto* b = MakeHost();
    auto* c = MakeHost();
    Coroutine ra = a->StartCoroutine(Forever(deactivatedTicks));
    Coroutine rb = b->StartCoroutine(Forever(destroyedTicks));
    c->StartCoroutine(Forever(disabledTicks));
    // Brings all three counters to 2: one tick from the start, one from this frame.
    world.Step();
    a->gameObject()->SetActive(false);
    Object::Destroy(b->gameObject());
    c->SetEnabled(false);
    // The deactivated host gets no further tick and stays at 2. The destroyed one still lives
    // through the first of these frames and reaches 3. The disabled one ticks in all three and
    // reaches 5.
    world.StepFrames(3);
    EXPECT_EQ(deactivatedTicks, 2);
    EXPECT_EQ(destroyedTicks, 3) << "a Destroy takes effect at the end of the frame";
    EXPECT_FALSE(ra.IsRunning());
    EXPECT_FALSE(rb.IsRunning());
    EXPECT_EQ(disabledTicks, 5) << "disabling the behaviour alone does not stop its routines";
    a->gameObject()->SetActive(true);
    world.Step();
    EXPECT_EQ(deactivatedTicks, 2) << "a stopped routine does not come back with its object";
}

TEST(Routine, StartOnAnInactiveObjectIsRefusedWithALogLine) {
    World world;
    auto* host = MakeHost();
    host->gameObject()->SetActive(false);
    int ticks = 0;
    LogCapture log;
    Coroutine handle = host->StartCoroutine(Forever(ticks));
    // The refused start gives back an empty handle, and the zero ticks below show that not even
    // the first segment ran.
    EXPECT_FALSE(handle);
    EXPECT_EQ(ticks, 0);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1u);
}

Routine Child(std::vector<std::string>& log) {
    log.push_back("child-start");
    co_await NextFrame();
    log.push_back("child-end");
}
// Awaits the Routine itself, not a handle, so the child runs as part of this routine and is never
// started on the host separately.
Routine Parent(std::vector<std::string>& log) {
    log.push_back("parent-start");
    co_await Child(log);
    log.push_back("parent-after-child");
}

TEST(Routine, AwaitingAChildRunsItAndResumesWhenItEnds) {
    std::vector<std::string> log;
    World world;
    auto* host = MakeHost();
    host->StartCoroutine(Parent(log));
    EXPECT_EQ(log, (std::vector<std::string>{"parent-start", "child-start"}));
    // One frame is enough for both entries: the parent goes on in the same frame in which the
    // child ends, with no extra frame between them.
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-after-child"}));
}

TEST(Routine, StoppingTheOuterRoutineEndsItsChildToo) {
    std::vector<std::string> log;
    World world;
    auto* host = MakeHost();
    Coroutine handle = host->StartCoroutine(Parent(log));
    host->StopCoroutine(handle);
    // Only the outer handle was stopped. A child left parked would add "child-end" in the first of
    // these frames.
    world.StepFrames(2);
    EXPECT_EQ(log, (std::vector<std::string>{"parent-start", "child-start"}));
}

// Deactivates its own host from the child of a chain. The child then returns normally, so its end
// would resume the parent unless the stop covers the whole chain.
struct DeactivatesInAChild : Behaviour {
    bool childWaitsFirst = false;
    int parentGoesOn = 0;
    Routine Child() {
        // Chooses the segment that deactivates the host. When the flag is false, that happens
        // while StartCoroutine is still on the stack; when true, during a stepped frame. The
        // co_await makes Child a coroutine in both cases.
        if (childWaitsFirst) co_await NextFrame();
        gameObject()->SetActive(false);
    }
    Routine Parent() {
        co_await Child();
        ++parentGoesOn;
    }
};

TEST(Routine, AChainStoppedInsideItsChildDoesNotGoOnInTheParent) {
    for (const bool childWaitsFirst : {false, true}) {
        SCOPED_TRACE(childWaitsFirst ? "in a later segment of the child"
                                     : "in the child's first segment");
        World world;
        auto* host = GameObject::Create("host")->AddComponent<DeactivatesInAChild>();
        host->childWaitsFirst = childWaitsFirst;
        Coroutine chain = host->StartCoroutine(host->Parent());
        // With the wait, the first frame deactivates the host, and the second would expose a
        // parent that was resumed late.
        world.StepFrames(2);
        EXPECT_FALSE(chain.IsRunning());
        EXPECT_EQ(host->parentGoesOn, 0);
    }
}

struct SelfStopper : Behaviour {
    Coroutine running;
    int after = 0;
    Routine Body() {
        // Needed so that running is set before it is used: the first segment runs before
        // StartCoroutine returns the handle that the test stores there.
        co_await NextFrame();
        StopCoroutine(running);  // stopping itself from inside is safe
        // Still reached, because a stop does not cut off the segment that is running. This is the
        // one increment the test expects.
        ++after;
        // The stopped routine ends at this wait, so the increment after it never happens.
        co_await NextFrame();
        ++after;
    }
};

TEST(Routine, ARoutineCanStopItselfAndEndsAtItsNextWait) {
    World world;
    auto* s = GameObject::Create("s")->AddComponent<SelfStopper>();
    s->running = s->StartCoroutine(s->Body());
    world.StepFrames(3);
    EXPECT_EQ(s->after, 1);
    EXPECT_FALSE(s->running.IsRunning());
}

Routine Throws(int& reached) {
    // Puts the throw in a stepped frame, not inside the StartCoroutine call.
    co_await NextFrame();
    ++reached;
    throw std::runtime_error("routine broke");
}

TEST(Routine, AnExceptionEndsTheRoutineAndIsLoggedWithTheHostName) {
    World world;
    auto* host = MakeHost();
    int reached = 0;
    LogCapture log;
    Coroutine handle = host->StartCoroutine(Throws(reached));
    // The second frame would raise the counter or the log count again if the broken routine were
    // still scheduled.
    world.StepFrames(2);
    EXPECT_EQ(reached, 1);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(log.Count("host: routine broke"), 1u);
}

// Waits on the handle of a routine that was started separately and runs on its own, unlike
// awaiting a Routine, which makes it a child.
Routine WaitsForOther(Coroutine other, bool& done) {
    co_await other;
    done = true;
}

TEST(Routine, AwaitingAHandleResumesAfterThatRoutineEnds) {
    std::vector<std::string> log;
    World world;
    auto* host = MakeHost();
    Coroutine steps = host->StartCoroutine(Steps(log));
    bool done = false;
    host->StartCoroutine(WaitsForOther(steps, done));
    // Steps logs its last entry in the second frame. The flag is checked only after a third, so
    // the test leaves open whether the waiter goes on in the same frame or the next.
    world.StepFrames(2);
    EXPECT_FALSE(steps.IsRunning());
    world.Step();
    EXPECT_TRUE(done);
}

// Takes the flag by reference, so the condition reads its current value at each test.
Routine UntilFlag(const bool& flag, int& resumedAtFrame) {
    co_await Until([&flag] { return flag; });
    resumedAtFrame = Time::frameCount();
}

TEST(Routine, UntilIsTestedFromTheNextFrameOn) {
    World world;
    auto* host = MakeHost();
    bool flag = true;
    int frame = -1;
    // Makes the frame count 1 before the start, so the resume in the next frame is recorded as 2.
    world.Step();
    host->StartCoroutine(UntilFlag(flag, frame));
    EXPECT_EQ(frame, -1) << "a condition that already holds still waits for the next frame";
    world.Step();
    EXPECT_EQ(frame, 2);
}

Routine EndOfFrameOrder(std::vector<std::string>& log) {
    co_await EndOfFrame();
    log.push_back("end-of-frame");
}

struct LateNoter : Behaviour {
    // Has no initial value and is used without a check, so it must be set before the first
    // LateUpdate.
    std::vector<std::string>* log;
    void LateUpdate() override { log->push_back("late"); }
};

TEST(Routine, EndOfFrameResumesAfterLateUpdateOfTheSameFrame) {
    std::vector<std::string> log;
    World world;
    auto* host = MakeHost();
    host->gameObject()->AddComponent<LateNoter>()->log = &log;
    world.Step();
    // Drops the "late" of the frame just stepped, so the exact comparison below covers a single
    // frame.
    log.clear();
    host->StartCoroutine(EndOfFrameOrder(log));
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"late", "end-of-frame"}));
}

TEST(Invoke, RunsAfterScaledDelayAndTwiceWhenScheduledTwice) {
    World world;
    auto* host = MakeHost();
    int calls = 0;
    Action<> call([&calls] { ++calls; });
    host->Invoke(call, 0.3f);
    // The same action again makes a second entry; it neither replaces nor extends the first.
    host->Invoke(call, 0.3f);
    EXPECT_TRUE(host->IsInvoking(call));
    world.StepSeconds(0.25, 0.05);
    EXPECT_EQ(calls, 0);
    // Total time goes from 0.25 s to 0.35 s, past the 0.3 s delay, so both entries have come due.
    world.StepSeconds(0.1, 0.05);
    EXPECT_EQ(calls, 2);
    // Without an argument the question covers whatever is pending on the host, not just one
    // action.
    EXPECT_FALSE(host->IsInvoking());
}

TEST(Invoke, CancelInvokeAndHostDestructionDropThePendingCall) {
    World world;
    auto* host = MakeHost();
    auto* other = MakeHost();
    int calls = 0;
    Action<> call([&calls] { ++calls; });
    host->Invoke(call, 0.1f);
    // Both hosts share one action and one counter, so a call left over from either would show.
    other->Invoke(call, 0.1f);
    host->CancelInvoke(call);
    Object::DestroyImmediate(other->gameObject());
    world.StepSeconds(0.5);
    EXPECT_EQ(calls, 0);
}

TEST(Invoke, ACallThatCancelsCallsDoesNotDelayTheOthersDueWithIt) {
    World world;
    auto* canceller = MakeHost();
    auto* other = MakeHost();
    int calls = 0;
    // Cancels everything on its host while the scheduler is running the calls due in this frame,
    // its own entry included.
    canceller->Invoke(Action<>([canceller] { canceller->CancelInvoke(); }), 0.1f);
    // Adds 100 to tell the outcomes apart: 101 would mean the cancelled call ran too, 100 that it
    // ran in place of the other.
    canceller->Invoke(Action<>([&calls] { calls += 100; }), 0.1f);
    other->Invoke(Action<>([&calls] { ++calls; }), 0.1f);
    world.Step(0.1);
    EXPECT_EQ(calls, 1) << "the cancelled call does not run, the other one runs on time";
    EXPECT_FALSE(canceller->IsInvoking());
}

}  // namespace
}  // namespace engine::test
