/*
 * Exercises the saved state of the player, made up of the wallet, level progress, the ads flag and
 * the session count, both in memory and as read back from disk. The fixture builds the managers,
 * records wallet events from the event bus and steps the first frame; Complete then plays a win by
 * setting the current level and raising the completion event. Wallet changes reach the disk inside
 * the call, while progress and the ads flag are written a frame later, so tests step the world
 * before they read those files or restart. A second, barer fixture covers scenes with and without
 * their own GameData.
 */
#include "core/data/GameData.h"

#include <gtest/gtest.h>

#include <any>
#include <filesystem>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "core/statics/Static.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/testing/World.h"
#include "foundation/host/HEvent.h"
#include "foundation/save/HFile.h"
#include "platform/core/Services.h"
#include "platform/testing/FakeAnalytics.h"
#include "platform/testing/FakeDevice.h"
#include "platform/testing/FakeRemoteConfig.h"
#include "services/analytics/TrackingManager.h"
#include "tests/core/levelmap/StandInManagers.h"

namespace game {
namespace {

using engine::testing::World;

constexpr int32_t kLevel1 = 101;
constexpr int32_t kLevel2 = 102;

// The amount is the change and not the new balance: spending 120 is recorded as -120. The
// defaulted comparison lets a test compare the whole list of events at once, order included.
struct CurrencyEvent {
    CurrencyType type;
    int32_t amount;
    friend bool operator==(const CurrencyEvent&, const CurrencyEvent&) = default;
};

class GameDataTest : public ::testing::Test {
protected:
    GameDataTest() { Start(); }

    /// One start of the game: the managers, their first frame, and a recorder of wallet events.
    void Start(testing::ManagerOptions options = {}) {
        testing::RegisterStandInAssets();
        managers = testing::BuildManagers(options);
        // Bus keys are the members' names.
        HEvent::AddListener("Evt_ChangeCurrency",
                            HEvent::Event([this](const std::vector<std::any>& args) {
                                // any_cast needs the exact type, so an event whose amount was sent
                                // as anything but int32_t would throw here.
                                currencyEvents.push_back(
                                    {std::any_cast<CurrencyType>(args[0]), std::any_cast<int32_t>(args[1])});
                            }));
        // The listener is in place before the first frame, so wallet events raised during that
        // frame are recorded too.
        world.Step();
        // ASSERT_TRUE returns from the function and so needs one that returns void; it could not
        // stand in the constructor. When reached through Restart, a failure ends only Start and
        // the test body goes on.
        ASSERT_TRUE(GameData::ins->isDataAvail());
    }
    void Restart(testing::ManagerOptions options = {}) {
        world.Restart();
        // Cleared between the two runs, so the list holds only what the new run raises.
        currencyEvents.clear();
        Start(options);
    }

    // The event carries no arguments, so the level has to be set beforehand, in LevelManager as
    // well as in GameData. LevelStart is not called, so a win played this way does not count as a
    // start.
    static void Complete(int32_t level) {
        LevelManager::chapterCurrent = 1;
        LevelManager::levelCurrent = level;
        GameData::SetLevelPlayCurrent(GameMode::Campaign, 1, level);
        HEvent::Invoke("Evt_LevelCompleted");
    }
    // The live data of the current run, not a copy; a reference to it must not be kept over a
    // Restart.
    static const LevelData& Progress() { return *GameData::ins->GetData()->levelData; }
    // ordered_json compares members in order, so two snapshots differ even if records have merely
    // changed places.
    static nlohmann::ordered_json StoreJson() { return nlohmann::ordered_json(Progress().dictLevelsData); }

