/*
 * Runs BackFillAdsManager against a scripted second ad network. The fixture brings the manager up
 * in a world whose mediation SDK is already running; a test then gives a unit id to the format it
 * needs, asks for an ad and raises the network's answers on another thread. Those answers take
 * effect in later main-thread frames, so frames are stepped, by Drain or for longer, before the
 * results are read from the fake's loads, shows and destroyed lists, the callbacks and the time
 * scale.
 */
#include "services/ads/BackFillAdsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "platform/core/MainThreadDispatcher.h"
#include "platform/core/OffThread.h"
#include "platform/settings/Settings.h"
#include "platform/testing/FakeNet.h"
#include "platform/testing/FakeSecondAdNetwork.h"
#include "tests/services/ServicesWorld.h"

namespace game {
namespace {

using platform::SecondAdFormat;
using testing::ServicesWorld;

class BackFillAdsManagerTest : public ::testing::Test {
protected:
    BackFillAdsManagerTest() {
        net = &platform::Services::Install<platform::testing::FakeSecondAdNetwork>();
        reachability = &platform::Services::Install<platform::testing::FakeReachability>();
        reachability->reachability = platform::NetworkReachability::ViaLocalArea;
        // On a phone the connectivity probe asks the reachability flag, not the web.
        engine::Application::SetPlatform(engine::RuntimePlatform::Android);
        game.SdkUp();
        backFill = engine::GameObject::Create("BackFill")->AddComponent<BackFillAdsManager>();
        // Ids come first: the network's start leads to a load of the app-open ad, which needs its
        // unit id. Tests that change an id do so after this, so AsignID cannot overwrite it.
        backFill->AsignID();
        backFill->InitializeSdk();
        // The network answers on a thread of its own.
        OffThread([this] { net->initialized.Invoke({{"LocalNetwork", true, "ready"}}); });
        Drain();
    }

    /// Raises the network's answers as the real one does: on another thread.
    static void OffThread(const std::function<void()>& answer) { platform::RunOnOtherThread(answer); }
    /// Frames enough for every answer handed to the main thread to have run.
    void Drain() { game.world.StepFrames(4); }
    size_t LoadsOf(const std::string& unit) const {
        return static_cast<size_t>(std::count_if(net->loads.begin(), net->loads.end(),
                                                 [&unit](const auto& load) { return load.adUnitId == unit; }));
    }

