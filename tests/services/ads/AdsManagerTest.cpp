/*
 * Checks when each kind of ad is shown and when the caller's callback runs in its place. The tests
 * call AdsManager's static methods as screens do, then read the mediation fake's views and shows
 * and the events sent to analytics and attribution. Displayed, reward and hidden events are raised
 * by hand, so a shown ad stays open until the test ends it. Two static values link the steps:
 * timeDelayShowInter, the counter an interstitial must bring past the capping, and isDelayAOA,
 * which holds back app-open ads for a while.
 */
#include "services/ads/AdsManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/facades/AdFacade.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "foundation/host/HEvent.h"
#include "platform/settings/Settings.h"
#include "tests/services/ServicesWorld.h"

namespace game {
namespace {

using platform::AdFormat;
using testing::ServicesOptions;
using testing::ServicesWorld;

const platform::AdMediationSettings& Units() { return platform::Settings::Current().adMediation; }

/// Marks the home room (level 0 of chapter 1) passed, as its win does.
void PassHomeRoom() {
    // Chapter, level and saved progress are set before the event, so its listeners find them in
    // place.
    LevelManager::chapterCurrent = 1;
    LevelManager::levelCurrent = 0;
    GameData::SetLevelPlayCurrent(GameMode::Campaign, 1, 0);
    HEvent::Invoke(ToString(KeyAction::Evt_LevelCompleted));
}

class AdsManagerTest : public ::testing::Test {
protected:
    explicit AdsManagerTest(ServicesOptions options = {}) : game(std::move(options)) { game.SdkUp(); }

    const platform::testing::FakeAdMediation::View& Banner() const { return game.sdk->views.at(Units().bannerUnitId); }
    const platform::testing::FakeAdMediation::View& Mrec() const { return game.sdk->views.at(Units().mrecUnitId); }
    size_t InterstitialShows() const {
        size_t count = 0;
        for (const auto& show : game.sdk->shows) count += show.format == AdFormat::Interstitial;
        return count;
    }
    /// The home room passed, `seconds` of scaled time gone and an interstitial ready.
    void ReadyForInterstitial(double seconds) {
        PassHomeRoom();
        game.world.StepSeconds(seconds, 0.25);
        game.sdk->SetReady(AdFormat::Interstitial, Units().interstitialUnitId, true);
    }

