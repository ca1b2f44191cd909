/*
 * Exercises the level map from start-up to scene loading. LevelManager begins with the built-in
 * map, swaps in a cached one from Prefs on its first frame, and takes a remote one at any time,
 * caching it for later runs. The static lookups read whichever map is active, so most tests start
 * the game, step one frame and then query. LevelLoadingTest adds scenes, a loading screen and a
 * popup host to follow PlayChapter and PlayLevel through to the loaded scene.
 */
#include "core/levelmap/LevelManager.h"

#include <gtest/gtest.h>

#include "core/data/GameData.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSystem.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"
#include "tests/core/levelmap/StandInManagers.h"
#include "tests/core/startup/LoadingScreen.h"
#include "ui/popups/DialogCanvas.h"
#include "ui/popups/PopupBase.h"

namespace game {
namespace {

using engine::testing::World;

// Its ids start at 200 where the built-in ones start at 100, so a looked-up id shows which map is
// active. Its three entries, home room included, make the totals 3.
const std::string kCachedMap = "1-0-200-60,1-1-201-70,1-2-202-80";

class LevelManagerTest : public ::testing::Test {
protected:
    // Assets are registered before the managers that use them are built. No frame runs here, so
    // tests can look at the state before the first one.
    void StartGame(testing::ManagerOptions options = {}) {
        testing::RegisterStandInAssets();
        managers = testing::BuildManagers(options);
    }
    // Stands for closing and reopening the game: stored prefs survive, while the managers are
    // built anew with default options. Pointers taken from managers before the call must not be
    // used after it.
    void Restart() {
        world.Restart();
        StartGame();
        world.Step();
    }

