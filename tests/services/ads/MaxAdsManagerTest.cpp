/*
 * Plays the part of the ad SDK against the ad manager and checks what comes back out: load and
 * show requests, analytics and attribution records, popups and the caller's callback. A test
 * brings the SDK up, asks for an ad through the adapter or a static AdsManager call, then raises
 * SDK events by hand, so the order of the Invoke calls is the scenario under test. Level numbers,
 * the banner size and the interstitial delay are static state that tests set or read directly.
 * Load expectations are mostly differences from a count taken earlier in the same test.
 */
#include "services/ads/MaxAdsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "core/statics/Static.h"
#include "engine/app/Application.h"
#include "engine/app/Time.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "platform/settings/Settings.h"
#include "tests/services/ServicesWorld.h"

namespace game {
namespace {

using platform::AdFormat;
using testing::ServicesWorld;

// Looked up on each call instead of being cached, so a test that restarts with another settings
// file compares against the unit ids then in force.
const platform::AdMediationSettings& Units() { return platform::Settings::Current().adMediation; }

// Counts the requests the fake has recorded so far, answered or not. Start-up already requests one
// rewarded, one interstitial and one app open ad, which is why tests save a count first and
// compare with that count plus one.
size_t LoadsOf(const platform::testing::FakeAdMediation& sdk, AdFormat format) {
    return static_cast<size_t>(std::count_if(sdk.loads.begin(), sdk.loads.end(),
                                             [format](const auto& load) { return load.format == format; }));
}

class MaxAdsManagerTest : public ::testing::Test {
protected:
    // Each fixture test begins with the SDK already up, so the start-up loads are in the fake's
    // list before the test body runs. They stay unanswered until a test invokes loaded or
    // loadFailed.
    MaxAdsManagerTest() { game.SdkUp(); }

    // The order is unit id, format, network, placement and revenue. The unit id comes from the
    // settings so that the event names the same unit the adapter uses.
    platform::AdInfo Rewarded() const { return {Units().rewardedUnitId, AdFormat::Rewarded, "LocalNetwork", "SaveMe", 0.02}; }
    platform::AdInfo Inter() const {
        return {Units().interstitialUnitId, AdFormat::Interstitial, "LocalNetwork", "ReplayButton", 0.01};
    }
    // Returned by reference because Invoke has to reach the handlers subscribed on the fake
    // itself; a copy would be a separate object.
    platform::AdEvents& RewardedEvents() { return game.sdk->rewardedEvents; }
    platform::AdEvents& InterEvents() { return game.sdk->interstitialEvents; }

