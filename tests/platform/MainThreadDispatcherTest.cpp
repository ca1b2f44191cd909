/*
 * Checks how work posted from any thread gets to the main thread. By default Post puts an action
 * in a queue, PendingCount tells its length, and a step of the world runs what was queued before
 * the step began. A hook replaces that queue and receives the actions itself. Restarting the world
 * clears both queue and hook, after which the dispatcher has to be attached again.
 */
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/testing/World.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/core/OffThread.h"

namespace platform::testing {
namespace {

class MainThreadDispatcherTest : public ::testing::Test {
protected:
    // SetUp runs after the members are constructed, so the dispatcher attaches to a world that
    // exists.
    void SetUp() override { MainThreadDispatcher::Attach(); }
    engine::testing::World world;
};

TEST_F(MainThreadDispatcherTest, WorkPostedFromAnotherThreadRunsOnTheMainThreadAtTheEndOfTheFrame) {
    bool postedOffMain = false;
    bool ran = false;
    bool ranOnMain = false;
    // The locals are read right after this call without a lock, which relies on RunOnOtherThread
    // returning once the function has finished.
    RunOnOtherThread([&] {
        postedOffMain = !MainThreadDispatcher::IsMainThread();
        MainThreadDispatcher::Post([&] {
            ran = true;
            ranOnMain = MainThreadDispatcher::IsMainThread();
        });
    });
    EXPECT_TRUE(postedOffMain);
    EXPECT_FALSE(ran);
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 1u);

    world.Step();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(ranOnMain);
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 0u);
}

TEST_F(MainThreadDispatcherTest, ActionsRunInPostingOrderAndOnePostedWhileDrainingWaitsAFrame) {
    std::vector<int> order;
    MainThreadDispatcher::Post([&] {
        order.push_back(1);
        // Posted while the queue is being drained, so it is left for the next step: 1 and 2 in the
        // first, 3 in the second. An action that keeps reposting itself thus cannot hold up a
        // frame.
        MainThreadDispatcher::Post([&] { order.push_back(3); });
    });
    MainThreadDispatcher::Post([&] { order.push_back(2); });
    world.Step();
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
    world.Step();
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3}));
}

TEST_F(MainThreadDispatcherTest, AFailingActionIsLoggedAndTheRestStillRun) {
    engine::LogCapture log;
    bool laterRan = false;
    MainThreadDispatcher::Post([] { throw std::runtime_error("boom"); });
    MainThreadDispatcher::Post([&] { laterRan = true; });
    world.Step();
    EXPECT_TRUE(laterRan);
    // The exception stops at the dispatcher: it neither leaves Step nor discards the action queued
    // behind it.
    EXPECT_EQ(log.CountContaining("boom"), 1u);
}

TEST_F(MainThreadDispatcherTest, HookRoutesPostsToTheGameQueue) {
    std::vector<std::function<void()>> gameQueue;
    bool hookCalledOffMain = false;
    MainThreadDispatcher::SetHook([&](std::function<void()> action) {
        // The hook runs on the posting thread, so a real one has to guard its own queue.
        hookCalledOffMain = !MainThreadDispatcher::IsMainThread();
        gameQueue.push_back(std::move(action));
    });
    bool ran = false;
    RunOnOtherThread([&] { MainThreadDispatcher::Post([&] { ran = true; }); });

    EXPECT_TRUE(hookCalledOffMain);
    ASSERT_EQ(gameQueue.size(), 1u);
    // With a hook set nothing enters the default queue, and the step below has nothing to run.
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 0u);
    world.Step();
    EXPECT_FALSE(ran);  // the game's queue decides when
    gameQueue.front()();
    EXPECT_TRUE(ran);
}

TEST_F(MainThreadDispatcherTest, ANewAppStartsWithTheDefaultQueueEmpty) {
    MainThreadDispatcher::Post([] {});
    ASSERT_EQ(MainThreadDispatcher::PendingCount(), 1u);
    // Set after the first post, so that one action waits in the default queue and a hook is in
    // place when the world restarts.
    MainThreadDispatcher::SetHook([](std::function<void()>) {});
    world.Restart();
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 0u);
    MainThreadDispatcher::Attach();

    bool ran = false;
    MainThreadDispatcher::Post([&] { ran = true; });
    EXPECT_EQ(MainThreadDispatcher::PendingCount(), 1u);  // the hook was reset
    world.Step();
    EXPECT_TRUE(ran);
}

}  // namespace
}  // namespace platform::testing
