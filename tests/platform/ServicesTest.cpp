/*
 * Checks which implementation Services hands out, and that the fakes behave as the tests direct.
 * Install puts a fake in place of a service and returns it, after which the matching accessor
 * returns that same object until the app ends. The fake tests use both sides: they call the
 * service as the game would, then use the fake's own members to supply the answer or read what was
 * recorded. Each test creates a World before it touches Services, because the installed services
 * last only as long as the running app.
 */
#include <gtest/gtest.h>

#include "Stepping.h"
#include "platform/ads/LocalAdMediation.h"
#include "platform/ads/LocalSecondAdNetwork.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/analytics/LocalAttribution.h"
#include "platform/billing/LocalBilling.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/core/OffThread.h"
#include "platform/core/Services.h"
#include "platform/device/LocalDevice.h"
#include "platform/haptics/LocalHaptics.h"
#include "platform/intents/LocalIntents.h"
#include "platform/net/CurlHttp.h"
#include "platform/net/LocalReachability.h"
#include "platform/remoteconfig/LocalRemoteConfig.h"
#include "platform/store/LocalAppUpdate.h"
#include "platform/store/LocalStoreReview.h"
#include "platform/testing/FakeAdMediation.h"
#include "platform/testing/FakeAnalytics.h"
#include "platform/testing/FakeBilling.h"
#include "platform/testing/FakeDevice.h"
#include "platform/testing/FakeHaptics.h"
#include "platform/testing/FakeIntents.h"
#include "platform/testing/FakeNet.h"
#include "platform/testing/FakeRemoteConfig.h"
#include "platform/testing/FakeSecondAdNetwork.h"
#include "platform/testing/FakeStore.h"