    World world;
    testing::Managers managers;
    std::vector<CurrencyEvent> currencyEvents;
};

TEST_F(GameDataTest, ANewPlayerHasOnlyLevelOneUnlockedAndAnEmptyWallet) {
    ASSERT_EQ(Progress().dictLevelsData.size(), 1u);
    const LevelProperties* first = Progress().Find(kLevel1);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->state, 0);
    // -1 marks a level that is unlocked but has not been started; its first start brings this to
    // 0.
    EXPECT_EQ(first->retryTime, -1);
    EXPECT_EQ(first->playTime, 0);
    EXPECT_TRUE(GameData::isUnlockLevel(1, 1));
    EXPECT_FALSE(GameData::isPassLevel(1, 1));
    EXPECT_FALSE(GameData::isUnlockLevel(1, 2));
    EXPECT_FALSE(GameData::isUnlockLevel(7, 7));  // unknown to the map: identifier -1
    EXPECT_EQ(GameData::GetTotalLevelCampaignCompleted(), 0);
    EXPECT_EQ(GameData::GetLevelUnlockStateByChapter(1), 1);
    // With nothing passed the highest completed level is 0, while the unlocked one is already the
    // identifier 101.
    EXPECT_EQ(GameData::GetMaxLevelCampaignCompleted(), 0);
    EXPECT_EQ(GameData::GetLevelCampaignUnlock(), kLevel1);
    for (const CurrencyType type : {CurrencyType::Gold, CurrencyType::BoosterHint, CurrencyType::BoosterFrozenTime,
                                    CurrencyType::BoosterCompass, CurrencyType::Star, CurrencyType::GifBoxFragment})
        EXPECT_EQ(GameData::GetCurrencyCount(type), 0) << ToString(type);
    EXPECT_EQ(GameData::ins->GetSession(), 1);
    EXPECT_EQ(GameData::ins->id(), engine::Application::deviceUniqueIdentifier());
}

TEST_F(GameDataTest, AFirstWinGrantsOneFragmentAndUnlocksTheNextLevelOnDisk) {
    Complete(1);

    EXPECT_EQ(currencyEvents, (std::vector<CurrencyEvent>{{CurrencyType::GifBoxFragment, 1}}));
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::GifBoxFragment), 1);
    EXPECT_TRUE(managers.levelManager->isFlagLevelCompleteFirstTime);
    EXPECT_FALSE(managers.levelManager->isFlagPassLevel2FirstTime);
    EXPECT_TRUE(GameData::isPassLevel(1, 1));
    EXPECT_TRUE(GameData::isUnlockLevel(1, 2));
    EXPECT_FALSE(GameData::isPassLevel(1, 2));
    // The win files a record for level 2 in the same state a new player's level 1 has: unlocked
    // and not yet started.
    EXPECT_EQ(GameData::GetLevelRetryTime(GameMode::Campaign, 1, 2), -1);
    EXPECT_EQ(GameData::GetLevelUnlockStateByChapter(1), 2);
    EXPECT_EQ(GameData::GetTotalLevelCampaignCompleted(), 1);
    EXPECT_EQ(GameData::GetMaxLevelCampaignCompleted(), kLevel1);
    EXPECT_EQ(GameData::GetLevelCampaignUnlock(), kLevel2);

    // The wallet is written inside the call, the progress one yield later.
    EXPECT_EQ(HFile::LoadDataLocal<PersonalData>().GetCurrencyExits(CurrencyType::GifBoxFragment), 1);
    EXPECT_EQ(HFile::LoadDataLocal<LevelData>().Find(kLevel2), nullptr);
    world.Step();
    ASSERT_NE(HFile::LoadDataLocal<LevelData>().Find(kLevel2), nullptr);

    // The step above has written the progress file, so the new run can read both files back.
    Restart();
    EXPECT_TRUE(GameData::isPassLevel(1, 1));
    EXPECT_EQ(GameData::GetLevelRetryTime(GameMode::Campaign, 1, 2), -1);
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::GifBoxFragment), 1);
}

TEST_F(GameDataTest, ARepeatWinGrantsNothingAndChangesNothing) {
    Complete(1);
    world.Step();
    const nlohmann::ordered_json before = StoreJson();
    currencyEvents.clear();
    // The first win raised this flag; it is lowered by hand so that the repeat would be seen
    // raising it again.
    managers.levelManager->isFlagLevelCompleteFirstTime = false;

    Complete(1);

    EXPECT_TRUE(currencyEvents.empty());
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::GifBoxFragment), 1);
    EXPECT_FALSE(managers.levelManager->isFlagLevelCompleteFirstTime);
    EXPECT_EQ(StoreJson(), before);
}

TEST_F(GameDataTest, FirstPassesOfTheHomeRoomAndOfLevelTwo) {
    struct Case {
        int32_t level;
        int32_t fragments;
        bool passLevel2Flag;
    };
    // Level 0 is the home room, whose first pass pays nothing. Saves carry over between the cases,
    // so the 1 expected after level 2 is the 0 left by the home room plus one fragment.
    for (const Case c : {Case{0, 0, false}, Case{2, 1, true}}) {
        SCOPED_TRACE(c.level);
        Restart();
        LevelManager::chapterCurrent = 1;
        LevelManager::levelCurrent = c.level;
        GameData::SetLevelPlayCurrent(GameMode::Campaign, 1, c.level);
        GameData::LevelStart();
        HEvent::Invoke(ToString(KeyAction::Evt_LevelCompleted));
        EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::GifBoxFragment), c.fragments);
        EXPECT_EQ(managers.levelManager->isFlagPassLevel2FirstTime, c.passLevel2Flag);
        EXPECT_TRUE(GameData::isPassLevel(1, c.level));
    }
}

