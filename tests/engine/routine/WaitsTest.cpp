/*
 * Shows that a wait object holds no progress of its own: each co_await of it starts a new wait,
 * whether one routine awaits it twice, two routines share it or a task reuses it. The routines
 * record the frame count at each resume, and the tests compare those frames with the ones that
 * fresh waits would give.
 */
#include "engine/routine/Waits.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/app/Time.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/task/Task.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;
using Frames = std::vector<int>;

struct Host : Behaviour {};

Routine AwaitTwice(detail::SchedulerAwaiter wait, Frames& resumedAt) {
    co_await wait;
    resumedAt.push_back(Time::frameCount());
    co_await wait;
    resumedAt.push_back(Time::frameCount());
}

TEST(Waits, AWaitObjectAwaitedAgainWaitsAsAFreshOneWould) {
    // Shared by the two condition cases, so it is set back to 0 before each run.
    int tests = 0;
    struct Case {
        const char* name;
        detail::SchedulerAwaiter wait;
        Frames expected;  // frames of 0.1 s
    };
    // With 0.1 s frames, 0.3 s ends at frame 3 and, counted anew, at frame 6. Conditions are
    // tested once a frame: "until" holds at tests 3 and 6, while "while" turns false at tests 2
    // and 4.
    const Case cases[] = {
        {"scaled seconds", Seconds(0.3f), {3, 6}},
        {"real seconds", RealSeconds(0.3f), {3, 6}},
        {"task delay", Delay(200), {2, 4}},
        {"next frame", NextFrame(), {1, 2}},
        {"until", Until([&tests] { return ++tests % 3 == 0; }), {3, 6}},
        {"while", While([&tests] { return ++tests % 2 == 1; }), {2, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The frame count starts again with each new world, so the expected frames are counted
        // from 1.
        World world;
        tests = 0;
        auto* host = GameObject::Create("host")->AddComponent<Host>();
        Frames resumedAt;
        LogCapture log;
        host->StartCoroutine(AwaitTwice(c.wait, resumedAt));
        world.StepFrames(8, 0.1);
        EXPECT_EQ(resumedAt, c.expected);
        EXPECT_EQ(log.CountLevel(LogLevel::Error), 0u);
    }
}

// Takes the wait by reference, so both routines await the very same object, which must outlive
// them.
Routine AwaitShared(detail::SchedulerAwaiter& shared, Frames& resumedAt) {
    co_await shared;
    resumedAt.push_back(Time::frameCount());
}

TEST(Waits, OneWaitObjectSharedByRoutinesCountsForEachFromItsOwnAwait) {
    World world;
    auto* host = GameObject::Create("host")->AddComponent<Host>();
    detail::SchedulerAwaiter shared = Seconds(0.3f);
    Frames first, second;
    host->StartCoroutine(AwaitShared(shared, first));
    world.StepFrames(2, 0.1);
    // Awaited at frame 2, so its 0.3 s end at frame 5, while the first wait, begun before frame 1,
    // still ends at frame 3.
    host->StartCoroutine(AwaitShared(shared, second));
    world.StepFrames(6, 0.1);
    EXPECT_EQ(first, Frames{3});
    EXPECT_EQ(second, Frames{5});
}

Task<> DelayTwiceInATask(Frames& resumedAt) {
    auto wait = Delay(100, DelayClock::Unscaled);
    co_await wait;
    resumedAt.push_back(Time::frameCount());
    co_await wait;
    resumedAt.push_back(Time::frameCount());
}

TEST(Waits, ATaskAwaitingOneDelayTwiceWaitsTwice) {
    World world;
    Frames resumedAt;
    Task<> task = DelayTwiceInATask(resumedAt);
    // Each 100 ms wait takes two frames of 0.05 s, which gives resumes at frames 2 and 4.
    world.StepFrames(4, 0.05);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(resumedAt, (Frames{2, 4}));
}

}  // namespace
}  // namespace engine::test