namespace platform::testing {
namespace {

// The pointer form of dynamic_cast gives null on a mismatch where the reference form would throw,
// so a wrong type shows up as a failed expectation. Only `Expected` has to be named; `Interface`
// is deduced.
template <typename Expected, typename Interface>
bool Is(Interface& service) {
    return dynamic_cast<Expected*>(&service) != nullptr;
}

TEST(ServicesTest, EveryServiceStartsAsItsLocalImplementation) {
    engine::testing::World world;
    EXPECT_TRUE(Is<LocalDevice>(Services::device()));
    EXPECT_TRUE(Is<LocalHaptics>(Services::haptics()));
    EXPECT_TRUE(Is<CurlHttp>(Services::http()));
    EXPECT_TRUE(Is<LocalReachability>(Services::reachability()));
    EXPECT_TRUE(Is<LocalAdMediation>(Services::adMediation()));
    EXPECT_TRUE(Is<LocalSecondAdNetwork>(Services::secondAdNetwork()));
    EXPECT_TRUE(Is<LocalBilling>(Services::billing()));
    EXPECT_TRUE(Is<LocalAnalytics>(Services::analytics()));
    EXPECT_TRUE(Is<LocalAttribution>(Services::attribution()));
    EXPECT_TRUE(Is<LocalRemoteConfig>(Services::remoteConfig()));
    EXPECT_TRUE(Is<LocalAppUpdate>(Services::appUpdate()));
    EXPECT_TRUE(Is<LocalStoreReview>(Services::storeReview()));
    EXPECT_TRUE(Is<LocalIntents>(Services::intents()));
    // Two calls return one object, so state set through one call is seen by the next.
    EXPECT_EQ(&Services::adMediation(), &Services::adMediation());
}

// Addresses are compared rather than types, which proves that the accessor serves the very object
// Install returned and not another fake of the same class.
TEST(ServicesTest, InstalledFakesServeUntilTheAppEnds) {
    engine::testing::World world;
    auto& device = Services::Install<FakeDevice>();
    auto& haptics = Services::Install<FakeHaptics>();
    auto& http = Services::Install<FakeHttp>();
    auto& reachability = Services::Install<FakeReachability>();
    auto& ads = Services::Install<FakeAdMediation>();
    auto& second = Services::Install<FakeSecondAdNetwork>();
    auto& billing = Services::Install<FakeBilling>();
    auto& analytics = Services::Install<FakeAnalytics>();
    auto& attribution = Services::Install<FakeAttribution>();
    auto& remote = Services::Install<FakeRemoteConfig>();
    auto& update = Services::Install<FakeAppUpdate>();
    auto& review = Services::Install<FakeStoreReview>();
    auto& intents = Services::Install<FakeIntents>();
    EXPECT_EQ(&Services::device(), &device);
    EXPECT_EQ(&Services::haptics(), &haptics);
    EXPECT_EQ(&Services::http(), &http);
    EXPECT_EQ(&Services::reachability(), &reachability);
    EXPECT_EQ(&Services::adMediation(), &ads);
    EXPECT_EQ(&Services::secondAdNetwork(), &second);
    EXPECT_EQ(&Services::billing(), &billing);
    EXPECT_EQ(&Services::analytics(), &analytics);
    EXPECT_EQ(&Services::attribution(), &attribution);
    EXPECT_EQ(&Services::remoteConfig(), &remote);
    EXPECT_EQ(&Services::appUpdate(), &update);
    EXPECT_EQ(&Services::storeReview(), &review);
    EXPECT_EQ(&Services::intents(), &intents);

    // The restart ends the app that the fakes were installed for. The references taken above must
    // not be used after this line.
    world.Restart();
    // Four of the thirteen replaced services stand for the rest here. A local type coming back
    // shows that the fake was dropped.
    EXPECT_TRUE(Is<LocalDevice>(Services::device()));
    EXPECT_TRUE(Is<LocalAdMediation>(Services::adMediation()));
    EXPECT_TRUE(Is<LocalBilling>(Services::billing()));
    EXPECT_TRUE(Is<LocalIntents>(Services::intents()));
}

TEST(ServicesTest, ALocalAdRunningWhenTheAppEndsNeverCallsBack) {
    // Declared outside the block so that it outlives the first World: a late callback would still
    // find a valid counter and be noticed.
    int calls = 0;
    {
        engine::testing::World world;
        auto& ads = Services::adMediation();
        ads.rewardedEvents.loaded.Add([&](const AdInfo&) { ++calls; });
        ads.Initialize("key");
        ASSERT_TRUE(StepUntil(world, [&] { return ads.isInitialized(); }));
        ads.LoadAd(AdFormat::Rewarded, "video");
        // One frame leaves the load still running when the block ends and takes the World with it.
        world.Step();
    }
    engine::testing::World next;
    // Five seconds in a new World give a callback left over from the first one time to arrive.
    next.StepSeconds(5);
    EXPECT_EQ(calls, 0);
}

// Covers both orders: first the question is asked and answered later, then the answer is queued
// before the question.
TEST(FakeServicesTest, HeldAnswersArriveWhenTheTestGivesThem) {
    engine::testing::World world;
    auto& analytics = Services::Install<FakeAnalytics>();
    engine::Task<DependencyStatus> check = Services::analytics().CheckAndFixDependencies();
    // Frames alone must not complete the check; it waits until the test answers.
    world.StepFrames(3);
    EXPECT_FALSE(check.IsCompleted());
    analytics.dependencies.Answer(DependencyStatus::UnavailableMissing);
    world.Step();
    ASSERT_TRUE(check.IsCompleted());
    EXPECT_EQ(check.GetResult(), DependencyStatus::UnavailableMissing);

    analytics.dependencies.Answer(DependencyStatus::Available);  // queued ahead of the request
    engine::Task<DependencyStatus> second = Services::analytics().CheckAndFixDependencies();
    // No step is needed this time: the queued answer completes the task within the call itself.
    ASSERT_TRUE(second.IsCompleted());
    EXPECT_EQ(second.GetResult(), DependencyStatus::Available);
    EXPECT_EQ(analytics.dependencies.askedCount(), 2);
}

// Follows one key through the stages: "60" from the defaults, still "60" after a successful fetch
// of "45", and "45" only once Activate has run.
TEST(FakeServicesTest, FakeRemoteConfigFetchesWhatTheTestServes) {
    engine::testing::World world;
    auto& remote = Services::Install<FakeRemoteConfig>();
    engine::Task<> defaults = remote.SetDefaults({{"saveme_time", "60"}});
    ASSERT_TRUE(defaults.IsCompleted());
    engine::Task<FetchStatus> fetch = remote.Fetch(0);
    // The fetch has no answer yet, so its status has to read Pending rather than a result.
    EXPECT_EQ(remote.lastFetchStatus(), FetchStatus::Pending);
    remote.fetches.Answer({FetchStatus::Success, {{"saveme_time", "45"}}});
    ASSERT_TRUE(StepUntilDone(world, fetch));
    EXPECT_EQ(fetch.GetResult(), FetchStatus::Success);
    EXPECT_EQ(remote.GetValue("saveme_time"), "60");
    EXPECT_TRUE(remote.Activate().GetResult());
    EXPECT_EQ(remote.GetValue("saveme_time"), "45");
    // The fake keeps the argument of each Fetch call, here the single 0 passed above.
    EXPECT_EQ(remote.fetchRequests, std::vector<double>{0});
}

TEST(FakeServicesTest, FakeBillingAnswersThroughTheGamesListener) {
    engine::testing::World world;
    auto& billing = Services::Install<FakeBilling>();
    std::vector<std::string> heard;
    // The listener is filled by position: the first callback runs when billing is initialised, the
    // third when a product is delivered. The second and fourth are null, so their events have no
    // handler.
    billing.Initialize({{"removeads", ProductType::NonConsumable}},
                       {[&] { heard.push_back("initialized"); }, nullptr,
                        [&](const Product& p) {
                            heard.push_back("delivered:" + p.id);
                            return PurchaseProcessingResult::Pending;
                        },
                        nullptr});
    // Has to come before the FindProduct calls, whose results are dereferenced without a check.
    billing.AnswerInitialized({Product{"removeads", ProductType::NonConsumable, true, "$5.99", 5.99, "USD"}});
    // Starting a purchase only records it. Nothing is delivered until the test calls Deliver,
    // which is why `heard` ends with a single delivery.
    Services::billing().InitiatePurchase("removeads");
    // Deliver passes the listener's own return value back, so a test can see how the game
    // processed the purchase.
    EXPECT_EQ(billing.Deliver(*billing.FindProduct("removeads")), PurchaseProcessingResult::Pending);
    billing.FailPurchase(*billing.FindProduct("removeads"), PurchaseFailureReason::UserCancelled);  // no listener: ignored
    EXPECT_EQ(heard, (std::vector<std::string>{"initialized", "delivered:removeads"}));
    EXPECT_EQ(billing.purchases, std::vector<std::string>{"removeads"});
}

TEST(FakeServicesTest, FakeAdEventsCanBeRaisedFromAnotherThread) {
    engine::testing::World world;
    auto& ads = Services::Install<FakeAdMediation>();
    bool offMain = false;
    ads.interstitialEvents.hidden.Add([&](const AdInfo&) { offMain = !MainThreadDispatcher::IsMainThread(); });
    Services::adMediation().ShowAd(AdFormat::Interstitial, "inter", "GiveUp");
    // Must be fatal, since the next line reads element 0.
    ASSERT_EQ(ads.shows.size(), 1u);
    EXPECT_EQ(ads.shows[0].placement, "GiveUp");
    // Invoke runs the handlers on the calling thread, so the handler sees the other thread.
    // `offMain` is a plain bool, so reading it below relies on that call having finished.
    RunOnOtherThread([&] { ads.interstitialEvents.hidden.Invoke(AdInfo{"inter", AdFormat::Interstitial}); });
    EXPECT_TRUE(offMain);
}

}  // namespace
}  // namespace platform::testing