// The home room can be entered, started and continued without a record. LevelStart and UseSaveMe
// must then do nothing, where for a mapped level LevelStart would file a record.
TEST_F(GameDataTest, VisitsOfTheHomeRoomFileNoRecordUntilItIsPassed) {
    const nlohmann::ordered_json before = StoreJson();
    LevelManager::chapterCurrent = 1;
    LevelManager::levelCurrent = 0;
    for (int visit = 0; visit < 3; ++visit) {
        GameData::SetLevelPlayCurrent(GameMode::Campaign, 1, 0);
        GameData::LevelStart();
        EXPECT_NO_THROW(GameData::UseSaveMe());
    }
    world.Step();
    EXPECT_EQ(StoreJson(), before);
    // The file is compared as well as the memory, after a frame in which a pending write would
    // have landed.
    EXPECT_EQ(nlohmann::ordered_json(HFile::LoadDataLocal<LevelData>().dictLevelsData), before);
    EXPECT_EQ(GameData::GetTotalLevelCampaignCompleted(), 0);
    // Unlocked means having a record, so the home room counts as locked even though it can be
    // played.
    EXPECT_FALSE(GameData::isUnlockLevel(1, 0));

    // Its pass is what the menu asks about on every later visit.
    HEvent::Invoke(ToString(KeyAction::Evt_LevelCompleted));
    EXPECT_TRUE(GameData::isPassLevel(1, 0));
}

TEST_F(GameDataTest, ARoomOffTheLevelMapKeepsNoProgress) {
    world.Step();
    const nlohmann::ordered_json before = StoreJson();
    LevelManager::chapterCurrent = 1;
    // -1 is also the identifier the map gives for a level it does not know. No call may file a
    // record under it, or all unknown rooms would share that record and isUnlockLevelID(-1) would
    // turn true.
    LevelManager::levelCurrent = -1;
    GameData::SetLevelPlayCurrent(GameMode::Campaign, 1, -1);
    GameData::LevelStart();
    EXPECT_NO_THROW(GameData::UseSaveMe());
    EXPECT_NO_THROW(GameData::UsingBooster(-1, CurrencyType::BoosterHint));
    HEvent::Invoke(ToString(KeyAction::Evt_LevelCompleted));
    world.Step();

    EXPECT_EQ(StoreJson(), before);
    EXPECT_EQ(nlohmann::ordered_json(HFile::LoadDataLocal<LevelData>().dictLevelsData), before);
    EXPECT_FALSE(GameData::isUnlockLevelID(-1));
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::GifBoxFragment), 0);
    EXPECT_FALSE(managers.levelManager->isFlagLevelCompleteFirstTime);
    EXPECT_TRUE(currencyEvents.empty());
}

// Level 3 was not unlocked first, so the win itself creates its record, with a retry time of 0.
// Only a win on a level that already had a record unlocks the next one.
TEST_F(GameDataTest, ALevelWithoutARecordIsPassedWithoutUnlockingTheNext) {
    Complete(3);
    EXPECT_TRUE(GameData::isPassLevel(1, 3));
    EXPECT_EQ(GameData::GetLevelRetryTime(GameMode::Campaign, 1, 3), 0);
    EXPECT_FALSE(GameData::isUnlockLevel(1, 4));
}

TEST_F(GameDataTest, PassingTheLastLevelOfTheMapUnlocksNothing) {
    const size_t before = Progress().dictLevelsData.size();
    GameData::SetLevelPlayCurrent(GameMode::Campaign, 1, 4);
    // The start files a record for level 4 before the win. Without it the win would take the path
    // that unlocks nothing anyway, and the test would not reach the end of the map. The one added
    // record is level 4's own.
    GameData::LevelStart();
    Complete(4);
    EXPECT_TRUE(GameData::isPassLevel(1, 4));
    EXPECT_EQ(Progress().dictLevelsData.size(), before + 1);
}