    World world;
    testing::Managers managers;
};

TEST_F(LevelManagerTest, TheBuiltInMapServesUntilAnotherIsApplied) {
    StartGame();
    EXPECT_EQ(LevelManager::MAX_LVL, 5);
    // Lookups already have a map at this point, but readiness is reported only after the first
    // frame.
    EXPECT_FALSE(managers.levelManager->isReady);
    world.Step();
    EXPECT_TRUE(managers.levelManager->isReady);
    EXPECT_EQ(LevelManager::GetTotalLevelConfigAvail(), 5);
    EXPECT_EQ(LevelManager::GetLevelID(1, 3, GameMode::None), 103);
    EXPECT_EQ(LevelManager::GetLevelNextID(1, 3), 104);
    EXPECT_EQ(LevelManager::GetLevelTimeLimitMap(1, 3), 200);
    EXPECT_EQ(LevelManager::GetLevelTimeLimitMap(1, 9), -1);
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
    EXPECT_TRUE(engine::Application::runInBackground);
}

TEST_F(LevelManagerTest, ACachedMapReplacesTheBuiltInOneOnTheFirstFrame) {
    engine::Prefs::SetString("level_map_v2", kCachedMap);
    StartGame();
    // The cached map is not in use until a frame has run, so the built-in id 101 still answers.
    EXPECT_EQ(LevelManager::GetLevelID(1, 1, GameMode::Campaign), 101);
    world.Step();
    EXPECT_TRUE(managers.levelManager->isReady);
    EXPECT_EQ(LevelManager::GetLevelID(1, 1, GameMode::Campaign), 201);
    EXPECT_EQ(LevelManager::MAX_LVL, 3);
    EXPECT_EQ(LevelManager::GetTotalLevelConfigAvail(), 3);
    // The player data's first level comes from whichever map is active when it loads.
    EXPECT_TRUE(GameData::isUnlockLevelID(101) || GameData::isUnlockLevelID(201));
}

TEST_F(LevelManagerTest, AMalformedCachedMapIsDeletedWithOneLineAndTheManagerStillBecomesReady) {
    // A trailing comma makes an empty last entry, which is enough to reject the whole text.
    engine::Prefs::SetString("level_map_v2", kCachedMap + ",");
    engine::LogCapture log;
    StartGame();
    world.Step();
    EXPECT_TRUE(managers.levelManager->isReady);
    EXPECT_EQ(log.CountContaining("cached level map does not parse"), 1u);
    EXPECT_FALSE(engine::Prefs::HasKey("level_map_v2"));
    EXPECT_EQ(LevelManager::GetLevelID(1, 1, GameMode::Campaign), 101);
    Restart();
    EXPECT_FALSE(engine::Prefs::HasKey("level_map_v2"));
    // The capture spans both runs, so a count still at one shows the second start found nothing to
    // complain about.
    EXPECT_EQ(log.CountContaining("cached level map does not parse"), 1u);
}

// The remote map is used without a further frame, and its text is stored unchanged, which is how
// the restarted game gets it back.
TEST_F(LevelManagerTest, ARemoteMapAppliesAtOnceAndInEveryLaterRun) {
    StartGame();
    world.Step();
    EXPECT_TRUE(LevelManager::SetLevelConfsRemote(kCachedMap));
    EXPECT_EQ(LevelManager::GetLevelID(1, 2, GameMode::Campaign), 202);
    EXPECT_EQ(LevelManager::GetTotalLevelConfigAvail(), 3);
    EXPECT_EQ(LevelManager::MAX_LVL, 3);
    EXPECT_EQ(engine::Prefs::GetString("level_map_v2"), kCachedMap);
    Restart();
    EXPECT_EQ(LevelManager::GetLevelID(1, 2, GameMode::Campaign), 202);
    EXPECT_EQ(LevelManager::MAX_LVL, 3);
}

TEST_F(LevelManagerTest, AMalformedRemoteMapIsNeitherAppliedNorCached) {
    StartGame();
    world.Step();
    // Started after the first frame, so only lines from the rejected call are counted.
    engine::LogCapture log;
    // The first entry is well formed, yet it is not applied either: id 101 still answers for level
    // 1.
    EXPECT_FALSE(LevelManager::SetLevelConfsRemote("1-1-201-70,1-x-202-80"));
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1u);
    EXPECT_FALSE(engine::Prefs::HasKey("level_map_v2"));
    EXPECT_EQ(LevelManager::GetLevelID(1, 1, GameMode::Campaign), 101);
    EXPECT_EQ(LevelManager::MAX_LVL, 5);
}

TEST_F(LevelManagerTest, AMarketingBuildGivesEveryLevelTenThousandSeconds) {
    testing::ManagerOptions options;
    options.cheatMode = CheatMode::CheatForMKT;
    StartGame(options);
    world.Step();
    EXPECT_EQ(LevelManager::GetLevelTimeLimitMap(1, 1), 10000);
    // Chapter 9 is not in the map, so the fixed limit comes ahead of the lookup, which would
    // answer -1.
    EXPECT_EQ(LevelManager::GetLevelTimeLimitMap(9, 9), 10000);
}

TEST_F(LevelManagerTest, TheAsyncLookupAnswersFromTheActiveMap) {
    StartGame();
    world.Step();
    engine::Task<int32_t> found = LevelManager::AsyncGetLevelMap(1, 4, GameMode::Campaign);
    // The task is complete on return, so callers need no frame before reading the result.
    ASSERT_TRUE(found.IsCompleted());
    EXPECT_EQ(found.GetResult(), 104);
    engine::Task<int32_t> missing = LevelManager::AsyncGetLevelMap(2, 1, GameMode::Campaign);
    EXPECT_EQ(missing.GetResult(), -1);
}

// StartGame is deliberately not called. Lookups then answer -1 or 0 instead of failing, but
// applying a remote map throws, so that call needs a living manager.
TEST_F(LevelManagerTest, WithoutALevelManagerTheMapIsEmpty) {
    EXPECT_EQ(LevelManager::GetLevelID(1, 1, GameMode::Campaign), -1);
    EXPECT_EQ(LevelManager::GetLevelNextID(1, 1), -1);
    EXPECT_EQ(LevelManager::GetTotalLevelConfigAvail(), 0);
    EXPECT_THROW(LevelManager::SetLevelConfsRemote(kCachedMap), std::logic_error);
}

// Shares the base fixture's world, but the game is already started and one frame old when a test
// body begins.
class LevelLoadingTest : public LevelManagerTest {
protected:
    LevelLoadingTest() {
        auto& scenes = world.app().scenes();
        scenes.Register("First", 0, [] {});
        scenes.Register("Level100", 1, [] { engine::GameObject::Create("home room"); });
        scenes.Register("Level103", 2, [] { engine::GameObject::Create("level three"); });
        // A scene must be current before objects are created. The popup host is then marked to
        // survive loads, because PlayLevel replaces the scenes while the test still holds its
        // pointer.
        world.LoadScene("First");
        testing::BuildLoadingScreen();
        engine::GameObject* host = engine::GameObject::Create("Dialogs");
        dialogs = host->AddComponent<DialogCanvas>();
        engine::Object::DontDestroyOnLoad(host);
        StartGame();
        world.Step();
    }
    DialogCanvas* dialogs = nullptr;
};

// The home room is level 0 of the chapter; its id 100 gives the scene name "Level100". It is added
// beside "First", which stays loaded, and no loading screen is left running.
TEST_F(LevelLoadingTest, PlayChapterAddsTheHomeRoomAsTheTutorial) {
    LevelManager::PlayChapter(1);
    EXPECT_EQ(LevelManager::modeCurrent, GameMode::Campaign);
    EXPECT_EQ(LevelManager::chapterCurrent, 1);
    EXPECT_EQ(LevelManager::levelCurrent, 0);
    EXPECT_TRUE(managers.levelManager->isLevelTutorial);
    EXPECT_EQ(GameData::ins->GetData()->levelData->chapterCurrent, 1);
    EXPECT_EQ(GameData::GetLevelPlayCurrent(), 0);
    world.StepFrames(3);
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("Level100").isLoaded());
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("First").isLoaded());
    EXPECT_FALSE(SceneLoader::ins->isLoading());

    // The map has no chapter 2: its home room resolves to -1, a scene no build holds.
    engine::LogCapture log;
    LevelManager::PlayChapter(2);
    EXPECT_FALSE(managers.levelManager->isLevelTutorial);
    EXPECT_TRUE(log.Contains("'Level-1'"));
}

