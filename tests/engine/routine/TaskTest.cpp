/*
 * Covers tasks driven by the frame loop: delays, failures, cancellation, binding to an owner, and
 * use from routines. A task starts when its function is called and then advances as the World is
 * stepped, so the tests create it, step past its delay and look at IsCompleted and GetResult. A
 * failed or cancelled task also counts as completed, and GetResult is where its exception comes
 * out. The last tests check what is freed at teardown and after a wait.
 */
#include <gtest/gtest.h>

#include "engine/app/Time.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/task/Task.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

Task<int> DelayedValue(int value, int ms) {
    co_await Delay(ms);
    co_return value;
}

// Waits first, so the exception comes up in a stepped frame, after the caller has its task.
Task<> Fails(int ms) {
    co_await Delay(ms);
    throw std::runtime_error("task broke");
}

TEST(Task, StartsAtOnceAndCompletesAfterItsDelay) {
    World world;
    Task<int> task = DelayedValue(42, 200);
    EXPECT_FALSE(task.IsCompleted());
    world.StepSeconds(0.15, 0.05);
    EXPECT_FALSE(task.IsCompleted());
    // Three frames gave 150 ms; this fourth one reaches the 200 ms exactly.
    world.StepSeconds(0.05, 0.05);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_EQ(task.GetResult(), 42);
}

Task<std::string> AwaitsFailure(int ms) {
    try {
        // The failure is rethrown at this co_await, so the final co_return is reached only if
        // nothing was thrown.
        co_await Fails(ms);
    } catch (const std::runtime_error& e) {
        co_return std::string("caught: ") + e.what();
    }
    co_return "nothing";
}

TEST(Task, AnExceptionReachesTheAwaiter) {
    World world;
    LogCapture log;
    Task<std::string> outer = AwaitsFailure(50);
    world.StepSeconds(0.1);
    ASSERT_TRUE(outer.IsCompleted());
    EXPECT_EQ(outer.GetResult(), "caught: task broke");
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 0u) << "an observed failure is not logged";
}

TEST(Task, ForgetLogsAFailureOnce) {
    World world;
    LogCapture log;
    // Nobody will await this task or read its result, so the log is the only place where its
    // failure can show.
    Fails(10).Forget();
    world.StepSeconds(0.1);
    EXPECT_EQ(log.Count("task failed: task broke"), 1u);
}

TEST(Task, ScaledDelayStandsStillAtTimeScaleZeroUnscaledDoesNot) {
    World world;
    Time::SetTimeScale(0);
    // The closure is a temporary that dies with this statement while its task is still suspended.
    // That is harmless only because it captures nothing; a captured value would dangle after the
    // first wait.
    auto scaled = [] () -> Task<> { co_await Delay(100); }();
    auto unscaled = [] () -> Task<> { co_await Delay(100, DelayClock::Unscaled); }();
    world.StepSeconds(0.5);
    EXPECT_FALSE(scaled.IsCompleted());
    EXPECT_TRUE(unscaled.IsCompleted());
}

struct Owner : Behaviour {};

// After BindTo, the owner's death turns the pending wait into an OperationCanceledError, which
// leaves the body before the increment.
Task<> BoundWork(Owner* owner, int& continued) {
    co_await BindTo(owner);
    co_await Delay(100);
    ++continued;  // must not run once the owner is gone
}

TEST(Task, ABoundTaskNeverContinuesOnADestroyedOwner) {
    World world;
    auto* owner = GameObject::Create("owner")->AddComponent<Owner>();
    int continued = 0;
    Task<> task = BoundWork(owner, continued);
    Object::DestroyImmediate(owner->gameObject());
    // Runs well past the 100 ms delay, so an unbound task would have raised the counter.
    world.StepSeconds(0.3);
    EXPECT_EQ(continued, 0);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.GetResult(), OperationCanceledError);
}

// The inner task is not bound and finishes normally with its value, so only the binding of this
// outer task can keep it from going on.
Task<> BoundAwaitsInner(Owner* owner, Task<int> inner, int& continued) {
    co_await BindTo(owner);
    co_await inner;
    ++continued;  // must not run once the owner is gone
}