TEST_F(GameDataTest, ThreeStartsGiveRetryTimeTwoByEitherCreationPath) {
    Complete(1);  // unlocks level 2 with -1; level 3 has no record
    for (const int32_t level : {2, 3}) {
        SCOPED_TRACE(level);
        GameData::SetLevelPlayCurrent(GameMode::Campaign, 1, level);
        // Level 2 has a record at -1 and counts 0, 1, 2. Level 3 has none, so its first start
        // creates one at 0 and the next two bring it to 2 as well.
        for (int start = 0; start < 3; ++start) GameData::LevelStart();
        EXPECT_EQ(GameData::GetLevelRetryTime(GameMode::Campaign, 1, level), 2);
    }
    // Progress is written a frame after the change, so without this step the restart could miss
    // the starts.
    world.Step();
    Restart();
    EXPECT_EQ(GameData::GetLevelRetryTime(GameMode::Campaign, 1, 3), 2);
}

TEST_F(GameDataTest, SaveMeAndBoostersAreCountedInTheStartedLevelsRecord) {
    LevelManager::chapterCurrent = 1;
    LevelManager::levelCurrent = 1;
    GameData::SetLevelPlayCurrent(GameMode::Campaign, 1, 1);
    GameData::LevelStart();
    GameData::UseSaveMe();
    GameData::UsingBooster(kLevel1, CurrencyType::BoosterCompass);
    GameData::UsingBooster(kLevel1, CurrencyType::BoosterCompass);
    EXPECT_EQ(GameData::GetLevelSaveMe(), 1);
    Static::BoosterCounts& used = GameData::GetAllBoosterUsing(kLevel1);
    EXPECT_EQ(used.at(CurrencyType::BoosterCompass), 2);
    used[CurrencyType::BoosterHint] = 5;  // the live map, not a copy
    EXPECT_EQ(Progress().Find(kLevel1)->dictBoosterUsed.at(CurrencyType::BoosterHint), 5);
    // Asking about a level without a record gives an empty map and files nothing, as the throw on
    // the next line confirms.
    EXPECT_TRUE(GameData::GetAllBoosterUsing(kLevel2).empty());
    // A real level without a record is an error here, unlike the identifier -1, which is ignored.
    EXPECT_THROW(GameData::UsingBooster(kLevel2, CurrencyType::BoosterHint), std::logic_error);
}

TEST_F(GameDataTest, UnlockByHandAddsAStartedRecordOnce) {
    GameData::UnlockLevelByManual(kLevel2);
    EXPECT_TRUE(GameData::isUnlockLevelID(kLevel2));
    // Unlocking by hand gives 0, as if the level had been started once, where a win would leave
    // the next level at -1.
    EXPECT_EQ(GameData::GetLevelRetryTime(GameMode::Campaign, 1, 2), 0);
}

// Covers both kinds of existing record: level 1, which is passed, and level 2, which is unlocked
// but not started. Replacing either would lose the pass or change -1 to 0.
TEST_F(GameDataTest, UnlockByHandOfALevelWithARecordChangesNothing) {
    Complete(1);
    const int32_t completed = GameData::GetTotalLevelCampaignCompleted();
    const size_t records = Progress().dictLevelsData.size();
    GameData::UnlockLevelByManual(kLevel1);
    GameData::UnlockLevelByManual(kLevel2);
    EXPECT_TRUE(GameData::isPassLevel(1, 1)) << "the passed record stays passed";
    EXPECT_FALSE(GameData::isPassLevel(1, 2));
    EXPECT_EQ(GameData::GetLevelRetryTime(GameMode::Campaign, 1, 2), -1);
    EXPECT_EQ(Progress().dictLevelsData.size(), records);
    EXPECT_EQ(GameData::GetTotalLevelCampaignCompleted(), completed);
}

