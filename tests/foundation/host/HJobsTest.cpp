/*
 * Checks the start-up of the job host and the queue that runs pushed jobs at the end of a frame.
 * HJobs::Init comes first in each test, because it also brings up HAddressable and the HEvent host
 * and routes the platform's main-thread posts into HEvent's one-time queue. Jobs then write to a
 * local log, and world.Step is what runs them.
 */
#include "foundation/host/HJobs.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/testing/World.h"
#include "foundation/assets/HAddressable.h"
#include "foundation/host/HEvent.h"
#include "platform/core/MainThreadDispatcher.h"

namespace game {
namespace {

using engine::testing::World;

// Counts roots by name across the scenes that have objects, so a host made twice gives 2.
int CountRootsNamed(const std::string& name) {
    int count = 0;
    for (auto* scene : engine::ObjectWorld::Current().Scenes().AllWithObjects())
        for (auto* root : scene->roots)
            if (root->name() == name) ++count;
    return count;
}

TEST(HJobs, InitTwiceMakesOneJobHostAndReadsThePlatformOnce) {
    World world;
    HJobs::Init();
    EXPECT_TRUE(HJobs::isInited);
    EXPECT_TRUE(HAddressable::isInited);
    EXPECT_NE(HEvent::host(), nullptr);
    EXPECT_EQ(HJobs::persistentDataPath, world.dataFolder().string());
    EXPECT_EQ(HJobs::deviceUniqueIdentifier, engine::Application::deviceUniqueIdentifier());
    EXPECT_EQ(HJobs::deviceUniqueIdentifier.size(), 32u);

    // A marker value: if the second Init read the platform again, it would overwrite this text and
    // the check below would fail.
    HJobs::deviceUniqueIdentifier = "changed by the game";
    HJobs::Init();
    EXPECT_EQ(HJobs::deviceUniqueIdentifier, "changed by the game");
    EXPECT_EQ(CountRootsNamed("[HEvent]"), 1);
    EXPECT_EQ(CountRootsNamed("[HTimer]"), 1);
    auto* host = engine::GameObject::Find("[HEvent]");
    ASSERT_NE(host, nullptr);
    EXPECT_NE(host->GetComponent<HJobs>(), nullptr);
    EXPECT_TRUE(host->sceneData()->isDontDestroyOnLoad);
}

TEST(HJobs, QueuedJobsRunAtTheFrameEndEachFollowedByItsCallback) {
    World world;
    HJobs::Init();
    std::vector<std::string> log;
    HJobs::PushJob([&] { log.push_back("job 1"); }, [&] { log.push_back("callback 1"); });
    HJobs::PushJob([&] { log.push_back("job 2"); });
    // A null callback counts as none, the same as leaving the argument out, so job 3 adds only its
    // own entry.
    HJobs::PushJob([&] { log.push_back("job 3"); }, nullptr);
    EXPECT_TRUE(log.empty());
    world.Step();
    // One frame empties the whole job queue, unlike HEvent's one-time queue, which gives up one
    // action per frame. Each callback runs right after its own job, before the next job starts.
    EXPECT_EQ(log, (std::vector<std::string>{"job 1", "callback 1", "job 2", "job 3"}));
    log.clear();
    world.Step();
    EXPECT_TRUE(log.empty());
}

TEST(HJobs, FailingJobCannotShiftTheCallbacksOfLaterJobs) {
    World world;
    engine::LogCapture capture;
    HJobs::Init();
    std::vector<std::string> log;
    // The callback belongs to its job, so it is dropped when the job throws. Jobs 2 and 3 still
    // get their own callbacks, not the one before.
    HJobs::PushJob([] { throw std::runtime_error("job failed"); }, [&] { log.push_back("callback of the failed job"); });
    HJobs::PushJob([&] { log.push_back("job 2"); }, [&] { log.push_back("callback 2"); });
    HJobs::PushJob([&] { log.push_back("job 3"); }, [&] { log.push_back("callback 3"); });
    world.Step();
    EXPECT_TRUE(capture.Contains("job failed"));
    // The log is compared only after this second step, so the test does not fix which of the two
    // frames runs jobs 2 and 3.
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"job 2", "callback 2", "job 3", "callback 3"}));
}

TEST(HJobs, OffThreadAnswersOfThePlatformGoThroughTheOneTimeQueue) {
    engine::testing::World world;
    HJobs::Init();
    std::vector<std::thread::id> ranOn;
    std::thread sdk([&] {
        platform::MainThreadDispatcher::Post([&] { ranOn.push_back(std::this_thread::get_id()); });
        platform::MainThreadDispatcher::Post([&] { ranOn.push_back(std::this_thread::get_id()); });
    });
    // After the join both posts are queued, and nothing else writes to ranOn until the steps below
    // run them on this thread.
    sdk.join();
    EXPECT_EQ(platform::MainThreadDispatcher::PendingCount(), 0u) << "not the platform's own queue";
    world.Step();
    ASSERT_EQ(ranOn.size(), 1u) << "the one-time queue runs one action per frame";
    world.Step();
    ASSERT_EQ(ranOn.size(), 2u);
    EXPECT_EQ(ranOn[0], std::this_thread::get_id());
    EXPECT_EQ(ranOn[1], std::this_thread::get_id());
}

}  // namespace
}  // namespace game
