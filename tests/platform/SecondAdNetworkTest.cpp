/*
 * Runs the local second ad network through loads, shows and failures and checks which events it
 * raises, in what order and on which thread. A recorder subscribes to the network, notes each
 * event on the thread that raised it, and posts a second note through MainThreadDispatcher, so the
 * tests can compare arrival with hand-off. Tests move the run forward by stepping the World, so a
 * recorder has to be attached before the steps in which its events fall due. Where a test installs
 * a new network, it must use the reference Install returns, not the fixture's.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "Stepping.h"
#include "platform/ads/LocalSecondAdNetwork.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/core/Services.h"

namespace platform::testing {
namespace {

// What a correct handler does: note the event where it arrives, hand the rest to the main loop.
class HandOffRecorder {
public:
    // Each handler captures `this` and none is removed again, so the recorder has to stay alive
    // for as long as the network can still raise events.
    explicit HandOffRecorder(SecondAdNetwork& network) {
        network.loaded.Add([this](const std::string&, SecondAdFormat) { Arrive("loaded"); });
        network.loadFailed.Add([this](const std::string&, SecondAdFormat, const SecondAdError&) { Arrive("loadFailed"); });
        network.opened.Add([this](const std::string&, SecondAdFormat) { Arrive("opened"); });
        network.impression.Add([this](const std::string&, SecondAdFormat) { Arrive("impression"); });
        network.paid.Add([this](const std::string&, SecondAdFormat, const AdValue& value) {
            Arrive("paid");
            paidMicros = value.valueMicros;
        });
        network.rewardEarned.Add([this](const std::string&, const SecondAdReward&) { Arrive("rewardEarned"); });
        network.closed.Add([this](const std::string&, SecondAdFormat) { Arrive("closed"); });
        network.failedToShow.Add([this](const std::string&, SecondAdFormat, const SecondAdError&) { Arrive("failedToShow"); });
    }
    // Written on the network's thread while the main loop waits; read on the main thread after.
    std::vector<std::string> arrived;
    // Filled only inside the posted callbacks, so an event whose post has not run yet is in
    // `arrived` but not here.
    std::vector<std::string> handedOver;
    // Both flags latch: once one event has set them they stay set, so a single check at the end
    // covers the whole run.
    bool anyOnMainThread = false;
    bool anyHandOffOffMainThread = false;
    int64_t paidMicros = 0;

private:
    void Arrive(const char* event) {
        arrived.emplace_back(event);
        anyOnMainThread = anyOnMainThread || MainThreadDispatcher::IsMainThread();
        // The callback copies the pointer, not the text, so `event` must outlive the post. The
        // callers above pass string literals, which do.
        MainThreadDispatcher::Post([this, event] {
            anyHandOffOffMainThread = anyHandOffOffMainThread || !MainThreadDispatcher::IsMainThread();
            handedOver.emplace_back(event);
        });
    }
};

// Hands each test a network that is already initialised, with short fixed times. Tests that need
// the time before initialisation use plain TEST instead.
class LocalSecondAdNetworkTest : public ::testing::Test {
protected:
    void SetUp() override {
        // With a load of 1 second and a show of 4, stepping 2 seconds spans a load and stepping 5
        // spans a whole show. The step lengths in the tests depend on these two values.
        network.options.timing.loadDelaySeconds = 1;
        network.options.timing.showSeconds = 4;
        network.Initialize();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs on a
        // network that never came up.
        ASSERT_TRUE(StepUntil(world, [&] { return network.isInitialized(); }));
        world.Step();  // the hand-off of `initialized`, if any, is done
    }
    // Members are built in declaration order, so the World exists before the next line asks
    // Services for the network. The reference cast throws if a different implementation is being
    // served.
    engine::testing::World world;
    LocalSecondAdNetwork& network = dynamic_cast<LocalSecondAdNetwork&>(Services::secondAdNetwork());
};

TEST(LocalSecondAdNetworkStartTest, InitialisationAnswersOffTheMainThreadWithAdapterStates) {
    engine::testing::World world;
    auto& network = dynamic_cast<LocalSecondAdNetwork&>(Services::secondAdNetwork());
    // Starts as true so that a handler that never runs fails the EXPECT_FALSE below instead of
    // passing it.
    bool onMain = true;
    size_t adapters = 0;
    network.initialized.Add([&](const std::vector<AdapterStatus>& states) {
        onMain = MainThreadDispatcher::IsMainThread();
        adapters = states.size();
    });
    network.Initialize();
    ASSERT_TRUE(StepUntil(world, [&] { return network.isInitialized(); }));
    EXPECT_FALSE(onMain);
    EXPECT_EQ(adapters, 1u);
}

TEST_F(LocalSecondAdNetworkTest, FullScreenAdsAnswerInOrderOffTheMainThreadAndReachItByHandOff) {
    struct Case {
        SecondAdFormat format;
        std::vector<std::string> events;
    };
    const Case cases[] = {
        {SecondAdFormat::Rewarded, {"loaded", "opened", "impression", "paid", "rewardEarned", "closed"}},
        {SecondAdFormat::Interstitial, {"loaded", "opened", "impression", "paid", "closed"}},
        {SecondAdFormat::AppOpen, {"loaded", "opened", "impression", "paid", "closed"}},
    };
    const LocalSecondAdNetwork::Options options = network.options;  // `network` is replaced below
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.format));
        // A new network for each case means "unit" starts unloaded and the recorder sees one
        // format's events only.
        auto& fresh = Services::Install<LocalSecondAdNetwork>(options);
        fresh.Initialize();
        ASSERT_TRUE(StepUntil(world, [&] { return fresh.isInitialized(); }));
        HandOffRecorder recorder(fresh);
        fresh.Load(c.format, "unit", {});
        ASSERT_TRUE(StepUntil(world, [&] { return fresh.CanShow("unit"); }));
        fresh.Show("unit");
        // The show takes 4 seconds; the fifth leaves room for "closed" and its hand-off to the
        // main thread.
        world.StepSeconds(5);

        EXPECT_EQ(recorder.arrived, c.events);
        EXPECT_EQ(recorder.handedOver, c.events);
        EXPECT_FALSE(recorder.anyOnMainThread);
        EXPECT_FALSE(recorder.anyHandOffOffMainThread);
        EXPECT_GT(recorder.paidMicros, 0);
        // One show uses the ad up, so the same unit can't be shown again on the strength of the
        // earlier load.
        EXPECT_FALSE(fresh.CanShow("unit"));
    }
}

// There is no Show call here: the load alone leads to "impression" and "paid", and no "opened" is
// raised.
TEST_F(LocalSecondAdNetworkTest, BannersShowThemselvesOnceLoadedAndKeepTheirRequestExtras) {
    HandOffRecorder recorder(network);
    const SecondAdRequest request{{{"collapsible", "bottom"}, {"collapsible_request_id", "12345-67890-12345-67890-12345"}}};
    network.Load(SecondAdFormat::Banner, "banner", request);
    world.StepSeconds(2);
    EXPECT_EQ(recorder.arrived, (std::vector<std::string>{"loaded", "impression", "paid"}));
    ASSERT_NE(network.LastRequest("banner"), nullptr);
    EXPECT_EQ(network.LastRequest("banner")->extras, request.extras);
    EXPECT_FALSE(network.CanShow("banner"));  // not a full-screen ad
}

TEST_F(LocalSecondAdNetworkTest, NativeAdsCarryTheirContentOnceLoaded) {
    network.Load(SecondAdFormat::Native, "native", {});
    // Checked before any step, while the 1-second load is still running, so there is no content
    // yet.
    EXPECT_FALSE(network.GetNativeAd("native").has_value());
    world.StepSeconds(2);
    const std::optional<NativeAdContent> ad = network.GetNativeAd("native");
    ASSERT_TRUE(ad.has_value());
    EXPECT_FALSE(ad->headline.empty());
    // Four entries per pixel: an icon 2 wide and 3 high would need 2 * 3 * 4 = 24.
    EXPECT_EQ(ad->iconPixels.size(), static_cast<size_t>(ad->iconWidth * ad->iconHeight * 4));
    network.Destroy("native");
    EXPECT_FALSE(network.GetNativeAd("native").has_value());
}

TEST_F(LocalSecondAdNetworkTest, FailuresAnswerAlone) {
    struct Case {
        const char* name;
        double fillRate;
        bool show;
        std::vector<std::string> events;
    };
    const LocalSecondAdNetwork::Options base = network.options;  // `network` is replaced below
    // With a fill rate of 0.0 the load finds no ad and gives "loadFailed". With 1.0 only Show is
    // called, so the unit was never loaded and the answer is "failedToShow".
    for (const Case& c : {Case{"no fill", 0.0, false, {"loadFailed"}}, Case{"show unloaded", 1.0, true, {"failedToShow"}}}) {
        SCOPED_TRACE(c.name);
        LocalSecondAdNetwork::Options options = base;
        options.timing.fillRate = c.fillRate;
        auto& fresh = Services::Install<LocalSecondAdNetwork>(options);
        fresh.Initialize();
        ASSERT_TRUE(StepUntil(world, [&] { return fresh.isInitialized(); }));
        HandOffRecorder recorder(fresh);
        if (c.show) fresh.Show("inter");
        else fresh.Load(SecondAdFormat::Interstitial, "inter", {});
        // Longer than a load and a show together (1 + 4 = 5 seconds), so an unwanted event
        // following the failure would also be recorded.
        world.StepSeconds(6);
        EXPECT_EQ(recorder.arrived, c.events);
        EXPECT_EQ(recorder.handedOver, c.events);
    }
}

// Initialize is never called, and the load must still be answered with an event rather than
// silence.
TEST(LocalSecondAdNetworkStartTest, LoadsBeforeInitialisationFail) {
    engine::testing::World world;
    auto& network = Services::secondAdNetwork();
    HandOffRecorder recorder(network);
    network.Load(SecondAdFormat::Interstitial, "inter", {});
    world.StepSeconds(1);
    EXPECT_EQ(recorder.arrived, std::vector<std::string>{"loadFailed"});
}

}  // namespace
}  // namespace platform::testing