TEST_F(GameDataTest, WalletChangesAreWrittenAtOnceAndReportedOnlyWhenNotZero) {
    platform::Services::Install<platform::testing::FakeRemoteConfig>();
    auto& analytics = platform::Services::Install<platform::testing::FakeAnalytics>();
    platform::Services::Install<platform::testing::FakeDevice>();
    // The answer is queued before the tracking component exists, so it is ready when the component
    // asks in the step below.
    analytics.dependencies.Answer(platform::DependencyStatus::Available);
    {
        engine::BuildScope build;
        engine::GameObject::Create("Tracking")->AddComponent<TrackingManager>();
    }
    world.Step();

    // A change of zero still raises the wallet event but is not reported to analytics.
    GameData::ChangeCurrency(CurrencyType::Gold, 0, "nothing");
    GameData::ChangeCurrency(CurrencyType::Gold, 300, "shop");
    GameData::ChangeCurrency(CurrencyType::Gold, -120, Static::key_tracking_using_gameplay);
    GameData::SetCurrency(CurrencyType::BoosterHint, 4, Static::key_tracking_unlock_booster);
    // SetCurrency raises no wallet event, so the hint is missing here, though it is saved and
    // reported below.
    EXPECT_EQ(currencyEvents, (std::vector<CurrencyEvent>{{CurrencyType::Gold, 0},
                                                          {CurrencyType::Gold, 300},
                                                          {CurrencyType::Gold, -120}}));
    // Read without a step in between, which shows the write happens inside the call: 300 - 120
    // leaves 180.
    const PersonalData saved = HFile::LoadDataLocal<PersonalData>();
    EXPECT_EQ(saved.GetCurrencyExits(CurrencyType::Gold), 180);
    EXPECT_EQ(saved.GetCurrencyExits(CurrencyType::BoosterHint), 4);

    world.Step();
    std::vector<std::pair<std::string, std::string>> reported;
    // Parameter 0 is the currency, 1 the amount and 2 the source. std::get throws if a parameter
    // was sent as another type.
    for (const auto& event : analytics.events)
        reported.emplace_back(event.name, std::get<std::string>(event.parameters.at(2).value));
    EXPECT_EQ(reported, (std::vector<std::pair<std::string, std::string>>{{"currency_earn", "shop"},
                                                                          {"currency_spend", "using_gameplay"},
                                                                          {"currency_earn", "unlock_booster"}}));
    // The spend keeps its sign, although the event name already says it is one.
    EXPECT_EQ(std::get<int64_t>(analytics.events.at(1).parameters.at(1).value), -120);
}

TEST_F(GameDataTest, AFirstWinIsReportedAsEarnedFromLevelComplete) {
    platform::Services::Install<platform::testing::FakeRemoteConfig>();
    auto& analytics = platform::Services::Install<platform::testing::FakeAnalytics>();
    platform::Services::Install<platform::testing::FakeDevice>();
    analytics.dependencies.Answer(platform::DependencyStatus::Available);
    {
        engine::BuildScope build;
        engine::GameObject::Create("Tracking")->AddComponent<TrackingManager>();
    }
    world.Step();
    Complete(1);
    world.Step();
    // Only the fragment is reported; unlocking level 2 sends no event of its own through this
    // path.
    ASSERT_EQ(analytics.events.size(), 1u);
    const auto& event = analytics.events[0];
    EXPECT_EQ(event.name, "currency_earn");
    EXPECT_EQ(std::get<std::string>(event.parameters.at(0).value), "GifBoxFragment");
    EXPECT_EQ(std::get<int64_t>(event.parameters.at(1).value), 1);
    EXPECT_EQ(std::get<std::string>(event.parameters.at(2).value), "level_complete");
}

