/*
 * Checks when the tracking manager may send events, what its events carry, and the record of user
 * properties it keeps in Prefs between runs. The fixture tests install the fakes and build the
 * manager by hand, so that each can decide when and how the dependency check is answered. The
 * TrackingProperties tests use a full ServicesWorld and its Restart, since they compare the stored
 * record with what a later start makes of it. Many reports are logged one frame after the call, so
 * a Step usually stands between a report and its check.
 */
#include "services/analytics/TrackingManager.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/facades/AnalyticsFacade.h"
#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"
#include "platform/core/Services.h"
#include "platform/testing/FakeAnalytics.h"
#include "platform/testing/FakeDevice.h"
#include "platform/testing/FakeRemoteConfig.h"
#include "tests/core/levelmap/StandInManagers.h"
#include "tests/services/ServicesWorld.h"

namespace game {
namespace {

using engine::testing::World;
using platform::DependencyStatus;
using testing::Flatten;
using testing::Parameters;

// Holds the fakes through plain pointers to what Services installed. A test that installs new ones
// has to update these pointers, or it would go on checking the old fakes.
class TrackingManagerTest : public ::testing::Test {
protected:
    TrackingManagerTest() {
        device = &platform::Services::Install<platform::testing::FakeDevice>();
        analytics = &platform::Services::Install<platform::testing::FakeAnalytics>();
        remoteConfig = &platform::Services::Install<platform::testing::FakeRemoteConfig>();
        testing::RegisterStandInAssets();
    }
    // Leaves the dependency check to the test: without an earlier Answer the manager is returned
    // still waiting for one. Final is the default because the test modes never start analytics.
    TrackingManager* Start(CheatMode mode = CheatMode::Final) {
        testing::ManagerOptions options;
        options.cheatMode = mode;
        testing::BuildManagers(options);
        TrackingManager* tracking = nullptr;
        {
            engine::BuildScope build;
            tracking = engine::GameObject::Create("Tracking")->AddComponent<TrackingManager>();
        }
        // The manager needs a frame after it is built before it asks for its dependencies.
        world.Step();
        return tracking;
    }
    // The answer is given before Start, so analytics is already running when this returns. Chapter
    // 1 and level 3 are what the expected parameters in the tests below count on.
    TrackingManager* StartReady() {
        analytics->dependencies.Answer(DependencyStatus::Available);
        TrackingManager* tracking = Start();
        LevelManager::chapterCurrent = 1;
        LevelManager::levelCurrent = 3;
        return tracking;
    }