    ServicesWorld game;
};

// In the default table GamePlay and Pause have 2, Menu has 0 and WinGame has no entry; the banner
// is hidden at the last two. ShowBanner turns the rectangle on at Pause and leaves it alone at
// Menu, so it outlasts that move.
TEST_F(AdsManagerTest, ShowBannerShowsOnlyAtPlacementsOfTheMediationNetwork) {
    AdsManager::ShowBanner(BannerPos::GamePlay);
    EXPECT_TRUE(Banner().visible);
    EXPECT_FALSE(Mrec().visible);
    AdsManager::ShowBanner(BannerPos::Pause);
    EXPECT_TRUE(Banner().visible);
    EXPECT_TRUE(Mrec().visible);
    AdsManager::ShowBanner(BannerPos::Menu);
    EXPECT_FALSE(Banner().visible);
    EXPECT_TRUE(Mrec().visible);  // left as it was
    AdsManager::ShowBanner(BannerPos::WinGame);
    EXPECT_FALSE(Banner().visible);
}

TEST_F(AdsManagerTest, WithAdsRemovedShowBannerOnlyHides) {
    AdsManager::ShowBanner(BannerPos::Pause);
    ASSERT_TRUE(Banner().visible);
    GameData::BuyRemoveAds();
    EXPECT_TRUE(AdsManager::isRemoveAds());
    AdsManager::ShowBanner(BannerPos::Pause);
    EXPECT_FALSE(Banner().visible);
    EXPECT_TRUE(Mrec().visible);  // ShowBanner no longer reaches the medium rectangle
    AdsManager::ShowMrec(BannerPos::Pause);
    EXPECT_FALSE(Mrec().visible);
}

TEST_F(AdsManagerTest, EveryTestBuildCountsAsAdsRemoved) {
    EXPECT_FALSE(AdsManager::isRemoveAds());
    // The mode is read on each call, so switching it in the middle of a run takes effect at once,
    // with nothing bought.
    GameData::ins->cheatMode = CheatMode::CheatTester;
    EXPECT_TRUE(AdsManager::isRemoveAds());
    AdsManager::ShowBanner(BannerPos::GamePlay);
    EXPECT_FALSE(Banner().visible);
}

TEST_F(AdsManagerTest, TheCoreReachesItThroughItsFacadeUntilItIsDestroyed) {
    AdFacade* facade = AdFacade::Get();
    ASSERT_NE(facade, nullptr);
    facade->ShowBanner(BannerPos::Pause);
    EXPECT_TRUE(Banner().visible);
    EXPECT_TRUE(Mrec().visible);
    EXPECT_FLOAT_EQ(facade->bannerSize(), -1);
    AdsManager::bannerSize = 50;
    EXPECT_FLOAT_EQ(facade->bannerSize(), 50);
    // Destroy is followed by a frame before the check, unlike DestroyImmediate, which works at
    // once. Callers in the core have to be ready for a null facade afterwards.
    engine::Object::Destroy(engine::GameObject::Find("Services"));
    game.world.Step();
    EXPECT_EQ(AdFacade::Get(), nullptr);
}

TEST_F(AdsManagerTest, ItKeepsTheScreenOn) { EXPECT_EQ(engine::Screen::sleepTimeout, -1); }

// Hiding takes both conditions: removeads in the event and the purchase already granted. The event
// alone, or a granted purchase with goldpack1 in the event, leaves the ads up.
TEST_F(AdsManagerTest, OnlyAGrantedRemoveAdsPurchaseHidesTheBannerAndTheMediumRectangle) {
    AdsManager::ShowBanner(BannerPos::Pause);
    const auto buy = [](ShopID sku) { HEvent::Invoke(ToString(KeyAction::Evt_BuyIAP), {std::any(sku)}); };
    // Announced at the start of a purchase: the ads stay until it is granted.
    buy(ShopID::removeads);
    EXPECT_TRUE(Banner().visible);
    EXPECT_TRUE(Mrec().visible);
    GameData::BuyRemoveAds();
    buy(ShopID::goldpack1);
    EXPECT_TRUE(Banner().visible);
    buy(ShopID::removeads);
    EXPECT_FALSE(Banner().visible);
    EXPECT_FALSE(Mrec().visible);
}

TEST_F(AdsManagerTest, TheCappingCounterCountsScaledTimeOnly) {
    // Set to 0 because the counter has already been running during setup.
    AdsManager::timeDelayShowInter = 0;
    game.world.StepSeconds(2);
    EXPECT_NEAR(AdsManager::timeDelayShowInter, 2, 0.05);
    engine::Time::SetTimeScale(0);
    game.world.StepSeconds(3);
    EXPECT_NEAR(AdsManager::timeDelayShowInter, 2, 0.05);
    // The time scale is global, so it is put back before the test ends.
    engine::Time::SetTimeScale(1);
}

// One request for an interstitial: what went before it and whether the ad is expected. When it is
// not shown, the callback must run once, right away.
struct CappingCase {
    const char* name;
    bool homeRoomPassed;
    double secondsGone;
    bool shown;
};

class InterstitialCapping : public AdsManagerTest, public ::testing::WithParamInterface<CappingCase> {};

TEST_P(InterstitialCapping, AnInterstitialShowsOnlyPastCappingOnceTheHomeRoomIsPassed) {
    const CappingCase& c = GetParam();
    if (c.homeRoomPassed) PassHomeRoom();
    game.world.StepSeconds(c.secondsGone, 0.25);
    game.sdk->SetReady(AdFormat::Interstitial, Units().interstitialUnitId, true);
    int calls = 0;
    AdsManager::ShowInter(RewardPos::ReplayButton, [&calls] { ++calls; });
    EXPECT_EQ(AdsManager::interCappingTime, 60);
    EXPECT_EQ(InterstitialShows(), c.shown ? 1u : 0u);
    EXPECT_EQ(calls, c.shown ? 0 : 1);  // once shown, the callback waits for the ad
    const std::vector<std::string> sent = testing::EventNames(*game.analytics);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "ad_inter_logicgame"), c.shown ? 1 : 0);
    EXPECT_EQ(AdsManager::isDelayAOA, c.shown);
}

