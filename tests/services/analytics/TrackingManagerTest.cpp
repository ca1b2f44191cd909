#include "services/analytics/TrackingManager.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/facades/AnalyticsFacade.h"
#include "engine/core/Log.h"
#include "engine/testing/World.h"
#include "platform/core/Services.h"
#include "platform/testing/FakeAnalytics.h"
#include "platform/testing/FakeDevice.h"
#include "platform/testing/FakeRemoteConfig.h"
#include "tests/core/levelmap/StandInManagers.h"

namespace game {
namespace {

using engine::testing::World;
using platform::DependencyStatus;
using Parameters = std::vector<std::pair<std::string, std::string>>;

// Parameters as text, numbers marked with '#', for comparing whole events.
Parameters Flatten(const std::vector<platform::AnalyticsParameter>& parameters) {
    Parameters flat;
    for (const auto& p : parameters) {
        if (const auto* text = std::get_if<std::string>(&p.value)) flat.emplace_back(p.name, *text);
        else if (const auto* number = std::get_if<int64_t>(&p.value)) flat.emplace_back(p.name, "#" + std::to_string(*number));
        else flat.emplace_back(p.name, "#" + std::to_string(std::get<double>(p.value)));
    }
    return flat;
}

class TrackingManagerTest : public ::testing::Test {
protected:
    TrackingManagerTest() {
        device = &platform::Services::Install<platform::testing::FakeDevice>();
        analytics = &platform::Services::Install<platform::testing::FakeAnalytics>();
        remoteConfig = &platform::Services::Install<platform::testing::FakeRemoteConfig>();
        testing::RegisterStandInAssets();
    }
    TrackingManager* Start(CheatMode mode = CheatMode::Final) {
        testing::ManagerOptions options;
        options.cheatMode = mode;
        testing::BuildManagers(options);
        TrackingManager* tracking = nullptr;
        {
            engine::BuildScope build;
            tracking = engine::GameObject::Create("Tracking")->AddComponent<TrackingManager>();
        }
        world.Step();
        return tracking;
    }
    TrackingManager* StartReady() {
        analytics->dependencies.Answer(DependencyStatus::Available);
        TrackingManager* tracking = Start();
        LevelManager::chapterCurrent = 1;
        LevelManager::levelCurrent = 3;
        return tracking;
    }

    World world;
    platform::testing::FakeDevice* device = nullptr;
    platform::testing::FakeAnalytics* analytics = nullptr;
    platform::testing::FakeRemoteConfig* remoteConfig = nullptr;
};

TEST_F(TrackingManagerTest, StartsOnceTheDependenciesAreAvailableRetryingEveryHalfSecond) {
    engine::LogCapture log;
    TrackingManager* tracking = Start();
    EXPECT_EQ(TrackingManager::instance.get(), tracking);
    analytics->dependencies.Answer(DependencyStatus::UnavailableMissing);
    world.Step();
    EXPECT_FALSE(tracking->initAnalytics);
    EXPECT_EQ(log.CountContaining("UnavailableMissing"), 1u);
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
    world.StepSeconds(2);
    EXPECT_EQ(analytics->dependencies.askedCount(), 2);
}

TEST_F(TrackingManagerTest, ATestBuildNeverStartsAnalyticsNorTheRemoteFetch) {
    for (const CheatMode mode : {CheatMode::CheatTester, CheatMode::CheatForMKT}) {
        world.Restart();
        analytics = &platform::Services::Install<platform::testing::FakeAnalytics>();
        remoteConfig = &platform::Services::Install<platform::testing::FakeRemoteConfig>();
        testing::RegisterStandInAssets();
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
    engine::Object::Destroy(tracking->gameObject());
    world.Step();
    EXPECT_EQ(AnalyticsFacade::Get(), nullptr);
}

}  // namespace
}  // namespace game