    // A member is constructed before the constructor body runs, so the world exists by the time
    // the fakes are installed.
    World world;
    platform::testing::FakeDevice* device = nullptr;
    platform::testing::FakeAnalytics* analytics = nullptr;
    platform::testing::FakeRemoteConfig* remoteConfig = nullptr;
};

TEST_F(TrackingManagerTest, StartsOnceTheDependenciesAreAvailableRetryingEveryHalfSecond) {
    engine::LogCapture log;
    TrackingManager* tracking = Start();
    EXPECT_EQ(TrackingManager::instance.get(), tracking);
    // A refusal is logged once and starts the half-second wait before the next question.
    analytics->dependencies.Answer(DependencyStatus::UnavailableMissing);
    world.Step();
    EXPECT_FALSE(tracking->initAnalytics);
    EXPECT_EQ(log.CountContaining("UnavailableMissing"), 1u);
    // 0.4 seconds fall short of the wait and a further 0.2 pass it, so the count goes from 1 to 2
    // between the two checks.
    world.StepSeconds(0.4);
    EXPECT_EQ(analytics->dependencies.askedCount(), 1);
    world.StepSeconds(0.2);
    EXPECT_EQ(analytics->dependencies.askedCount(), 2);
    EXPECT_TRUE(remoteConfig->fetchRequests.empty());

    analytics->dependencies.Answer(DependencyStatus::Available);
    world.Step();
    EXPECT_TRUE(tracking->initAnalytics);
    EXPECT_TRUE(tracking->isCanFire());
    EXPECT_EQ(remoteConfig->fetchRequests.size(), 1u);
    // Two seconds would be time for several more retries. The count staying at 2 shows that asking
    // stops after success.
    world.StepSeconds(2);
    EXPECT_EQ(analytics->dependencies.askedCount(), 2);
}

TEST_F(TrackingManagerTest, ATestBuildNeverStartsAnalyticsNorTheRemoteFetch) {
    for (const CheatMode mode : {CheatMode::CheatTester, CheatMode::CheatForMKT}) {
        // Each mode starts from a new world with new analytics and remote config fakes, so the
        // counts of the first pass can't leak into the second.
        world.Restart();
        analytics = &platform::Services::Install<platform::testing::FakeAnalytics>();
        remoteConfig = &platform::Services::Install<platform::testing::FakeRemoteConfig>();
        testing::RegisterStandInAssets();
        // The dependencies are made available on purpose, so that only the build mode can be what
        // holds analytics back.
        analytics->dependencies.Answer(DependencyStatus::Available);
        TrackingManager* tracking = Start(mode);
        world.StepSeconds(1);
        EXPECT_EQ(analytics->dependencies.askedCount(), 0);
        EXPECT_FALSE(tracking->isCanFire());
        EXPECT_TRUE(remoteConfig->fetchRequests.empty());
        tracking->StartTutorial();
        tracking->LevelStart(0);
        world.Step();
        EXPECT_TRUE(analytics->events.empty());
    }
}

TEST_F(TrackingManagerTest, NothingFiresOffAPhone) {
    TrackingManager* tracking = StartReady();
    // Changed after analytics has started, which shows that the platform is looked at on each call
    // and not remembered from start-up.
    device->SetPlatform(engine::RuntimePlatform::Other);
    EXPECT_FALSE(tracking->isCanFire());
    tracking->CompletedTutorial();
    tracking->CurrencyEarn(CurrencyType::Gold, 5, "shop");
    world.Step();
    EXPECT_TRUE(analytics->events.empty());
}

TEST_F(TrackingManagerTest, LevelEventsReadTheCurrentLevelOneFrameLater) {
    TrackingManager* tracking = StartReady();
    tracking->LevelStart(2);
    // Nothing is logged during the call itself. The level is then changed from 3 to 4, and the
    // event must carry 4 and "1_4", since it reads the level in the next frame, while retry keeps
    // the 2 passed in.
    EXPECT_TRUE(analytics->events.empty());
    LevelManager::levelCurrent = 4;
    world.Step();
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].name, "level_start");
    EXPECT_EQ(Flatten(analytics->events[0].parameters),
              (Parameters{{"chapter", "1"}, {"level", "4"}, {"chapter_level", "1_4"}, {"retry", "2"}}));
}

TEST_F(TrackingManagerTest, LevelCompleteListsEveryBoosterButGold) {
    TrackingManager* tracking = StartReady();
    // Gold is dropped by its type, not its amount: BoosterCompass with a count of 0 is still
    // listed.
    tracking->LevelComplete(1, 95, {{CurrencyType::Gold, 2}, {CurrencyType::BoosterHint, 1}, {CurrencyType::BoosterCompass, 0}});
    world.Step();
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].name, "level_complete");
    EXPECT_EQ(Flatten(analytics->events[0].parameters),
              (Parameters{{"chapter", "1"}, {"level", "3"}, {"chapter_level", "1_3"}, {"retry", "1"},
                          {"duration", "95"}, {"duration_level", "#95"}, {"BoosterHint", "1"},
                          {"BoosterCompass", "0"}}));
}

TEST_F(TrackingManagerTest, LevelLoseWithoutStuckItemsSendsAnEmptyList) {
    TrackingManager* tracking = StartReady();
    // The items_stuck parameter is sent with an empty value instead of being left out, so the
    // event has the same parameters either way.
    tracking->LevelLose(1, 60);
    world.Step();
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].name, "level_lose");
    EXPECT_EQ(Flatten(analytics->events[0].parameters),
              (Parameters{{"chapter", "1"}, {"level", "3"}, {"chapter_level", "1_3"}, {"usedSaveMe", "1"},
                          {"duration", "60"}, {"duration_level", "#60"}, {"items_stuck", ""}}));
}

TEST_F(TrackingManagerTest, CurrencyEventsCarryTheSignedAmountAndTheSource) {
    TrackingManager* tracking = StartReady();
    // The sign given by the caller is kept, so a spend of 300 arrives as "#-300".
    tracking->CurrencySpend(CurrencyType::Gold, -300, "popup_quickbuy_gold");
    tracking->CurrencyEarn(CurrencyType::Star, 3, "level_complete");
    world.Step();
    ASSERT_EQ(analytics->events.size(), 2u);
    EXPECT_EQ(analytics->events[0].name, "currency_spend");
    EXPECT_EQ(Flatten(analytics->events[0].parameters),
              (Parameters{{"currency_name", "Gold"}, {"value", "#-300"}, {"source", "popup_quickbuy_gold"},
                          {"chapter", "1"}, {"level", "3"}}));
    EXPECT_EQ(analytics->events[1].name, "currency_earn");
}