// 59 and 61 lie on either side of the capping of 60 s. The first case has time enough, so the home
// room is the one thing that stops it.
INSTANTIATE_TEST_SUITE_P(Cases, InterstitialCapping,
                         ::testing::Values(CappingCase{"HomeRoomNotPassed", false, 61, false},
                                           CappingCase{"BelowCapping", true, 59, false},
                                           CappingCase{"PastCapping", true, 61, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Closing the interstitial sets the counter to 0; asking for a video sets it to -60, so it has 120
// s to go before it reaches 60. After 119 s it stands at 59 and the request is refused; 2 s later
// it is at 61 and the second interstitial shows.
TEST_F(AdsManagerTest, AfterARewardedVideoTheNextInterstitialWaitsTheLongerCapping) {
    ReadyForInterstitial(61);
    AdsManager::ShowInter(RewardPos::ReplayButton, [] {});
    platform::AdInfo inter{Units().interstitialUnitId, AdFormat::Interstitial};
    game.sdk->interstitialEvents.displayed.Invoke(inter);
    game.sdk->interstitialEvents.hidden.Invoke(inter);
    EXPECT_FLOAT_EQ(AdsManager::timeDelayShowInter, 0);

    game.sdk->SetReady(AdFormat::Rewarded, Units().rewardedUnitId, true);
    AdsManager::ShowVideo(RewardPos::SaveMe, [] {});
    EXPECT_FLOAT_EQ(AdsManager::timeDelayShowInter, -60);
    platform::AdInfo video{Units().rewardedUnitId, AdFormat::Rewarded};
    game.sdk->rewardedEvents.displayed.Invoke(video);
    game.world.StepSeconds(30);  // the video plays at time scale 0: the counter stands
    game.sdk->rewardedEvents.hidden.Invoke(video);
    EXPECT_FLOAT_EQ(AdsManager::timeDelayShowInter, -60);

    game.world.StepSeconds(119, 0.25);
    AdsManager::ShowInter(RewardPos::ReplayButton, [] {});
    EXPECT_EQ(InterstitialShows(), 1u);
    game.world.StepSeconds(2);
    AdsManager::ShowInter(RewardPos::ReplayButton, [] {});
    EXPECT_EQ(InterstitialShows(), 2u);
}

// The network numbers set for the two formats, and for each format whether an ad is shown and
// whether its callback runs at once. Both flags can be false: then the request ends with neither
// an ad nor a callback.
struct NetworkCase {
    const char* name;
    int32_t inters;
    int32_t reward;
    bool interShown;
    bool interCallbackAtOnce;
    bool videoShown;
    bool videoCallbackAtOnce;
};

class NetworkDispatch : public ::testing::TestWithParam<NetworkCase> {};

TEST_P(NetworkDispatch, EachNetworkNumberShowsOrContinuesTheScreen) {
    const NetworkCase& c = GetParam();
    ServicesOptions options;
    options.adsNetworks.netAndroid.inters = c.inters;
    options.adsNetworks.netAndroid.reward = c.reward;
    ServicesWorld game(options);
    game.SdkUp();
    PassHomeRoom();
    game.world.StepSeconds(61, 0.25);
    game.sdk->SetReady(AdFormat::Interstitial, Units().interstitialUnitId, true);
    game.sdk->SetReady(AdFormat::Rewarded, Units().rewardedUnitId, true);

    int interCalls = 0;
    int videoCalls = 0;
    // The interstitial is asked for first: the video request sets the counter to -60 and would
    // hold the interstitial back.
    AdsManager::ShowInter(RewardPos::HomeButton, [&interCalls] { ++interCalls; });
    AdsManager::ShowVideo(RewardPos::SaveMe, [&videoCalls] { ++videoCalls; });
    size_t inter = 0, video = 0;
    for (const auto& show : game.sdk->shows) (show.format == AdFormat::Interstitial ? inter : video) += 1;
    EXPECT_EQ(inter, c.interShown ? 1u : 0u);
    EXPECT_EQ(interCalls, c.interCallbackAtOnce ? 1 : 0);
    EXPECT_EQ(video, c.videoShown ? 1u : 0u);
    EXPECT_EQ(videoCalls, c.videoCallbackAtOnce ? 1 : 0);
    // A request past capping is reported whatever the network.
    const std::vector<std::string> sent = testing::EventNames(*game.analytics);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "ad_inter_logicgame"), 1);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "ad_reward_logicgame"), 1);
    const std::vector<std::string> attributed = testing::EventNames(*game.attribution);
    EXPECT_EQ(std::count(attributed.begin(), attributed.end(), "af_inters_logicgame"), 1);
    EXPECT_EQ(std::count(attributed.begin(), attributed.end(), "af_rewarded_logicgame"), 1);
}

