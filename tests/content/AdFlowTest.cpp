// Full-screen ads in the level flow, through the local ad network as the game ships it: it
// loads after a moment, keeps an ad on screen for a few seconds of real time and closes it.

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "content/rooms/LevelTestRoom.h"
#include "core/data/GameData.h"
#include "core/levelmap/LevelManager.h"
#include "core/statics/Static.h"
#include "engine/app/Application.h"
#include "engine/app/Time.h"
#include "engine/audio/AudioListener.h"
#include "foundation/host/HEvent.h"
#include "platform/ads/LocalAdMediation.h"
#include "platform/analytics/LocalAnalytics.h"
#include "platform/core/Services.h"
#include "platform/settings/Settings.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MaxAdsManager.h"
#include "services/purchases/IAPManager.h"
#include "tests/content/GameHarness.h"
#include "ui/popups/PopupLevelCompleted.h"

namespace game {
namespace {

using content::LevelTestRoom;
using testing::GameHarness;

class AdFlowTest : public ::testing::Test {
protected:
    // The harness is a member, so it is already built when this body runs; the platform is set
    // after that and before any test boots the game.
    AdFlowTest() { engine::Application::SetPlatform(engine::RuntimePlatform::Android); }

    /// Boots to the menu, counts the home room as passed and wins the test room through taps.
    bool WinTheTestRoom() {
        if (!game.BootToMenu()) return false;
        LevelManager::chapterCurrent = 1;
        LevelManager::levelCurrent = 0;
        // The current level is stored before the event is raised, so listeners that look it up
        // find chapter 1, level 0.
        GameData::SetLevelPlayCurrent(GameMode::Campaign, 1, 0);
        HEvent::Invoke(ToString(KeyAction::Evt_LevelCompleted));
        content::PlayTestRoom();
        // Looks the room up afresh on each call and gives null while another room, or none, is
        // running. That lets the wait below span the change of scene.
        const auto testRoom = [] { return dynamic_cast<LevelTestRoom*>(LevelRoomBase::instance.get()); };
        if (!game.StepUntil([&] { return testRoom() && GameHarness::RoomState() == GameState::ReadyPlay; })) return false;
        LevelTestRoom* room = testRoom();
        // One tap on each item is enough to win here; world positions are turned into screen
        // points so that the taps go through the input.
        for (const auto& item : room->items) game.world.Tap(GameHarness::ScreenOfWorld(item->transform()));
        return game.StepUntil([] { return GameHarness::TopPopup<PopupLevelCompleted>() != nullptr; }, 5);
    }

    // Reads the analytics file as one JSON object per line and returns the event names in file
    // order, repeats included. Lines without an "event" field are skipped, and a line that is not
    // valid JSON throws.
    std::vector<std::string> AnalyticsEvents() const {
        std::ifstream in(game.world.dataFolder() / platform::kAnalyticsFileName);
        std::vector<std::string> events;
        for (std::string line; std::getline(in, line);) {
            const nlohmann::json json = nlohmann::json::parse(line);
            if (json.contains("event")) events.push_back(json["event"]);
        }
        return events;
    }