TEST_F(TrackingManagerTest, TutorialEventsAreLoggedAtOnce) {
    TrackingManager* tracking = StartReady();
    tracking->StartTutorial();
    tracking->CompletedTutorial();
    // There is no step before this check: unlike the level events, these read nothing from the
    // game and need no later frame.
    ASSERT_EQ(analytics->events.size(), 2u);
    EXPECT_EQ(analytics->events[0].name, "start_tutorial");
    EXPECT_EQ(analytics->events[1].name, "complete_tutorial");
    EXPECT_TRUE(analytics->events[0].parameters.empty());
}

TEST_F(TrackingManagerTest, TheCoreReachesItThroughItsFacadeUntilItIsDestroyed) {
    TrackingManager* tracking = StartReady();
    AnalyticsFacade* facade = AnalyticsFacade::Get();
    ASSERT_EQ(facade, tracking);
    facade->StartTutorial();
    ASSERT_EQ(analytics->events.size(), 1u);
    EXPECT_EQ(analytics->events[0].name, "start_tutorial");
    // Destruction takes effect with the following step. After it the facade must give null and not
    // a pointer to the destroyed manager.
    engine::Object::Destroy(tracking->gameObject());
    world.Step();
    EXPECT_EQ(AnalyticsFacade::Get(), nullptr);
}

// Leaves ads and purchases out, so the exact event and property lists below hold only what
// tracking sends.
testing::ServicesOptions AnalyticsOnly() {
    testing::ServicesOptions options;
    options.withAds = false;
    options.withPurchases = false;
    return options;
}

// Reads Prefs afresh on each call, so it shows what was saved, which can lag behind the record in
// memory. A text that doesn't parse gives an empty optional.
std::optional<UserPeoperties> StoredProperties() { return UserPeoperties::FromJson(engine::Prefs::GetString(UserPeoperties::key)); }

TEST(TrackingProperties, TheFirstStartMakesTheRecordAndCountsNoNewDay) {
    testing::ServicesWorld game(AnalyticsOnly());
    const std::optional<UserPeoperties> stored = StoredProperties();
    ASSERT_TRUE(stored.has_value());
    // The first start already counts as day 1, so there is no new day to report and no user
    // property is sent.
    EXPECT_EQ(stored->dayOpen, 1);
    EXPECT_EQ(stored->levelCount, 0);
    EXPECT_TRUE(game.analytics->userProperties.empty());
}

TEST(TrackingProperties, AStartOnAnotherDayCountsItAndSetsTheRetentionDay) {
    testing::ServicesWorld game(AnalyticsOnly());
    // Relies on the world above having stored a record; dereferencing an empty optional would be
    // undefined.
    UserPeoperties earlier = *StoredProperties();
    // 86400000 is 24 * 60 * 60 * 1000, one day in milliseconds, so the record looks as if it was
    // made yesterday.
    earlier.dateFO = DateTime::FromUnixMilliseconds(DateTime::Now().UnixMilliseconds() - 86400000LL, DateTimeKind::Local);
    earlier.levelCount = 7;
    earlier.Save();
    game.Restart(AnalyticsOnly());
    // Day 1 plus the new day gives 2, both as the property and in the stored record. The
    // levelCount of 7 shows that the rest of the record is carried over.
    EXPECT_EQ(game.analytics->userProperties,
              (std::vector<std::pair<std::string, std::string>>{{"retention_day", "2"}}));
    EXPECT_EQ(StoredProperties()->dayOpen, 2);
    EXPECT_EQ(StoredProperties()->levelCount, 7);
}

TEST(TrackingProperties, ARecordThatDoesNotParseIsReplacedByAFreshOne) {
    testing::ServicesWorld game(AnalyticsOnly());
    // The closing brace is missing, so the text is not valid JSON.
    engine::Prefs::SetString(UserPeoperties::key, "{\"dateFO\": 3");
    engine::Prefs::Save();
    // Opened before the restart, because the message is logged while the manager starts.
    engine::LogCapture log;
    game.Restart(AnalyticsOnly());
    EXPECT_EQ(log.CountContaining("properties"), 1u);
    ASSERT_TRUE(StoredProperties().has_value());
    EXPECT_EQ(StoredProperties()->dayOpen, 1);
    // Shows that the fresh record is in use and gets saved: one completion takes levelCount from 0
    // to 1.
    game.tracking->LevelComplete(0, 10, {});
    game.world.Step();
    EXPECT_EQ(StoredProperties()->levelCount, 1);
}