// With 0, 7 or 9 the callbacks run at once, so the reward is given without a video. With 1 the
// interstitial's callback still runs but the video's does not, so the screen goes on and no reward
// is given.
INSTANTIATE_TEST_SUITE_P(Numbers, NetworkDispatch,
                         ::testing::Values(NetworkCase{"None", 0, 0, false, true, false, true},
                                           NetworkCase{"NoAdNetwork", 1, 1, false, true, false, false},
                                           NetworkCase{"Mediation", 2, 2, true, false, true, false},
                                           NetworkCase{"OutsideTheTable", 7, 9, false, true, false, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsManagerTest, WithoutTheRemoteConfigurationTheScreenStillGoesOn) {
    ReadyForInterstitial(61);
    // Removed at once, with no frame between. The interstitial is ready and past capping, so the
    // missing configuration is the one reason it is not shown.
    engine::Object::DestroyImmediate(RemoteConfigManager::ins.get());
    int calls = 0;
    AdsManager::ShowInter(RewardPos::HomeButton, [&calls] { ++calls; });
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(InterstitialShows(), 0u);
}

TEST_F(AdsManagerTest, AfterRemoveAdsInterstitialsGoOnAtOnceAndVideosStillPlay) {
    ReadyForInterstitial(61);
    GameData::BuyRemoveAds();
    game.sdk->SetReady(AdFormat::Rewarded, Units().rewardedUnitId, true);
    int calls = 0;
    AdsManager::ShowInter(RewardPos::ReplayButton, [&calls] { ++calls; });
    AdsManager::ShowVideo(RewardPos::ShopGold80, [&calls] { ++calls; });
    // The one call is the interstitial's; the video's callback waits for its reward, which is not
    // raised here.
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(game.sdk->shows.size(), 1u);
    EXPECT_EQ(game.sdk->shows[0].format, AdFormat::Rewarded);
    EXPECT_EQ(game.sdk->shows[0].placement, "ShopGold80");
}

TEST_F(AdsManagerTest, InTheTesterModeBothCallbacksRunAtOnceAndNothingIsSent) {
    ReadyForInterstitial(61);
    GameData::ins->cheatMode = CheatMode::CheatTester;
    game.sdk->SetReady(AdFormat::Rewarded, Units().rewardedUnitId, true);
    // Setup may have sent analytics events, so the count is compared with this one rather than
    // with 0.
    const size_t sentBefore = game.analytics->events.size();
    int calls = 0;
    AdsManager::ShowInter(RewardPos::ReplayButton, [&calls] { ++calls; });
    AdsManager::ShowVideo(RewardPos::SaveMe, [&calls] { ++calls; });
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(game.sdk->shows.empty());
    EXPECT_EQ(game.analytics->events.size(), sentBefore);
    EXPECT_TRUE(game.attribution->events.empty());
}

// The shown interstitial opens a window of about 15 s: at 14.9 s it still stands and at 15.1 s it
// is over. The app-open ad is ready all along, so the window alone refuses the first request.
TEST_F(AdsManagerTest, QuietWindowsKeepAppOpenAdsAwayForTheirRealTime) {
    ReadyForInterstitial(61);
    game.sdk->SetReady(AdFormat::AppOpen, Units().appOpenUnitId, true);
    AdsManager::ShowInter(RewardPos::ReplayButton, [] {});
    ASSERT_TRUE(AdsManager::isDelayAOA);
    EXPECT_FALSE(AdsManager::ShowAOA(AOAPos::FO));
    // Real time: the window ends while the time scale is 0.
    engine::Time::SetTimeScale(0);
    game.world.StepSeconds(14.9);
    EXPECT_TRUE(AdsManager::isDelayAOA);
    game.world.StepSeconds(0.2);
    EXPECT_FALSE(AdsManager::isDelayAOA);
    engine::Time::SetTimeScale(1);

    EXPECT_TRUE(AdsManager::ShowAOA(AOAPos::FO));
    EXPECT_EQ(game.sdk->shows.back().format, AdFormat::AppOpen);
    const size_t shows = game.sdk->shows.size();
    EXPECT_TRUE(AdsManager::ShowAOA(AOAPos::AppOpen));  // answers shown without an ad
    EXPECT_FALSE(AdsManager::ShowAOA(AOAPos::SwitchApp));
    EXPECT_EQ(game.sdk->shows.size(), shows);
    // The same placement that answered true on the phone answers false in the editor.
    engine::Application::SetPlatform(engine::RuntimePlatform::Editor);
    EXPECT_FALSE(AdsManager::ShowAOA(AOAPos::AppOpen));
}

// Two windows follow each other. The request opens one that is over 2.1 s later, here before the
// video comes up; by the time the video closes another is open, which is over 5.1 s after that.
// The callback is counted after the close, so the test does not tell whether it ran at the reward
// or at the close.
TEST_F(AdsManagerTest, ARewardedRequestOpensShortWindowsAroundTheVideo) {
    game.sdk->SetReady(AdFormat::Rewarded, Units().rewardedUnitId, true);
    int rewards = 0;
    AdsManager::ShowVideo(RewardPos::BoosterHint, [&rewards] { ++rewards; });
    EXPECT_TRUE(AdsManager::isDelayAOA);
    game.world.StepSeconds(2.1);
    EXPECT_FALSE(AdsManager::isDelayAOA);
    platform::AdInfo video{Units().rewardedUnitId, AdFormat::Rewarded};
    game.sdk->rewardedEvents.displayed.Invoke(video);
    game.sdk->rewardedEvents.receivedReward.Invoke({}, video);
    game.sdk->rewardedEvents.hidden.Invoke(video);
    EXPECT_EQ(rewards, 1);
    EXPECT_TRUE(AdsManager::isDelayAOA);
    game.world.StepSeconds(5.1);
    EXPECT_FALSE(AdsManager::isDelayAOA);
}

}  // namespace
}  // namespace game