TEST_F(GameDataTest, RemoveAdsHoldsInEveryTestBuildAndOnceBought) {
    struct Case {
        CheatMode mode;
        bool bought;
        bool removed;
    };
    for (const Case c : {Case{CheatMode::Final, false, false}, Case{CheatMode::Final, true, true},
                         Case{CheatMode::CheatTester, false, true}, Case{CheatMode::CheatForMKT, false, true}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        GameData::ins->cheatMode = c.mode;
        // The purchase of an earlier case would otherwise still hold. With it reset, the last two
        // cases show that the cheat mode alone removes the ads.
        GameData::ins->GetData()->adsProperties->isRemoveAds = false;
        if (c.bought) GameData::BuyRemoveAds();
        EXPECT_EQ(GameData::isRemoveAds(), c.removed);
    }
    GameData::BuyRemoveAds();
    // No frame has been stepped since the purchases in the loop, so none of them has reached the
    // disk yet.
    EXPECT_FALSE(HFile::LoadDataLocal<AdsProperties>().isRemoveAds);
    world.Step();
    EXPECT_TRUE(HFile::LoadDataLocal<AdsProperties>().isRemoveAds);
}

// The count is raised once per start and saved, which is why the next run goes on from it.
TEST_F(GameDataTest, EveryStartCountsOneSession) {
    EXPECT_EQ(GameData::ins->GetSession(), 1);
    Restart();
    EXPECT_EQ(GameData::ins->GetSession(), 2);
    Restart();
    EXPECT_EQ(GameData::ins->GetSession(), 3);
}

TEST_F(GameDataTest, TheSessionCountStopsAtItsLargestValue) {
    PersonalData personal = HFile::LoadDataLocal<PersonalData>();
    // One below the maximum, so the first restart reaches the maximum and the second would
    // overflow if the count did not stop there.
    personal.session = std::numeric_limits<int32_t>::max() - 1;
    HFile::SaveLocal(personal);
    Restart();
    EXPECT_EQ(GameData::ins->GetSession(), std::numeric_limits<int32_t>::max());
    Restart();
    EXPECT_EQ(GameData::ins->GetSession(), std::numeric_limits<int32_t>::max());
}

TEST_F(GameDataTest, SaveFilesFoundWithoutTheirDeviceIdentifierAreSetAsideNotReplaced) {
    GameData::ChangeCurrency(CurrencyType::Gold, 40, "test");
    GameData::SetLevelPlayCurrent(GameMode::Campaign, 1, 1);
    // A start and a step give the progress file content of its own, so that both files have
    // something to lose.
    GameData::LevelStart();
    world.Step();
    const std::vector<std::string> files = {HFile::GetPath("PersonalData"), HFile::GetPath("LevelData")};
    std::vector<std::string> before;
    for (const auto& file : files) before.push_back(engine::ReadFileBytes(file).value());

    // The identifier lives in a file of its own. Without it the next start cannot use the saves
    // and begins with an empty wallet and session 1, but it must move the old files aside and not
    // write over them.
    std::filesystem::remove(world.dataFolder() / "device-id");
    engine::LogCapture log;
    Restart();
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Gold), 0);
    EXPECT_EQ(GameData::ins->GetSession(), 1);
    for (size_t i = 0; i < files.size(); ++i) {
        SCOPED_TRACE(files[i]);
        std::vector<std::filesystem::path> aside;
        for (const auto& entry : std::filesystem::directory_iterator(world.dataFolder()))
            if (entry.path().string().starts_with(files[i] + ".damaged-")) aside.push_back(entry.path());
        ASSERT_EQ(aside.size(), 1u);
        // Byte for byte the file as it was. ReadFileBytes returns an optional, so a file that
        // could not be read compares unequal and fails here.
        EXPECT_EQ(engine::ReadFileBytes(aside[0]), before[i]);
        // The log names each set-aside file exactly once.
        EXPECT_EQ(log.CountContaining(aside[0].filename().string()), 1u);
    }
}

TEST_F(GameDataTest, CountsReadAtTheirLargestValueStayThere) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    // A record on its own, outside the saved data, so its counters can be set to the maximum
    // directly.
    LevelProperties level;
    level.retryTime = kMax;
    level.saveMe = kMax;
    level.dictBoosterUsed.Set(CurrencyType::BoosterHint, kMax);
    level.RetryGame();
    level.UseSaveMe();
    level.UseBooster(CurrencyType::BoosterHint);
    EXPECT_EQ(level.retryTime, kMax);
    EXPECT_EQ(level.saveMe, kMax);
    EXPECT_EQ(level.dictBoosterUsed.at(CurrencyType::BoosterHint), kMax);

    AdsProperties& ads = *GameData::ins->GetData()->adsProperties;
    // Each counter must stay put when raised at its maximum, since a signed overflow would be
    // undefined behaviour.
    ads.inter = ads.reward = ads.mrec = kMax;
    for (const AdsType type : {AdsType::Inter, AdsType::Reward, AdsType::Mrec}) ads.AdImpression(type);
    EXPECT_EQ(ads.inter, kMax);
    EXPECT_EQ(ads.reward, kMax);
    EXPECT_EQ(ads.mrec, kMax);

    // The wallet stops at both ends: the maximum plus 5 stays the maximum, and the minimum minus 5
    // stays the minimum.
    GameData::SetCurrency(CurrencyType::Gold, kMax, "test");
    GameData::ChangeCurrency(CurrencyType::Gold, 5, "test");
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Gold), kMax);
    GameData::SetCurrency(CurrencyType::Gold, std::numeric_limits<int32_t>::min(), "test");
    GameData::ChangeCurrency(CurrencyType::Gold, -5, "test");
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Gold), std::numeric_limits<int32_t>::min());
}

