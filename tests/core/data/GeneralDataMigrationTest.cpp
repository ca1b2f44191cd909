/*
 * Checks how player data held as one JSON string under the "GeneralData" preference is moved into
 * per-type save files when the game starts. The tests plant such a string, or a save file in an
 * older layout, run a start through StartWith and read the records through GameData. Some start a
 * second time to see what the files alone give back. Ordinary saves wait for a later frame, so
 * whether a test steps the world before it looks at the files is part of what it checks.
 */
#include "core/data/GeneralDataLoader.h"

#include <gtest/gtest.h>

#include <string>

#include "core/data/GameData.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"
#include "foundation/host/HJobs.h"
#include "foundation/save/HFile.h"
#include "tests/core/levelmap/StandInManagers.h"

namespace game {
namespace {

using engine::testing::World;

// Identifiers of levels 1 and 2 of chapter 1. Old data keys them by plain number, so "1" in
// dictLevelsCampaign must end up as record 101 and "2" as 102.
constexpr int32_t kLevel1 = 101;
constexpr int32_t kLevel2 = 102;

class GeneralDataMigrationTest : public ::testing::Test {
protected:
    /// One start of the game with `legacy` under "GeneralData" (none when empty).
    void StartWith(const std::string& legacy) {
        // An empty string leaves the preference as it is instead of clearing it, so an entry that
        // an earlier start kept is still there for the next one.
        if (!legacy.empty()) engine::Prefs::SetString("GeneralData", legacy);
        testing::RegisterStandInAssets();
        testing::BuildManagers();
        world.Step();
        ASSERT_TRUE(GameData::ins->isDataAvail());
    }
    // By default the new start sees only what the previous one left in preferences and save files.
    void Restart(const std::string& legacy = {}) {
        world.Restart();
        StartWith(legacy);
    }
    // Goes through GameData::ins on each call, so after a Restart it gives the new start's data.
    // Don't hold the reference across one.
    static GeneralData& Data() { return *GameData::ins->GetData(); }
    static const LevelProperties& Record(int32_t levelId) {
        const LevelProperties* record = Data().levelData->Find(levelId);
        // Throwing makes a missing record fail the test with its id instead of dereferencing null.
        if (!record) throw std::logic_error("no record for " + std::to_string(levelId));
        return *record;
    }

