/*
 * Checks how the scheduler resumes parked routines and tasks during a frame: in what order, at
 * which frame, and what happens when one is stopped, canceled or loses its host. Routines are
 * started on a Host, park on a wait and append their index to a shared list when they resume. The
 * test steps the World and compares that list with the expected order. Many tests also check that
 * no live routine or parked wait is left behind.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/task/Task.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

// Adds nothing to Behaviour; it exists so that routines have a component to run on and to be
// stopped through.
struct Host : Behaviour {};

// Waits of every shape a pass meets, each over at the first frame it is tested.
enum class Wait { NextFrame, Seconds, RealSeconds, Until, While, Kept };

// The return type turns the plain wait into the general awaiter, so the scheduler meets it in its
// other form.
detail::SchedulerAwaiter Kept() { return NextFrame(); }  // a plain wait kept as a general one

// The index is recorded before act runs, so a routine that stops others has already left its own
// mark. The list is held by reference and must outlive the routine.
Routine WaitThen(Wait wait, int index, std::vector<int>& resumed, std::function<void()> act = {}) {
    switch (wait) {
        case Wait::NextFrame: co_await NextFrame(); break;
        case Wait::Seconds: co_await Seconds(0.01f); break;
        case Wait::RealSeconds: co_await RealSeconds(0.01f); break;
        case Wait::Until: co_await Until([] { return true; }); break;
        case Wait::While: co_await While([] { return false; }); break;
        case Wait::Kept: co_await Kept(); break;
    }
    resumed.push_back(index);
    if (act) act();
}

// One step of 0.05 s is longer than the 0.01 s waits, and both conditions hold at once, so all
// eight waits end in the same pass. The list then shows the parking order alone, whatever the kind
// of wait.
TEST(SchedulerPass, MixedWaitsResumeInTheOrderTheyWereParked) {
    World world;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    const Wait order[] = {Wait::Until, Wait::NextFrame, Wait::While, Wait::Seconds,
                          Wait::Kept,  Wait::RealSeconds, Wait::NextFrame, Wait::Until};
    std::vector<int> resumed;
    for (int i = 0; i < 8; ++i) host->StartCoroutine(WaitThen(order[i], i, resumed));
    world.Step(0.05);
    EXPECT_EQ(resumed, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
    EXPECT_EQ(world.app().scheduler().LiveRoutineCount(), 0u);
    EXPECT_EQ(world.app().scheduler().ParkedCount(), 0u);
}

// Takes a ready-made wait, which lets the caller choose its length or condition.
Routine AwaitThen(detail::SchedulerAwaiter wait, int index, std::vector<int>& resumed) {
    co_await wait;
    resumed.push_back(index);
}

TEST(SchedulerPass, WaitsKeptOverFramesEachEndAtTheirOwnTimeAmongPlainOnes) {
    // Time waits and conditions stay parked while plain waits before, between and after them
    // end; each must still end at its own frame, in the order they were parked.
    World world;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    bool flag = false;
    std::vector<int> resumed;
    host->StartCoroutine(AwaitThen(Seconds(0.35f), 0, resumed));
    host->StartCoroutine(AwaitThen(NextFrame(), 1, resumed));
    host->StartCoroutine(AwaitThen(RealSeconds(0.15f), 2, resumed));
    host->StartCoroutine(AwaitThen(Until([&flag] { return flag; }), 3, resumed));
    host->StartCoroutine(WaitThen(Wait::NextFrame, 4, resumed));
    host->StartCoroutine(AwaitThen(Seconds(0.25f), 5, resumed));
    std::vector<std::vector<int>> byFrame;
    for (int frame = 1; frame <= 5; ++frame) {
        // Emptied before each step, so every entry of byFrame holds the resumes of one frame.
        resumed.clear();
        world.Step(0.1);
        byFrame.push_back(resumed);
        // Started after frame 2, this routine is parked behind the older ones and resumes in frame
        // 3, after the 0.25 s wait.
        if (frame == 2) host->StartCoroutine(WaitThen(Wait::NextFrame, 6, resumed));
        // Set after the third step, the flag is first seen true in frame 4.
        if (frame == 3) flag = true;
    }
    // With steps of 0.1 s, the 0.15 s wait ends at 0.2, the 0.25 s wait at 0.3 and the 0.35 s wait
    // at 0.4. In frame 4 the 0.35 s wait comes before the condition because it was parked first,
    // and frame 5 has nothing left.
    EXPECT_EQ(byFrame, (std::vector<std::vector<int>>{{1, 4}, {2}, {5, 6}, {0, 3}, {}}));
    EXPECT_EQ(world.app().scheduler().ParkedCount(), 0u);
}

// The first routine of a pass acts on a later one, waiting on each kind of wait.
TEST(SchedulerPass, ARoutineStoppedOrLeftHostlessEarlierInThePassIsNotResumed) {
    enum class Act { Stop, DestroyHost, StopAllOfHost };
    for (const Act act : {Act::Stop, Act::DestroyHost, Act::StopAllOfHost}) {
        for (const Wait victimWait : {Wait::NextFrame, Wait::Seconds, Wait::Until, Wait::Kept}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(act)) + "/" + std::to_string(static_cast<int>(victimWait)));
            World world;
            auto* host = GameObject::Create("host")->AddComponent<Host>();
            auto* victimHost = GameObject::Create("victim")->AddComponent<Host>();
            std::vector<int> resumed;
            Coroutine victim;
            // The handle is captured by reference because it is assigned only after the routine
            // that uses it has started. That routine waits a frame before it acts, so the handle
            // is set by then.
            auto onVictim = [&] {
                if (act == Act::Stop) victimHost->StopCoroutine(victim);
                if (act == Act::DestroyHost) Object::DestroyImmediate(victimHost->gameObject());
                if (act == Act::StopAllOfHost) victimHost->StopAllCoroutines();
            };
            // Parked first, so it resumes first and acts while the victim is still waiting.
            host->StartCoroutine(WaitThen(Wait::NextFrame, 0, resumed, onVictim));
            victim = victimHost->StartCoroutine(WaitThen(victimWait, 1, resumed));
            // Uses the victim's kind of wait on the surviving host, right behind it, to show that
            // removing the victim does not make the pass skip its neighbour.
            host->StartCoroutine(WaitThen(victimWait, 2, resumed));
            // The extra frames would reveal a victim that is resumed late instead of in the same
            // pass.
            world.StepFrames(3, 0.05);
            EXPECT_EQ(resumed, (std::vector<int>{0, 2}));
            EXPECT_FALSE(victim.IsRunning());
            EXPECT_EQ(world.app().scheduler().LiveRoutineCount(), 0u);
            EXPECT_EQ(world.app().scheduler().ParkedCount(), 0u);
        }
    }
}

// Turns the way its wait ended into a word; with Until the condition itself throws, and the wait
// must surface that as a cancel.
Routine CatchCancel(Wait wait, std::vector<std::string>& outcome) {
    try {
        if (wait == Wait::Until) co_await Until([]() -> bool { throw std::runtime_error("broken condition"); });
        else co_await NextFrame();
        outcome.push_back("resumed");
    } catch (const OperationCanceledError&) {
        outcome.push_back("canceled");
    }
}

TEST(SchedulerPass, OnlyTheWaitThatWasCanceledThrows) {
    // A condition that throws cancels its own wait; the plain waits around it go on as usual.
    World world;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    std::vector<std::string> outcome;
    LogCapture log;
    for (const Wait wait : {Wait::NextFrame, Wait::Until, Wait::NextFrame, Wait::NextFrame})
        host->StartCoroutine(CatchCancel(wait, outcome));
    world.Step();
    // The second routine gets the cancel at its usual place in the order, and the routines after
    // it still resume normally.
    EXPECT_EQ(outcome, (std::vector<std::string>{"resumed", "canceled", "resumed", "resumed"}));
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1u) << "the throwing condition is logged";
}

// Binding comes first, so the wait that follows already belongs to the owner. When the owner goes,
// the exception leaves through that wait and the index is not recorded.
template <typename MakeWait>
Task<> PlainWaitOfATask(Object* owner, MakeWait makeWait, int index, std::vector<int>& resumed) {
    co_await BindTo(owner);  // bound to nothing when null
    co_await makeWait();
    resumed.push_back(index);
}

// Runs three equal tasks that differ only in their owner: none, one that is destroyed, and one
// that stays.
template <typename MakeWait>
void ExpectAPlainWaitOfATaskEndsWithItsOwner(MakeWait makeWait) {
    World world;
    auto* owner = GameObject::Create("owner")->AddComponent<Host>();
    auto* keeps = GameObject::Create("keeps")->AddComponent<Host>();
    std::vector<int> resumed;
    Task<> unbound = PlainWaitOfATask(nullptr, makeWait, 0, resumed);
    Task<> bound = PlainWaitOfATask(owner, makeWait, 1, resumed);
    Task<> stillBound = PlainWaitOfATask(keeps, makeWait, 2, resumed);
    // The owner dies before the first step, while the bound task has yet to finish its wait.
    Object::DestroyImmediate(owner->gameObject());
    // Five steps of 0.1 s cover the 0.2 s wait as well as the single-frame one.
    world.StepFrames(5, 0.1);
    EXPECT_EQ(resumed, (std::vector<int>{0, 2}));
    ASSERT_TRUE(bound.IsCompleted());
    // The task counts as completed, and its cancel is delivered when the result is asked for.
    EXPECT_THROW(bound.GetResult(), OperationCanceledError);
    ASSERT_TRUE(stillBound.IsCompleted());
    EXPECT_NO_THROW(stillBound.GetResult()) << "the cancel of one wait does not reach the next";
    EXPECT_NO_THROW(unbound.GetResult());
}

// Runs the check for a frame wait and for a timed wait; the trace names the one that failed.
TEST(SchedulerPass, APlainWaitOfATaskEndsWithItsOwner) {
    {
        SCOPED_TRACE("next frame");
        ExpectAPlainWaitOfATaskEndsWithItsOwner([] { return NextFrame(); });
    }
    {
        SCOPED_TRACE("seconds");
        ExpectAPlainWaitOfATaskEndsWithItsOwner([] { return Seconds(0.2f); });
    }
}

TEST(SchedulerPass, RoutinesOfAHostWhoseOthersEndedEachFrameStillStop) {
    // The host's count drops to 0 each frame and comes back; stopping all of its routines must
    // still find the ones it runs now, and a host used in between must not disturb it.
    World world;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    auto* other = GameObject::Create("other")->AddComponent<Host>();
    std::vector<int> resumed;
    // Each routine ends in the step right after its start, so the host has none left when the next
    // round begins.
    for (int frame = 0; frame < 3; ++frame) {
        host->StartCoroutine(WaitThen(Wait::NextFrame, frame, resumed));
        world.Step();
    }
    // Starting a routine elsewhere comes between the host's last empty frame and its next start.
    other->StartCoroutine(WaitThen(Wait::Seconds, 10, resumed));
    const Coroutine running = host->StartCoroutine(WaitThen(Wait::Seconds, 20, resumed));
    host->StopAllCoroutines();
    EXPECT_FALSE(running.IsRunning());
    world.StepFrames(2, 0.05);
    // Index 20 is missing because it was stopped, while 10 on the other host still ends its 0.01 s
    // wait.
    EXPECT_EQ(resumed, (std::vector<int>{0, 1, 2, 10}));
    EXPECT_EQ(world.app().scheduler().LiveRoutineCount(), 0u);
}

TEST(SchedulerPass, AHandleOfAFinishedRoutineStaysEndedWhenItsRecordIsReused) {
    World world;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    std::vector<int> resumed;
    const Coroutine first = host->StartCoroutine(WaitThen(Wait::NextFrame, 0, resumed));
    world.Step();
    const Coroutine second = host->StartCoroutine(WaitThen(Wait::NextFrame, 1, resumed));
    // Both handles name the same slot, so the slot alone cannot tell them apart; the first must
    // still report that it has ended.
    EXPECT_EQ(first.id().slot, second.id().slot) << "the freed record is the one reused";
    EXPECT_FALSE(first.IsRunning());
    EXPECT_TRUE(second.IsRunning());
    host->StopCoroutine(first);  // a stale handle stops nothing
    world.Step();
    // Index 1 shows that stopping through the old handle left the new routine in the reused slot
    // running.
    EXPECT_EQ(resumed, (std::vector<int>{0, 1}));
}

}  // namespace
}  // namespace engine::test