    ServicesWorld game;
    platform::testing::FakeSecondAdNetwork* net = nullptr;
    platform::testing::FakeReachability* reachability = nullptr;
    BackFillAdsManager* backFill = nullptr;
};

TEST_F(BackFillAdsManagerTest, ItComesUpWithOnlyTheAppOpenUnitInUse) {
    EXPECT_EQ(net->initializeCount, 1);
    EXPECT_TRUE(backFill->isInited);
    const std::string& appOpen = platform::Settings::Current().secondAdNetwork.appOpenUnitId;
    EXPECT_EQ(backFill->appOpenUnitId, appOpen);
    for (const std::string* unit : {&backFill->nativeAdUnitId, &backFill->collapsibleBannerUnitId, &backFill->smallBannerUnitId,
                                    &backFill->interstitialUnitId, &backFill->rewardedUnitId})
        EXPECT_EQ(*unit, BackFillAdsManager::adDefaultNotUsed);
    ASSERT_EQ(net->loads.size(), 1u);
    EXPECT_EQ(net->loads[0].format, SecondAdFormat::AppOpen);
    EXPECT_EQ(net->loads[0].adUnitId, appOpen);
    // The small banner does not test the marker.
    backFill->ShowBannerSmall();
    // The load goes out with the marker as its unit id. The native and rewarded requests below
    // leave the count at 1 because they do test for it.
    EXPECT_EQ(LoadsOf(BackFillAdsManager::adDefaultNotUsed), 1u);
    backFill->RequestNativeAd();
    backFill->LoadRewardedAd();
    EXPECT_EQ(LoadsOf(BackFillAdsManager::adDefaultNotUsed), 1u);
}

// The network's paid event reports what the ad was worth and has nothing to do with the player's
// reward, which the local counter follows. The second rewardEarned comes before the close and must
// not run the callback again. The time scale is 0 once the ad has opened and 1 again after it has
// closed, and by then the next ad has been asked for.
TEST_F(BackFillAdsManagerTest, ARewardIsPaidOnceOnTheMainThread) {
    backFill->rewardedUnitId = "rv";
    net->showable.insert("rv");
    int paid = 0;
    bool onMainThread = false;
    backFill->ShowRewardedAd(RewardPos::ShopGold80, [&] {
        ++paid;
        onMainThread = platform::MainThreadDispatcher::IsMainThread();
    });
    ASSERT_EQ(net->shows, std::vector<std::string>{"rv"});
    OffThread([this] {
        net->opened.Invoke("rv", SecondAdFormat::Rewarded);
        net->paid.Invoke("rv", SecondAdFormat::Rewarded, {24000, "USD", platform::AdValuePrecision::Estimated});
        net->rewardEarned.Invoke("rv", {"reward", 1});
    });
    EXPECT_EQ(paid, 0);  // nothing runs on the network's thread
    Drain();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0);
    EXPECT_FLOAT_EQ(AdsManager::timeDelayShowInter, AdsManager::CappingAfterVideo());
    OffThread([this] {
        net->rewardEarned.Invoke("rv", {"reward", 1});
        net->closed.Invoke("rv", SecondAdFormat::Rewarded);
    });
    Drain();
    EXPECT_EQ(paid, 1);
    EXPECT_TRUE(onMainThread);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(LoadsOf("rv"), 1u);
}

// A failure drops the callback for good: the reward that arrives late finds nothing to pay. One
// load has been asked for by the end.
TEST_F(BackFillAdsManagerTest, ARewardedAdThatFailsToShowNeverPays) {
    backFill->rewardedUnitId = "rv";
    net->showable.insert("rv");
    int paid = 0;
    backFill->ShowRewardedAd(RewardPos::SaveMe, [&paid] { ++paid; });
    OffThread([this] { net->failedToShow.Invoke("rv", SecondAdFormat::Rewarded, {4, "cannot show"}); });
    Drain();
    OffThread([this] { net->rewardEarned.Invoke("rv", {"reward", 1}); });
    Drain();
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(LoadsOf("rv"), 1u);
}

// Each of the three requests adds exactly one call: at once when nothing can show, by the close
// when the ad is shown, and after the failure when it cannot be.
TEST_F(BackFillAdsManagerTest, AnInterstitialGoesOnOnceWhateverHappensToIt) {
    backFill->interstitialUnitId = "int";
    int calls = 0;
    backFill->ShowIntersAd(RewardPos::HomeButton, [&calls] { ++calls; });
    EXPECT_EQ(calls, 1);  // none can show: the screen goes on at once

    net->showable.insert("int");
    backFill->ShowIntersAd(RewardPos::HomeButton, [&calls] { ++calls; });
    OffThread([this] {
        net->opened.Invoke("int", SecondAdFormat::Interstitial);
        net->impression.Invoke("int", SecondAdFormat::Interstitial);
        net->paid.Invoke("int", SecondAdFormat::Interstitial, {});
        net->closed.Invoke("int", SecondAdFormat::Interstitial);
    });
    Drain();
    EXPECT_EQ(calls, 2);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_EQ(testing::EventNames(*game.attribution).back(), "af_inters_displayed");
    EXPECT_EQ(testing::EventNames(*game.analytics).back(), "ad_inter_display");
    EXPECT_EQ(LoadsOf("int"), 1u);

    backFill->ShowIntersAd(RewardPos::HomeButton, [&calls] { ++calls; });
    OffThread([this] { net->failedToShow.Invoke("int", SecondAdFormat::Interstitial, {4, "cannot show"}); });
    Drain();
    EXPECT_EQ(calls, 3);
    // The reload after a failure waits about 5 s: none at 4.8 s, one at 5.1 s.
    game.world.StepSeconds(4.8);
    EXPECT_EQ(LoadsOf("int"), 1u);
    game.world.StepSeconds(0.3);
    EXPECT_EQ(LoadsOf("int"), 2u);
}

TEST_F(BackFillAdsManagerTest, AFailedLoadReloadsOnceTheNetworkIsReachable) {
    const std::string appOpen = backFill->appOpenUnitId;
    reachability->reachability = platform::NetworkReachability::NotReachable;
    OffThread([&] { net->loadFailed.Invoke(appOpen, SecondAdFormat::AppOpen, {3, "no fill"}); });
    // 15 s is longer than the 2 s look and the 10 s wait together, so a reload that ignored
    // reachability would show here. The single load counted is the one from startup.
    game.world.StepSeconds(15);
    EXPECT_EQ(LoadsOf(appOpen), 1u);
    reachability->reachability = platform::NetworkReachability::ViaCarrier;
    // It looks again within 2 s and loads 10 s after it found the network.
    const double reachableAt = engine::Time::unscaledTimeAsDouble();
    while (LoadsOf(appOpen) == 1 && engine::Time::unscaledTimeAsDouble() - reachableAt < 13) game.world.Step();
    const double waited = engine::Time::unscaledTimeAsDouble() - reachableAt;
    EXPECT_GE(waited, 10);
    EXPECT_LE(waited, 12.1);
    game.world.StepSeconds(15);
    EXPECT_EQ(LoadsOf(appOpen), 2u);
}

// The position given to ShowBannerCollaps decides what the mediation network brings up in its
// place: Pause has both a banner and a medium rectangle in the default table, so both appear after
// the failure.
TEST_F(BackFillAdsManagerTest, AFailedCollapsibleBannerBringsUpTheMediationBanner) {
    backFill->collapsibleBannerUnitId = "collapsible";
    backFill->ShowBannerCollaps(BannerPos::Pause);
    ASSERT_EQ(net->loads.back().adUnitId, "collapsible");
    const auto& extras = net->loads.back().request.extras;
    ASSERT_EQ(extras.size(), 2u);
    EXPECT_EQ(extras[0], (std::pair<std::string, std::string>{"collapsible", "bottom"}));
    EXPECT_EQ(extras[1].first, "collapsible_request_id");
    EXPECT_TRUE(std::regex_match(extras[1].second, std::regex(R"(\d{5}(-\d{5}){4})"))) << extras[1].second;

    const platform::AdMediationSettings& units = platform::Settings::Current().adMediation;
    ASSERT_FALSE(game.sdk->views.at(units.bannerUnitId).visible);
    OffThread([this] { net->loadFailed.Invoke("collapsible", SecondAdFormat::Banner, {3, "no fill"}); });
    Drain();
    EXPECT_TRUE(game.sdk->views.at(units.bannerUnitId).visible);
    EXPECT_TRUE(game.sdk->views.at(units.mrecUnitId).visible);
}

// The time runs from the impression: at 9.8 s there is still one load, at 10.1 s there are two. By
// then the unit has been destroyed as often as it has been loaded.
TEST_F(BackFillAdsManagerTest, TheSmallBannerIsRenewedEveryTenSecondsOnceShown) {
    backFill->smallBannerUnitId = "small";
    backFill->ShowBannerSmall();
    EXPECT_EQ(LoadsOf("small"), 1u);
    OffThread([this] { net->impression.Invoke("small", SecondAdFormat::Banner); });
    Drain();
    EXPECT_EQ(testing::EventNames(*game.analytics).back(), "ad_banner_display");
    game.world.StepSeconds(9.8);
    EXPECT_EQ(LoadsOf("small"), 1u);
    game.world.StepSeconds(0.3);
    EXPECT_EQ(LoadsOf("small"), 2u);
    EXPECT_EQ(std::count(net->destroyed.begin(), net->destroyed.end(), "small"), 2);
}

TEST_F(BackFillAdsManagerTest, ANativeAdFillsItsViewAndTheNextOneIsAskedFor) {
    backFill->nativeAdUnitId = "native";
    backFill->RequestNativeAd();
    // One pixel wide and two high, four bytes a pixel: red first, then blue. The content is in
    // place before the loaded event is raised, so the manager can find it when it handles that
    // event.
    net->nativeAds["native"] = platform::NativeAdContent{"Headline", "Body text", 1, 2, {255, 0, 0, 255, 0, 0, 255, 255}};
    OffThread([this] { net->loaded.Invoke("native", SecondAdFormat::Native); });
    Drain();
    ASSERT_TRUE(backFill->isNativeAdsAvail());

    engine::GameObject* view = engine::GameObject::Create("NativeView");
    view->SetActive(false);
    auto* icon = engine::GameObject::Create("Icon")->AddComponent<engine::Image>();
    auto* headline = engine::GameObject::Create("Headline")->AddComponent<engine::Text>();
    auto* body = engine::GameObject::Create("Body")->AddComponent<engine::Text>();
    backFill->ShowNativeAds(view, icon, headline, body);
    EXPECT_TRUE(view->activeSelf());
    EXPECT_EQ(headline->text, "Headline");
    EXPECT_FLOAT_EQ(headline->color.a, 1);
    EXPECT_EQ(body->text, "Body text");
    ASSERT_TRUE(icon->sprite);
    // The ad's rows run from the top: red above blue.
    EXPECT_FLOAT_EQ(icon->sprite->texture()->GetPixel(0, 1).r, 1);
    EXPECT_FLOAT_EQ(icon->sprite->texture()->GetPixel(0, 0).b, 1);
    // Showing uses the ad up. The second load is the request for its successor, the first being
    // the one RequestNativeAd made.
    EXPECT_FALSE(backFill->isNativeAdsAvail());
    EXPECT_EQ(LoadsOf("native"), 2u);
}

}  // namespace
}  // namespace game