    World world;
};

// In this flat format the ad counters sit at the top level and "video" becomes reward. A bare
// level number becomes a whole record: 1 gives a passed level with playTime 1 and retryTime -1,
// and 0 gives a level that is open but not passed.
TEST_F(GeneralDataMigrationTest, TheOldestFormatIsMigratedIntoTheSaveFilesAndTheKeyDeleted) {
    StartWith(R"({"id":"old-device","inter":2,"video":3,"mrec":1,"isRemoveAds":true,)"
              R"("dictLevelsCampaign":{"1":1,"2":0},"dictLevelsChapter":{"1":1},"levelCurrent":2})");
    EXPECT_FALSE(engine::Prefs::HasKey("GeneralData"));
    EXPECT_EQ(Data().id, "old-device");
    const AdsProperties& ads = *Data().adsProperties;
    EXPECT_EQ(ads.inter, 2);
    EXPECT_EQ(ads.reward, 3);
    EXPECT_EQ(ads.mrec, 1);
    EXPECT_TRUE(ads.isRemoveAds);
    EXPECT_EQ(Record(kLevel1).state, 1);
    EXPECT_EQ(Record(kLevel1).retryTime, -1);
    EXPECT_EQ(Record(kLevel1).playTime, 1);
    EXPECT_EQ(Record(kLevel2).state, 0);
    // Two records, from dictLevelsCampaign alone: the "1" in dictLevelsChapter adds none.
    EXPECT_EQ(Data().levelData->dictLevelsData.size(), 2u);
    // The old string carries no session count, so this start is session 1 and the restart below is
    // session 2.
    EXPECT_EQ(GameData::ins->GetSession(), 1);
    world.Step();  // the deferred saves

    Restart();
    EXPECT_FALSE(engine::Prefs::HasKey("GeneralData"));
    EXPECT_TRUE(GameData::isPassLevel(1, 1));
    EXPECT_TRUE(GameData::isUnlockLevel(1, 2));
    EXPECT_EQ(Data().adsProperties->reward, 3);
    EXPECT_TRUE(GameData::isRemoveAds());
    EXPECT_EQ(GameData::ins->GetSession(), 2);
}

// Level 1 appears twice, as plain 0 and as a record with state 1, and the record wins. Keys 9 and
// 8 match no known level, so one record remains and nothing is filed under -1.
TEST_F(GeneralDataMigrationTest, OldProgressRecordsWinOverPlainNumbersAndUnknownLevelsAreDropped) {
    StartWith(R"({"dictLevelsCampaign":{"1":0},"dictLevelsCampaignProperties":{)"
              R"("1":{"state":1,"playTime":1,"retryTime":4,"saveMe":2},"9":{"state":1},"8":{"state":0}}})");
    EXPECT_EQ(Record(kLevel1).state, 1);
    EXPECT_EQ(Record(kLevel1).retryTime, 4);
    EXPECT_EQ(Record(kLevel1).saveMe, 2);
    EXPECT_EQ(Data().levelData->dictLevelsData.size(), 1u);
    EXPECT_EQ(Data().levelData->Find(-1), nullptr);
}

// The nested ad record is the one that counts here. Each start adds one to the stored session, so
// 4 reads as 5 now and 6 after the restart.
TEST_F(GeneralDataMigrationTest, AnAggregateHoldingAnAdRecordIsMigratedAndDeletedToo) {
    StartWith(R"({"isRemoveAds":false,"adsProperties":{"inter":5,"reward":6,"mrec":7,"isRemoveAds":true},)"
              R"("personalData":{"id":"old","dictBooster":{"Gold":50},"session":4},)"
              R"("levelData":{"gameModeCurrent":1,"chapterCurrent":1,"levelCurrent":2,"dictLevelsData":{)"
              R"("101":{"state":1,"playTime":0,"retryTime":0,"saveMe":0},)"
              R"("102":{"state":0,"playTime":0,"retryTime":-1,"saveMe":0}}}})");
    EXPECT_FALSE(engine::Prefs::HasKey("GeneralData"));
    EXPECT_EQ(Data().adsProperties->inter, 5);
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Gold), 50);
    EXPECT_EQ(GameData::ins->GetSession(), 5);
    EXPECT_TRUE(GameData::isPassLevel(1, 1));
    world.Step();

    // Later starts read the save files: every change since the migration counts.
    GameData::ChangeCurrency(CurrencyType::Gold, 25, "test");
    Restart();
    EXPECT_FALSE(engine::Prefs::HasKey("GeneralData"));
    // 50 migrated plus 25 added. Falling back to the old string would give 50 again.
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Gold), 75);
    EXPECT_EQ(GameData::ins->GetSession(), 6);
    EXPECT_EQ(Data().adsProperties->inter, 5);
    EXPECT_TRUE(GameData::isPassLevel(1, 1));
    EXPECT_TRUE(GameData::isUnlockLevel(1, 2));
    EXPECT_EQ(GameData::GetLevelPlayCurrent(), 2);
}

// The first start leaves 70 gold, removed ads and session 1 in the files. The string planted
// afterwards says 50, false and 9, yet the second start shows 70, true and 2, and still deletes
// the key.
TEST_F(GeneralDataMigrationTest, SaveFilesWrittenSinceWinOverTheRecordsOfTheAggregate) {
    StartWith({});
    GameData::ChangeCurrency(CurrencyType::Gold, 70, "test");
    GameData::BuyRemoveAds();
    world.Step();

    Restart(R"({"adsProperties":{"inter":0,"reward":0,"mrec":0,"isRemoveAds":false},)"
            R"("personalData":{"id":"old","dictBooster":{"Gold":50},"session":9}})");
    EXPECT_FALSE(engine::Prefs::HasKey("GeneralData"));
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Gold), 70);
    EXPECT_EQ(GameData::ins->GetSession(), 2);
    EXPECT_TRUE(GameData::isRemoveAds());
    EXPECT_TRUE(GameData::isUnlockLevel(1, 1));
}