TEST_F(GameDataTest, RecordsWriteLevelIdentifiersInDecimalAndCurrenciesByName) {
    GameData::ChangeCurrency(CurrencyType::BoosterHint, 2, "test");
    GameData::SetLevelPlayCurrent(GameMode::Campaign, 1, 1);
    // Compared as text, so field names, their order and the number behind each enum are all part
    // of the saved format. A new record lists all three boosters at 0.
    EXPECT_EQ(nlohmann::ordered_json(Progress()).dump(),
              R"({"gameModeCurrent":1,"chapterCurrent":1,"levelCurrent":1,"dictLevelsData":{"101":{"state":0,)"
              R"("playTime":0,"retryTime":-1,"saveMe":0,"dictBoosterUsed":{"BoosterHint":0,"BoosterFrozenTime":0,)"
              R"("BoosterCompass":0}}},"dictLevelsCampaignProperties":{},"dictLevelsChapterProperties":{}})");
    const nlohmann::ordered_json personal(*GameData::ins->GetData()->personalData);
    // The wallet, in contrast, lists only currencies that have been changed.
    EXPECT_EQ(personal["dictBooster"].dump(), R"({"BoosterHint":2})");
    EXPECT_EQ(personal["session"], 1);
}

TEST_F(GameDataTest, ADuplicateDestroysItsOwnObjectAtOnce) {
    GameData* first = GameData::ins;
    engine::GameObject* second = engine::GameObject::Create("Second");
    // The Ref turns false once its object is destroyed. The raw pointer cannot tell and must not
    // be used after the next line.
    const engine::Ref<engine::GameObject> secondRef = second;
    second->AddComponent<GameData>();
    // No frame has been stepped, so the duplicate went within AddComponent itself.
    EXPECT_FALSE(secondRef);
    EXPECT_EQ(GameData::ins.get(), first);
}

TEST_F(GameDataTest, WithoutGameDataOnlyTheWalletAndLevelStartAnswer) {
    // Without GameData, reads of the wallet answer 0 and LevelStart does nothing, but a change to
    // the wallet throws, as it would otherwise be lost unnoticed.
    engine::Object::DestroyImmediate(GameData::ins->gameObject());
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Gold), 0);
    EXPECT_NO_THROW(GameData::LevelStart());
    EXPECT_THROW(GameData::ChangeCurrency(CurrencyType::Gold, 1, "x"), std::logic_error);
}

// Has only a world and builds no managers, because each test chooses whether the scene brings a
// GameData.
class FallbackGameDataTest : public ::testing::Test {
protected:
    World world;
};

TEST_F(FallbackGameDataTest, TheStartHookMakesAKeptGameDataWhenTheSceneHasNone) {
    world.app().scenes().Register("First", 0, [] {});
    world.app().scenes().Register("Menu", 1, [] { engine::GameObject::Create("menu object"); });
    world.LoadScene("First");
    testing::RegisterStandInAssets();
    testing::ManagerOptions options;
    options.withGameData = false;
    testing::BuildManagers(options);
    // Present as soon as the managers are built, before any frame is stepped.
    ASSERT_TRUE(GameData::ins);
    EXPECT_EQ(GameData::ins->gameObject()->name(), "GameData");
    // Final is the one mode shown above that does not remove ads by itself, so the fallback must
    // not come up in a test mode.
    EXPECT_EQ(GameData::ins->cheatMode, CheatMode::Final);
    world.Step();

    // Loading another scene must leave the fallback object alive, with its data loaded and the
    // wallet still usable.
    world.LoadScene("Menu");
    world.Step();
    ASSERT_TRUE(engine::SceneManager::GetSceneByName("Menu").isLoaded());
    ASSERT_TRUE(GameData::ins);
    EXPECT_TRUE(GameData::ins->isDataAvail());
    EXPECT_NO_THROW(GameData::ChangeCurrency(CurrencyType::Gold, 5, "test"));
}

TEST_F(FallbackGameDataTest, TheStartHookLeavesAnAuthoredGameDataAlone) {
    testing::RegisterStandInAssets();
    const testing::Managers managers = testing::BuildManagers();
    EXPECT_EQ(GameData::ins.get(), managers.gameData);
    // The object made by the hook is named "GameData", so finding none under that name shows that
    // no second one was created.
    EXPECT_EQ(engine::GameObject::Find("GameData"), nullptr);
}

}  // namespace
}  // namespace game