// PlayLevel takes only a level, so the chapter comes from the earlier PlayChapter: chapter 1,
// level 3 gives id 103 and the scene "Level103".
TEST_F(LevelLoadingTest, PlayLevelClosesThePopupsAndLoadsTheLevelSceneBehindTheLoadingScreen) {
    LevelManager::PlayChapter(1);
    world.StepFrames(3);
    // Pushed straight onto the stack, so there is an open popup for PlayLevel to clear.
    dialogs->stackDialogs.push_back(engine::GameObject::Create("popup")->AddComponent<PopupBase>());
    ASSERT_FALSE(dialogs->isDialogClear());

    LevelManager::PlayLevel(3);
    EXPECT_EQ(LevelManager::levelCurrent, 3);
    EXPECT_EQ(LevelManager::chapterCurrent, 1);
    EXPECT_FALSE(managers.levelManager->isLevelTutorial);
    EXPECT_EQ(GameData::GetLevelPlayCurrent(), 3);
    EXPECT_TRUE(dialogs->isDialogClear());
    EXPECT_TRUE(SceneLoader::ins->isLoading());
    // Unlike the home room, which needs three frames, this load runs behind the loading screen and
    // gets three seconds. It replaces the home room instead of joining it.
    world.StepSeconds(3);
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("Level103").isLoaded());
    EXPECT_FALSE(engine::SceneManager::GetSceneByName("Level100").isLoaded());
}

}  // namespace
}  // namespace game