TEST_F(GeneralDataMigrationTest, AnUnreadableAggregateIsLoggedAndDeleted) {
    // Besides broken syntax, these are numbers that don't fit their field: beyond a double, beyond
    // or just below the 32-bit range, 2^32 (which would wrap to 0 if cut to 32 bits), and a
    // fraction for a whole count. The last nests 50000 arrays, which would strain a parser that
    // recurses per level.
    const std::string cases[] = {
        "{not json",
        R"({"inter":1e999})",
        R"({"inter":1e20})",
        R"({"mrec":-2147483649})",
        R"({"dictLevelsCampaign":{"1":4294967296}})",
        R"({"adsProperties":{"inter":2.5}})",
        R"({"id":)" + std::string(50000, '[') + std::string(50000, ']') + "}",
    };
    for (const std::string& legacy : cases) {
        // Cut to 40 characters because the last case is over 100000 long.
        SCOPED_TRACE(legacy.substr(0, 40));
        engine::LogCapture log;
        StartWith(legacy);
        EXPECT_EQ(log.CountContaining("GeneralData could not be read"), 1u);
        EXPECT_FALSE(engine::Prefs::HasKey("GeneralData"));
        EXPECT_TRUE(GameData::isUnlockLevel(1, 1));
        world.Restart();
    }
}

TEST_F(GeneralDataMigrationTest, AStopRightAfterTheMigrationLosesNothing) {
    StartWith(R"({"inter":2,"video":3,"isRemoveAds":true,"dictLevelsCampaign":{"1":1,"2":0}})");
    EXPECT_FALSE(engine::Prefs::HasKey("GeneralData"));
    // No frame runs: the deferred saves of a migration would never happen.
    engine::Statics::ResetAll();
    // HFile is used here without a game start, so the jobs are set up by hand first. Reading the
    // files directly proves the migration wrote them before it deleted the key.
    HJobs::Init();
    EXPECT_TRUE(HFile::LoadDataLocal<LevelData>().isLevelIDCompleted(kLevel1));
    EXPECT_TRUE(HFile::LoadDataLocal<LevelData>().isLevelIDUnlocked(kLevel2));
    EXPECT_EQ(HFile::LoadDataLocal<AdsProperties>().reward, 3);
    EXPECT_TRUE(HFile::LoadDataLocal<AdsProperties>().isRemoveAds);
}

TEST_F(GeneralDataMigrationTest, AMigrationWhoseRecordsCannotBeWrittenKeepsTheOldEntry) {
    const std::string legacy = R"({"video":3,"dictLevelsCampaign":{"1":1}})";
    // With zero bytes allowed, writes fail during the start. The limit is lifted before the
    // restart so that the second attempt can succeed.
    engine::AtomicFileFaults::SetFailAfterBytes(0);
    StartWith(legacy);
    engine::AtomicFileFaults::SetFailAfterBytes(std::nullopt);
    // The key may go only once the records are on disk. This start still plays with the migrated
    // data in memory, and the next one migrates again.
    EXPECT_TRUE(engine::Prefs::HasKey("GeneralData"));
    EXPECT_TRUE(GameData::isPassLevel(1, 1));

    Restart();
    EXPECT_FALSE(engine::Prefs::HasKey("GeneralData"));
    EXPECT_TRUE(GameData::isPassLevel(1, 1));
    EXPECT_EQ(Data().adsProperties->reward, 3);
}

TEST_F(GeneralDataMigrationTest, AnOldInstallWithoutProgressStillHasLevelOne) {
    StartWith(R"({"dictLevelsCampaign":{}})");
    ASSERT_EQ(Data().levelData->dictLevelsData.size(), 1u);
    EXPECT_EQ(Record(kLevel1).retryTime, -1);
}

TEST_F(GeneralDataMigrationTest, AProgressFileInTheOlderLayoutIsFiledUnderLevelIdentifiers) {
    HJobs::Init();
    LevelData older;
    LevelProperties passed;
    passed.state = 1;
    older.dictLevelsCampaignProperties.Set(1, passed);
    older.dictLevelsCampaignProperties.Set(2, LevelProperties{});
    HFile::SaveLocal(older);

    StartWith({});
    EXPECT_TRUE(GameData::isPassLevel(1, 1));
    EXPECT_TRUE(GameData::isUnlockLevel(1, 2));
    // The start converts the records in memory only. The file keeps the older layout, with no
    // record under 102, until the next frame saves it.
    EXPECT_EQ(HFile::LoadDataLocal<LevelData>().Find(kLevel2), nullptr);
    world.Step();
    EXPECT_NE(HFile::LoadDataLocal<LevelData>().Find(kLevel2), nullptr);
}

}  // namespace
}  // namespace game