TEST(TrackingProperties, ATestBuildWritesNoRecord) {
    testing::ServicesOptions options = AnalyticsOnly();
    options.cheatMode = CheatMode::CheatForMKT;
    testing::ServicesWorld game(options);
    game.world.StepSeconds(2);
    // Two seconds have passed, well beyond the first frame and the retry delay, and still nothing
    // was written.
    EXPECT_FALSE(engine::Prefs::HasKey(UserPeoperties::key));
    EXPECT_EQ(game.analytics->dependencies.askedCount(), 0);
}

TEST(TrackingProperties, ThePlayTimeCountsScaledSecondsAndIsSavedEveryFifth) {
    testing::ServicesWorld game(AnalyticsOnly());
    // The extra 0.05 keeps the fourth count clear of rounding in the summed frame times. Four
    // seconds are counted in memory while the stored value is still 0, because saving waits for
    // the fifth.
    game.world.StepSeconds(4.05);
    EXPECT_EQ(game.tracking->userPeoperties->timePlay, 4);
    EXPECT_EQ(StoredProperties()->timePlay, 0);
    // With a time scale of 0, as while a full-screen ad shows, ten more seconds add nothing. After
    // the scale returns to 1, one second brings the count to 5 and the save with it.
    engine::Time::SetTimeScale(0);
    game.world.StepSeconds(10);
    EXPECT_EQ(game.tracking->userPeoperties->timePlay, 4);
    engine::Time::SetTimeScale(1);
    game.world.StepSeconds(1);
    EXPECT_EQ(game.tracking->userPeoperties->timePlay, 5);
    EXPECT_EQ(StoredProperties()->timePlay, 5);
}

TEST(TrackingProperties, WinsRaiseTheLevelOnlyUpwardsAndCountEveryCompletion) {
    testing::ServicesWorld game(AnalyticsOnly());
    LevelManager::chapterCurrent = 1;
    // Level 3 raises the stored level and sends both properties. Level 2 is lower, so only
    // level_count goes to 2, and level 4 raises the level again while the count reaches 3.
    for (const int32_t level : {3, 2, 4}) {
        LevelManager::levelCurrent = level;
        game.tracking->LevelComplete(0, 10, {});
        // The step belongs inside the loop: the completion is handled a frame later, and without
        // it the level would already have been overwritten by the next one.
        game.world.Step();
    }
    EXPECT_EQ(game.analytics->userProperties, (std::vector<std::pair<std::string, std::string>>{{"level", "3"},
                                                                                                {"level_count", "1"},
                                                                                                {"level_count", "2"},
                                                                                                {"level", "4"},
                                                                                                {"level_count", "3"}}));
    EXPECT_EQ(StoredProperties()->level, 4);
    EXPECT_EQ(StoredProperties()->levelCount, 3);
}

TEST(TrackingProperties, OnlyTheFirstPurchaseSendsTheFirstPurchaseEvent) {
    testing::ServicesWorld game(AnalyticsOnly());
    // Slightly more than three seconds, so the duration in both kinds of purchase event is 3.
    game.world.StepSeconds(3.05);
    game.tracking->TrackingAnalyticsIAP("starterpack", 1.99f, "USD");
    game.tracking->TrackingAnalyticsIAP("goldpack1", 1.99f, "USD");
    // The first purchase gives the extra event and a confirmation, the second only a confirmation,
    // so index 0 below is the first-purchase event and index 2 the goldpack1 one.
    ASSERT_EQ(testing::EventNames(*game.analytics),
              (std::vector<std::string>{"iap_firstpurchased", "iapPurchased_confirmed", "iapPurchased_confirmed"}));
    // Taken from the engine, so the expected location follows whatever scene the test world runs.
    const std::string scene = engine::SceneManager::GetActiveScene().name();
    EXPECT_EQ(testing::Flatten(game.analytics->events[0].parameters),
              (testing::Parameters{{"duration", "#3"}, {"pack_ID", "starterpack"}, {"chapter", "1"}, {"level", "0"}}));
    EXPECT_EQ(testing::Flatten(game.analytics->events[2].parameters),
              (testing::Parameters{{"pack_ID", "goldpack1"}, {"location", scene}, {"duration", "#3"}, {"chapter", "1"}, {"level", "0"}}));
    EXPECT_EQ(game.analytics->userProperties,
              (std::vector<std::pair<std::string, std::string>>{{"iap", "1"}, {"iap", "2"}}));
    EXPECT_EQ(StoredProperties()->iapTotal, 2);
    // The counters are separate: two purchases raise iapTotal to 2 and leave the interstitial
    // total alone.
    EXPECT_EQ(StoredProperties()->interTotal, 0);
}

}  // namespace
}  // namespace game