    ServicesWorld game;
};

// Checks the order of start-up: construction alone hands over no key, the next Step initializes
// the SDK with the user id set, and views and loads appear only once the SDK reports that it is
// ready.
TEST(MaxAdsManagerStartUp, TheSdkComesUpTwoFramesLaterAndThenMakesEveryUnit) {
    ServicesWorld game;
    // Must be set before initialization completes, because the medium rectangle's position is
    // worked out from this width and height when its view is made.
    game.device->SetSafeArea({0, 0, 800, 1600});
    EXPECT_TRUE(game.sdk->initializeKeys.empty());
    game.world.Step();
    ASSERT_EQ(game.sdk->initializeKeys, std::vector<std::string>{Units().sdkKey});
    EXPECT_EQ(game.sdk->userId, engine::Application::deviceUniqueIdentifier());
    EXPECT_TRUE(game.sdk->eventsOnMainThread);
    EXPECT_TRUE(game.sdk->views.empty());
    EXPECT_TRUE(game.sdk->loads.empty());

    game.sdk->CompleteInitialization();
    // at() throws for a missing key, so a view that was not made fails the test here, where
    // operator[] would quietly insert an empty one.
    const auto& banner = game.sdk->views.at(Units().bannerUnitId);
    EXPECT_EQ(banner.position, platform::AdViewPosition::BottomCenter);
    EXPECT_FLOAT_EQ(banner.background.a, 0.2f);
    EXPECT_TRUE(banner.autoRefresh);
    EXPECT_FALSE(banner.visible);
    const auto& mrec = game.sdk->views.at(Units().mrecUnitId);
    EXPECT_EQ(mrec.format, AdFormat::MRec);
    EXPECT_FLOAT_EQ(mrec.x, 50);  // (800 / 2 - 300) / 2
    EXPECT_FLOAT_EQ(mrec.y, 440);  // 2 * 20 + 1600 / 2 / 2 - 0
    EXPECT_TRUE(mrec.autoRefresh);
    EXPECT_FALSE(mrec.visible);
    EXPECT_EQ(LoadsOf(*game.sdk, AdFormat::Rewarded), 1u);
    EXPECT_EQ(LoadsOf(*game.sdk, AdFormat::Interstitial), 1u);
    EXPECT_EQ(LoadsOf(*game.sdk, AdFormat::AppOpen), 1u);
}

TEST(MaxAdsManagerStartUp, AUnitMarkedNotUsedIsNeverMade) {
    ServicesWorld game;
    // The stream is a temporary that is destroyed at the end of this statement, so the file is
    // flushed and closed before the restart.
    std::ofstream(game.world.dataFolder() / "settings.json")
        << R"({"adMediation": {"mrecUnitId": "notused", "interstitialUnitId": "notused"}})";
    // The world was built before the file was written, so a restart and a second SDK start-up are
    // needed for the new ids to count.
    game.Restart({});
    game.SdkUp();
    EXPECT_FALSE(game.sdk->views.contains("notused"));
    EXPECT_TRUE(game.sdk->views.contains(Units().bannerUnitId));
    EXPECT_EQ(LoadsOf(*game.sdk, AdFormat::Interstitial), 0u);
    EXPECT_EQ(LoadsOf(*game.sdk, AdFormat::Rewarded), 1u);
    // A later request must not create the unit on demand either.
    game.adapter->ShowMrec();
    EXPECT_FALSE(game.sdk->views.contains("notused"));
    int calls = 0;
    // With no interstitial unit there is nothing to wait for, yet the callback must still run,
    // once, or the screen that asked would never go on.
    game.adapter->ShowIntersAd(RewardPos::HomeButton, [&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
}

TEST(MaxAdsManagerStartUp, ASecondAdapterDestroysItself) {
    ServicesWorld game;
    MaxAdsManager* second = nullptr;
    {
        engine::BuildScope build;
        second = engine::GameObject::Create("Second")->AddComponent<MaxAdsManager>();
    }
    // The raw pointer would dangle once the object is destroyed. The Ref can still be tested then
    // and reads as false.
    const engine::Ref<MaxAdsManager> secondRef = second;
    game.world.Step();
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(MaxAdsManager::instance.get(), game.adapter);
}

TEST_F(MaxAdsManagerTest, BannerSizeIsTheLoadedBannersHeight) {
    // The size stays at -1 until a banner has loaded, even though the view already exists.
    EXPECT_FLOAT_EQ(AdsManager::bannerSize, -1);
    // The rectangle is x, y, width and height, so the expected size is the last number, 50, and
    // not the 320 of the width.
    game.sdk->views[Units().bannerUnitId].layout = engine::Rect{20, 700, 320, 50};
    game.sdk->bannerEvents.loaded.Invoke({Units().bannerUnitId, AdFormat::Banner});
    EXPECT_FLOAT_EQ(AdsManager::bannerSize, 50);
}

// Each impression gives three analytics events in a fixed order, two general ones and one for its
// format, plus one attribution revenue record. Two impressions therefore give six events and two
// records.
TEST_F(MaxAdsManagerTest, BannerAndMediumRectangleImpressionsAreReported) {
    game.sdk->bannerEvents.revenuePaid.Invoke({Units().bannerUnitId, AdFormat::Banner, "LocalNetwork", "", 0.001});
    game.sdk->mrecEvents.revenuePaid.Invoke({Units().mrecUnitId, AdFormat::MRec, "LocalNetwork", "", 0.002});
    EXPECT_EQ(testing::EventNames(*game.analytics),
              (std::vector<std::string>{"ad_impression_tesk", "ad_impression", "ad_banner_display", "ad_impression_tesk",
                                        "ad_impression", "ad_mrec_display"}));
    EXPECT_EQ(game.attribution->revenues.size(), 2u);
}

// One rewarded view: the events the SDK raises after the video was asked for, and how many
// times the reward is paid.
struct ViewCase {
    const char* name;
    // Names are matched one by one in the test body below. A name it doesn't know falls through
    // every branch and raises nothing.
    std::vector<const char*> events;
    int paid;
};

class RewardedViews : public MaxAdsManagerTest, public ::testing::WithParamInterface<ViewCase> {};

// Either a reward or a revenue event before the hide earns the payment, and having both still pays
// once. Time scale and audio are checked along the way: held at 0 and paused on display, back to 1
// and playing on hide.
TEST_P(RewardedViews, TheRewardIsPaidOnceForAViewThatEarnedIt) {
    // Without a ready video ShowVideo only shows a warning, so no view would begin.
    game.sdk->SetReady(AdFormat::Rewarded, Units().rewardedUnitId, true);
    int paid = 0;
    AdsManager::ShowVideo(RewardPos::SaveMe, [&paid] { ++paid; });
    const platform::AdInfo info = Rewarded();
    // Building a std::string from the const char* makes the comparisons below compare characters
    // instead of pointers.
    for (const std::string event : GetParam().events) {
        if (event == "displayed") {
            RewardedEvents().displayed.Invoke(info);
            EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
            EXPECT_TRUE(engine::AudioListener::pause);
        } else if (event == "reward") {
            RewardedEvents().receivedReward.Invoke({"reward", 1}, info);
        } else if (event == "revenue") {
            RewardedEvents().revenuePaid.Invoke(info);
        } else if (event == "hidden") {
            RewardedEvents().hidden.Invoke(info);
            EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
            EXPECT_FALSE(engine::AudioListener::pause);
        } else if (event == "displayFailed") {
            RewardedEvents().displayFailed.Invoke({platform::AdErrorCode::NotReady, "gone"}, info);
            EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
        }
    }
    EXPECT_EQ(paid, GetParam().paid);
}

// The cases differ in what arrives before the first hide. ClosedEarly has neither reward nor
// revenue and pays 0, HiddenTwice pays 1 because the second hide finds nothing left to pay, and
// RewardAfterTheHide pays 0 because the view was already over.
INSTANTIATE_TEST_SUITE_P(
    Orders, RewardedViews,
    ::testing::Values(ViewCase{"WatchedToTheEnd", {"displayed", "revenue", "reward", "hidden"}, 1},
                      ViewCase{"PaidWithoutARewardAnswer", {"displayed", "revenue", "hidden"}, 1},
                      ViewCase{"RewardedWithoutRevenue", {"displayed", "reward", "hidden"}, 1},
                      ViewCase{"ClosedEarly", {"displayed", "hidden"}, 0},
                      ViewCase{"HiddenTwice", {"displayed", "reward", "hidden", "hidden"}, 1},
                      ViewCase{"RewardAfterTheHide", {"displayed", "hidden", "reward"}, 0},
                      ViewCase{"DisplayFailed", {"displayFailed"}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MaxAdsManagerTest, ALateRewardIsNotCarriedIntoTheNextView) {
    game.sdk->SetReady(AdFormat::Rewarded, Units().rewardedUnitId, true);
    int first = 0, second = 0;
    AdsManager::ShowVideo(RewardPos::SaveMe, [&first] { ++first; });
    RewardedEvents().displayed.Invoke(Rewarded());
    RewardedEvents().hidden.Invoke(Rewarded());
    // Arrives after the first view was hidden. If it were remembered, the second view, which earns
    // nothing itself, would pay and second would be 1.
    RewardedEvents().receivedReward.Invoke({}, Rewarded());
    AdsManager::ShowVideo(RewardPos::BoosterHint, [&second] { ++second; });
    RewardedEvents().displayed.Invoke(Rewarded());
    RewardedEvents().hidden.Invoke(Rewarded());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
}

TEST_F(MaxAdsManagerTest, WithoutAReadyVideoThePlayerIsToldAndNothingIsPaid) {
    int paid = 0;
    const size_t loads = game.sdk->loads.size();
    AdsManager::ShowVideo(RewardPos::BoosterCompass, [&paid] { ++paid; });
    EXPECT_EQ(game.popups->warnings, std::vector<std::string>{"No video is available right now. Please try again later."});
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(game.sdk->shows.empty());
    // The start-up load is still unanswered, and asking for a video adds no request beside it.
    EXPECT_EQ(game.sdk->loads.size(), loads);
}

TEST_F(MaxAdsManagerTest, ARewardedViewReportsItsRevenueWithTheRequestsLevel) {
    game.sdk->SetReady(AdFormat::Rewarded, Units().rewardedUnitId, true);
    LevelManager::chapterCurrent = 1;
    LevelManager::levelCurrent = 3;
    AdsManager::ShowVideo(RewardPos::SaveMe, [] {});
    // The level moves on between request and payment. The report below must still say 3, the level
    // at the time of the request.
    LevelManager::levelCurrent = 4;
    // Drops whatever was logged up to the request, so that index 2 below is the completion event.
    game.analytics->events.clear();
    game.attribution->events.clear();
    RewardedEvents().revenuePaid.Invoke(Rewarded());
    EXPECT_EQ(testing::EventNames(*game.analytics),
              (std::vector<std::string>{"ad_impression_tesk", "ad_impression", "ads_reward_complete"}));
    EXPECT_EQ(testing::Flatten(game.analytics->events[2].parameters),
              (testing::Parameters{{"placement", "SaveMe"}, {"chapter", "1"}, {"level", "3"}}));
    EXPECT_EQ(testing::EventNames(*game.attribution), std::vector<std::string>{"ad_impression_tesk"});
    ASSERT_EQ(game.attribution->revenues.size(), 1u);
    EXPECT_EQ(game.analytics->userProperties.back(), (std::pair<std::string, std::string>{"Reward", "1"}));
}

TEST_F(MaxAdsManagerTest, AnInterstitialHoldsTheGameWhileItShowsAndThenGoesOn) {
    // Answers the start-up load, so that it no longer counts as under way when the reload is
    // expected after the hide.
    InterEvents().loaded.Invoke(Inter());
    game.sdk->SetReady(AdFormat::Interstitial, Units().interstitialUnitId, true);
    int calls = 0;
    game.adapter->ShowIntersAd(RewardPos::ReplayButton, [&calls] { ++calls; });
    EXPECT_EQ(Static::interShowOnSession, 1);
    ASSERT_EQ(game.sdk->shows.size(), 1u);
    EXPECT_EQ(game.sdk->shows[0].placement, "ReplayButton");
    InterEvents().displayed.Invoke(Inter());
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    EXPECT_TRUE(engine::AudioListener::pause);
    // Any value other than 0 would do; it makes the reset by the paid impression visible.
    AdsManager::timeDelayShowInter = 30;
    InterEvents().revenuePaid.Invoke(Inter());
    EXPECT_FLOAT_EQ(AdsManager::timeDelayShowInter, 0);
    // Being paid is not the end of the ad. The callback waits for the hide, so the game doesn't go
    // on behind it.
    EXPECT_EQ(calls, 0);
    const size_t loads = LoadsOf(*game.sdk, AdFormat::Interstitial);
    InterEvents().hidden.Invoke(Inter());
    // A repeated hide must neither run the callback again nor start another load, hence one call
    // and exactly one extra load.
    InterEvents().hidden.Invoke(Inter());
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(engine::AudioListener::pause);
    EXPECT_EQ(LoadsOf(*game.sdk, AdFormat::Interstitial), loads + 1);
    EXPECT_EQ(game.analytics->userProperties.back(), (std::pair<std::string, std::string>{"Inter", "1"}));
}

TEST_F(MaxAdsManagerTest, AnInterstitialThatFailsToShowGoesOnOnceAndReloadsTwoSecondsLater) {
    InterEvents().loaded.Invoke(Inter());
    game.sdk->SetReady(AdFormat::Interstitial, Units().interstitialUnitId, true);
    int calls = 0;
    game.adapter->ShowIntersAd(RewardPos::ReplayButton, [&calls] { ++calls; });
    const size_t loads = LoadsOf(*game.sdk, AdFormat::Interstitial);
    InterEvents().displayFailed.Invoke({platform::AdErrorCode::NotReady, "gone"}, Inter());
    EXPECT_EQ(calls, 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    // 1.9 seconds and then 0.2 more put the two checks on either side of the two-second delay, at
    // 1.9 and 2.1 seconds.
    game.world.StepSeconds(1.9);
    EXPECT_EQ(LoadsOf(*game.sdk, AdFormat::Interstitial), loads);
    game.world.StepSeconds(0.2);
    EXPECT_EQ(LoadsOf(*game.sdk, AdFormat::Interstitial), loads + 1);
    // No new request was made since the first failure, so the callback is already used up and
    // calls stays at 1.
    InterEvents().displayFailed.Invoke({platform::AdErrorCode::NotReady, "gone"}, Inter());
    EXPECT_EQ(calls, 1);
}

TEST_F(MaxAdsManagerTest, WithoutAReadyInterstitialTheScreenGoesOnAndOneLoadStarts) {
    InterEvents().loaded.Invoke(Inter());  // the start-up load has answered
    int calls = 0;
    const size_t loads = LoadsOf(*game.sdk, AdFormat::Interstitial);
    // The first request starts a load and the second finds it under way, so two callbacks run but
    // only one load is added.
    game.adapter->ShowIntersAd(RewardPos::ReplayButton, [&calls] { ++calls; });
    game.adapter->ShowIntersAd(RewardPos::ReplayButton, [&calls] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(LoadsOf(*game.sdk, AdFormat::Interstitial), loads + 1);
    EXPECT_EQ(Static::interShowOnSession, 0);
}

TEST_F(MaxAdsManagerTest, FailedInterstitialLoadsKeepOneReloadWhateverTheRequests) {
    const platform::AdError noFill{platform::AdErrorCode::NoFill, "no fill"};
    // Offline: every load fails in the frame after it starts, while the player keeps asking
    // for interstitials three times a second.
    size_t answered = 0;
    for (int frame = 0; frame < 600; ++frame) {
        if (frame % 20 == 0) game.adapter->ShowIntersAd(RewardPos::HomeButton, [] {});
        // The count is taken once before the inner loop, so a load started by one of these
        // failures is answered in the next frame and the loop can't chase its own reloads.
        for (const size_t loads = LoadsOf(*game.sdk, AdFormat::Interstitial); answered < loads; ++answered)
            InterEvents().loadFailed.Invoke(Units().interstitialUnitId, noFill);
        game.world.Step();
    }
    // The start-up load and one reload a second.
    EXPECT_LE(LoadsOf(*game.sdk, AdFormat::Interstitial), 11u);
    // 600 frames at 60 a second are ten seconds, so at most 1 + 10 = 11 loads. The lower bound
    // lets the last reload fall just past the final frame and still proves that reloading goes on.
    EXPECT_GE(LoadsOf(*game.sdk, AdFormat::Interstitial), 10u);
}

TEST_F(MaxAdsManagerTest, FailedRewardedLoadsBackOffToAMinuteAndAHalf) {
    const platform::AdError noFill{platform::AdErrorCode::NoFill, "no fill"};
    std::vector<double> waits;
    double last = engine::Time::timeAsDouble();
    size_t seen = LoadsOf(*game.sdk, AdFormat::Rewarded);
    RewardedEvents().loadFailed.Invoke(Units().rewardedUnitId, noFill);
    while (waits.size() < 4) {
        // With quarter-second steps a reload is noticed up to 0.25 seconds late, which the 0.3
        // tolerance below covers.
        game.world.Step(0.25);
        if (LoadsOf(*game.sdk, AdFormat::Rewarded) == seen) continue;
        seen = LoadsOf(*game.sdk, AdFormat::Rewarded);
        waits.push_back(engine::Time::timeAsDouble() - last);
        last = engine::Time::timeAsDouble();
        RewardedEvents().loadFailed.Invoke(Units().rewardedUnitId, noFill);
    }
    ASSERT_EQ(waits.size(), 4u);
    // Each wait is four times the one before until it reaches 64 seconds, where it stays.
    const double expected[] = {4, 16, 64, 64};
    for (size_t i = 0; i < 4; ++i) EXPECT_NEAR(waits[i], expected[i], 0.3) << i;
}

TEST_F(MaxAdsManagerTest, TheAppOpenAdShowsWhenReadyAndReloadsAfterItCloses) {
    const size_t loads = LoadsOf(*game.sdk, AdFormat::AppOpen);
    EXPECT_FALSE(game.adapter->ShowAOA());  // the start-up load is still under way
    EXPECT_EQ(LoadsOf(*game.sdk, AdFormat::AppOpen), loads);
    // A failed answer ends the start-up load. The next refused request then leaves one further
    // load on the list, where the refusal before it left none.
    game.sdk->appOpenEvents.loadFailed.Invoke(Units().appOpenUnitId, {});
    EXPECT_FALSE(game.adapter->ShowAOA());
    EXPECT_EQ(LoadsOf(*game.sdk, AdFormat::AppOpen), loads + 1);
    game.sdk->SetReady(AdFormat::AppOpen, Units().appOpenUnitId, true);
    EXPECT_TRUE(game.adapter->ShowAOA());
    game.sdk->appOpenEvents.hidden.Invoke({Units().appOpenUnitId, AdFormat::AppOpen});
    EXPECT_EQ(LoadsOf(*game.sdk, AdFormat::AppOpen), loads + 2);
}

}  // namespace
}  // namespace game