    GameHarness game;
};

TEST_F(AdFlowTest, TheLevelCompleteClaimPassesThroughAnInterstitialThatShowsAndCloses) {
    ASSERT_TRUE(WinTheTestRoom());
    // The value climbs as time passes and must reach 60 before the claim is made; 90 seconds of
    // stepping leave room for that. After the ad it is below 1 again.
    ASSERT_TRUE(game.StepUntil([] { return AdsManager::timeDelayShowInter >= 60; }, 90));
    // Taken from the settings, so the timing checks follow the configured length of an ad.
    const double showSeconds = platform::Settings::Current().localAds.showSeconds;

    // The claim asks for the interstitial and goes on when it has closed.
    int continued = 0;
    AdsManager::ShowInter(RewardPos::LevelCompleted, [&continued] { ++continued; });
    // Checked before any step has run: the ad is counted when it is asked for, not when it closes.
    EXPECT_EQ(Static::interShowOnSession, 1);
    // A time scale of 0 is the sign that the ad is on screen.
    ASSERT_TRUE(game.StepUntil([] { return engine::Time::timeScale() == 0; }, 1));
    EXPECT_TRUE(engine::AudioListener::pause);
    const float roomClock = LevelRoomBase::instance->gameState().duration;
    // Unscaled time, because scaled time stands still while the ad is up.
    const double shownAt = engine::Time::unscaledTimeAsDouble();
    // The extra second is slack for the wait; the check that follows holds the real length to
    // within 0.1 seconds.
    ASSERT_TRUE(game.StepUntil([&continued] { return continued > 0; }, showSeconds + 1));
    EXPECT_NEAR(engine::Time::unscaledTimeAsDouble() - shownAt, showSeconds, 0.1);
    EXPECT_EQ(continued, 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    EXPECT_FALSE(engine::AudioListener::pause);
    EXPECT_FLOAT_EQ(LevelRoomBase::instance->gameState().duration, roomClock);  // nothing ran under the ad
    EXPECT_LT(AdsManager::timeDelayShowInter, 1);

    // Read at the end, when the events of both the win and the ad should be in the file.
    const std::vector<std::string> events = AnalyticsEvents();
    for (const char* event : {"level_complete", "ad_inter_logicgame", "ad_impression_tesk", "ads_inter_complete"})
        EXPECT_NE(std::find(events.begin(), events.end(), event), events.end()) << event;
}

TEST_F(AdFlowTest, AMultipliedClaimPassesThroughARewardedVideoThatPaysOnce) {
    ASSERT_TRUE(WinTheTestRoom());
    ASSERT_TRUE(game.StepUntil(AdsManager::isRewardAvail, 5));
    int rewarded = 0;
    AdsManager::ShowVideo(RewardPos::BonusGoldLevelCompleted, [&rewarded] { ++rewarded; });
    ASSERT_TRUE(game.StepUntil([] { return engine::Time::timeScale() == 0; }, 1));
    ASSERT_TRUE(game.StepUntil([&rewarded] { return rewarded > 0; }, platform::Settings::Current().localAds.showSeconds + 1));
    // Two more seconds after the reward, in which a second payment would show up in the count.
    game.world.StepSeconds(2);
    EXPECT_EQ(rewarded, 1);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);
    // The next interstitial waits the longer capping after a video.
    EXPECT_LT(AdsManager::timeDelayShowInter, 0);
    const std::vector<std::string> events = AnalyticsEvents();
    EXPECT_NE(std::find(events.begin(), events.end(), "ads_reward_complete"), events.end());
}

TEST_F(AdFlowTest, AStartedPurchaseLeavesTheBannerUntilTheStoreGrantsIt) {
    ASSERT_TRUE(game.BootToMenu());
    // The manager may not exist yet in the first steps, so the pointer is tested before it is
    // asked.
    ASSERT_TRUE(game.StepUntil([] { return IAPManager::ins && IAPManager::ins->IsInitialized(); }, 5));
    AdsManager::ShowBanner(BannerPos::GamePlay);
    // The general mediation is cast to the local one to ask whether a banner is showing. A
    // reference cast throws if another mediation is in use.
    const auto& ads = dynamic_cast<const platform::LocalAdMediation&>(platform::Services::adMediation());
    const std::string& banner = platform::Settings::Current().adMediation.bannerUnitId;
    ASSERT_TRUE(game.StepUntil([&] { return ads.IsAdViewShowing(banner); }, 5));
    int granted = 0;
    IAPManager::ins->PurchaseProduct(ShopID::removeads, [&granted](PurchaseCallBack) { ++granted; });
    // No step runs between the purchase call and these two checks, so they see the state while the
    // store has yet to answer.
    EXPECT_FALSE(GameData::isRemoveAds());
    EXPECT_TRUE(ads.IsAdViewShowing(banner));
    // The grant arrives during these steps. Ad removal, the hidden banner and the gold are then
    // checked without further stepping, so all three must be in place by the time the callback has
    // run.
    ASSERT_TRUE(game.StepUntil([&granted] { return granted > 0; }, 3));
    EXPECT_TRUE(GameData::isRemoveAds());
    EXPECT_FALSE(ads.IsAdViewShowing(banner));
    // Compares the whole balance, not the increase, so gold from any other source would fail the
    // check.
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Gold), IAPManager::goldRemoveAds);
}

}  // namespace
}  // namespace game