TEST(Task, ABoundTaskDoesNotGoOnAfterAnAwaitedTaskOnceItsOwnerIsGone) {
    World world;
    auto* owner = GameObject::Create("owner")->AddComponent<Owner>();
    int continued = 0;
    Task<> task = BoundAwaitsInner(owner, DelayedValue(1, 100), continued);
    Object::DestroyImmediate(owner->gameObject());
    world.StepSeconds(0.3);
    EXPECT_EQ(continued, 0);
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.GetResult(), OperationCanceledError);
}

TEST(Task, CancellationTokenEndsAWaitEarly) {
    World world;
    CancellationTokenSource source;
    // The token is a parameter, not a capture, because parameters are copied into the coroutine's
    // frame and so last as long as the task.
    auto task = [](CancellationToken token) -> Task<> { co_await Delay(10000, DelayClock::Scaled, token); }(source.Token());
    world.Step();
    source.Cancel();
    // A 10000 ms delay is nowhere near over, so completing by this frame can only come from the
    // cancel.
    world.Step();
    ASSERT_TRUE(task.IsCompleted());
    EXPECT_THROW(task.GetResult(), OperationCanceledError);
}

TEST(Task, WhenAllCompletesAfterTheLastTask) {
    World world;
    std::vector<Task<>> tasks;
    tasks.push_back([]() -> Task<> { co_await Delay(50); }());
    tasks.push_back([]() -> Task<> { co_await Delay(150); }());
    Task<> all = WhenAll(std::move(tasks));
    // At 100 ms the 50 ms task is done and the 150 ms one is not, so finishing with the first task
    // would fail here.
    world.StepSeconds(0.1, 0.05);
    EXPECT_FALSE(all.IsCompleted());
    world.StepSeconds(0.1, 0.05);
    EXPECT_TRUE(all.IsCompleted());
}

struct TaskAwaiter : Behaviour {
    int result = 0;
    // Takes the task by value, so the routine's frame keeps the handle. It writes to a field of
    // its host, so it should be started on that same host, whose end also stops the routine.
    Routine WaitFor(Task<int> task) { result = co_await task; }
};

TEST(Task, ARoutineCanAwaitATask) {
    World world;
    auto* host = GameObject::Create("h")->AddComponent<TaskAwaiter>();
    host->StartCoroutine(host->WaitFor(DelayedValue(9, 100)));
    world.StepSeconds(0.2);
    EXPECT_EQ(host->result, 9);
}

TEST(Task, PendingTasksAreDestroyedWithTheApp) {
    // Under the sanitizers this shows that teardown frees every suspended frame.
    auto world = std::make_unique<World>();
    auto inner = DelayedValue(1, 100000);
    // Passes a copy of the handle, so inner and the suspended outer task refer to the same work.
    auto outer = [](Task<int> t) -> Task<int> { co_return co_await t; }(inner);
    world->Step();
    world.reset();
    // The handle can still be asked after teardown, and an abandoned task does not count as
    // completed.
    EXPECT_FALSE(outer.IsCompleted());
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// A wait whose argument is a temporary with a non-trivial destructor: some compilers destroy
// such temporaries of a co_await operand twice, which the use count shows even without ASan.
Task<> WaitsWithCapturedOwner(std::shared_ptr<int> owner) {
    // Stays pending while the value is 0, so the lambda's copy of the pointer is held across a
    // real suspension.
    co_await WaitUntil([owner] { return *owner > 0; });
    co_await Until(std::function<bool()>([owner] { return true; }));
}

TEST(Task, TemporariesInAWaitAreDestroyedOnce) {
    World world;
    auto owner = std::make_shared<int>(0);
    Task<> task = WaitsWithCapturedOwner(owner);
    *owner = 1;
    world.StepFrames(3);
    ASSERT_TRUE(task.IsCompleted());
    // Only the test's own pointer is left: the parameter and both lambdas' copies are gone
    // although task is still in scope. A copy destroyed twice would bring the count too low.
    EXPECT_EQ(owner.use_count(), 1);
}

}  // namespace
}  // namespace engine::test
