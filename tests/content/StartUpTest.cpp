/*
 * Boots the game and checks what start-up leaves behind: the timing of the loading screen,
 * managers that outlive scene loads, the start hooks, the session count, stored progress, the
 * language and the display of the home room. Each test owns a GameHarness and moves time by
 * stepping its world, then reads the outcome from static instances such as GameData::ins and
 * LevelManager::ins. A test that restarts the world has to call Register again before the next
 * boot.
 */
#include <gtest/gtest.h>

#include "core/config/RemoteConfigManager.h"
#include "core/data/GameData.h"
#include "core/display/CanvasLevel.h"
#include "core/levelmap/LevelManager.h"
#include "core/statics/Static.h"
#include "engine/localization/LocalizationSettings.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneSystem.h"
#include "engine/storage/Prefs.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/save/HFile.h"
#include "services/ads/MaxAdsManager.h"
#include "services/analytics/TrackingManager.h"
#include "services/purchases/IAPManager.h"
#include "tests/content/GameHarness.h"

namespace game {
namespace {

using engine::testing::World;
using testing::GameHarness;

// The flag belongs to the scene that holds the object, not to the component or the object itself.
// A null component gives false, so a manager that was never created fails its check instead of
// being dereferenced.
bool Kept(const engine::Component* component) {
    return component && component->gameObject()->sceneData()->isDontDestroyOnLoad;
}

TEST(StartUp, TheFirstSceneLoadsTheMenuBehindTheLoadingScreenForAtLeast2Point3Seconds) {
    GameHarness game;
    game.LoadFirstScene();
    ASSERT_TRUE(game.StepUntil(GameHarness::LoadingScreenShown, 2));
    // menuAt stays at -1 until the first frame on which the menu is loaded, so a menu that never
    // loads also fails the check against 2.1 below. The bound of 10 ends the loop if the loading
    // screen never goes away.
    double shown = 0, menuAt = -1;
    while (GameHarness::LoadingScreenShown() && shown < 10) {
        game.world.Step();
        shown += World::kFrame;
        if (menuAt < 0 && GameHarness::Loaded(content::kMenuScene)) menuAt = shown;
    }
    EXPECT_GE(shown, 2.3);
    EXPECT_LT(shown, 2.5);
    EXPECT_GE(menuAt, 2.1);
    EXPECT_FALSE(GameHarness::Loaded(content::kFirstScene));
    // The menu adds the home room, which adds the shared display; the room becomes ready.
    ASSERT_TRUE(game.StepUntil([] { return GameHarness::RoomState() == GameState::ReadyPlay; }, 5));
    EXPECT_TRUE(GameHarness::Loaded(content::kHomeRoomScene));
    EXPECT_TRUE(GameHarness::Loaded(content::kLevelUiScene));
    EXPECT_EQ(LevelManager::chapterCurrent, 1);
    EXPECT_EQ(LevelManager::levelCurrent, 0);
}

TEST(StartUp, TheManagersOfTheFirstSceneAreKeptAcrossSceneLoads) {
    GameHarness game;
    ASSERT_TRUE(game.BootToMenu());
    EXPECT_TRUE(Kept(GameData::ins.get()));
    EXPECT_TRUE(Kept(LevelManager::ins.get()));
    EXPECT_TRUE(Kept(RemoteConfigManager::ins.get()));
    EXPECT_TRUE(Kept(SceneLoader::ins.get()));
    EXPECT_TRUE(Kept(AudioManager::ins.get()));
    EXPECT_TRUE(Kept(TrackingManager::instance.get()));
    EXPECT_TRUE(Kept(MaxAdsManager::instance.get()));
    EXPECT_TRUE(Kept(IAPManager::ins.get()));
    EXPECT_TRUE(Kept(DialogCanvas::Instance.get()));
    EXPECT_EQ(GameData::ins->cheatMode, CheatMode::Final);
    EXPECT_TRUE(LevelManager::ins->isReady);
    EXPECT_FALSE(SceneLoader::ins->gobLoading->activeSelf());
}

TEST(StartUp, TheStartHooksRunOnceAfterTheFirstSceneIsBuiltAndFindItsGameData) {
    GameHarness game;
    engine::SceneManager::LoadScene(content::kFirstScene);
    // Requesting the scene does not run the hooks yet; that takes the first step of the world.
    // Stepping before this check would hide the difference.
    ASSERT_EQ(Static::gameStatic, nullptr);
    game.world.Step();
    ASSERT_TRUE(Static::gameStatic);
    EXPECT_EQ(Static::gameStatic->name(), "StaticSO");
    // A count of one shows that the hook found the authored GameData and did not add a second.
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<GameData>(true).size(), 1u);
    // The data loads on the first frame of the authored GameData, after the hooks.
    EXPECT_FALSE(GameData::ins->isDataAvail());
    game.world.Step();
    EXPECT_TRUE(GameData::ins->isDataAvail());
}

TEST(StartUp, AFirstSceneWithoutGameDataGetsOneFromItsStartHookThatOutlivesSceneLoads) {
    GameHarness game;
    // Both scenes have empty builders, so the GameData found after loading them cannot have been
    // authored in either.
    game.world.app().scenes().Register("Bare", 20, [] {});
    game.world.app().scenes().Register("Next", 21, [] {});
    game.world.LoadScene("Bare");
    ASSERT_TRUE(GameData::ins);
    EXPECT_EQ(GameData::ins->gameObject()->name(), "GameData");
    EXPECT_EQ(GameData::ins->cheatMode, CheatMode::Final);
    ASSERT_TRUE(Static::gameStatic);
    game.world.LoadScene("Next");
    game.world.Step();
    EXPECT_TRUE(GameData::ins);
    EXPECT_EQ(engine::GameObject::FindObjectsOfType<GameData>(true).size(), 1u);
}

TEST(StartUp, EveryRunOfTheGameCountsASession) {
    GameHarness game;
    ASSERT_TRUE(game.BootToMenu());
    EXPECT_EQ(GameData::ins->GetSession(), 1);
    game.world.Restart();
    // The restart keeps stored data, which is why the second boot reads 2, but the harness must
    // register itself again before it can boot.
    game.Register();
    ASSERT_TRUE(game.BootToMenu());
    EXPECT_EQ(GameData::ins->GetSession(), 2);
}

TEST(StartUp, VisitsOfTheMenuFileNoProgressForTheHomeRoom) {
    GameHarness game;
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        ASSERT_TRUE(game.BootToMenu());
        game.world.StepSeconds(1);
        // The one entry is for chapter 1, level 1. The home room runs as level 0 of that chapter,
        // and neither run may add an entry for it.
        const auto& progress = GameData::ins->GetData()->levelData->dictLevelsData;
        ASSERT_EQ(progress.size(), 1u);
        EXPECT_EQ(progress.begin()->first, LevelManager::GetLevelID(1, 1, GameMode::Campaign));
        // Loads the stored copy as well, since the data in memory could be right while the file
        // holds an extra level.
        EXPECT_EQ(HFile::LoadDataLocal<LevelData>().dictLevelsData.size(), 1u);
        EXPECT_EQ(GameData::GetTotalLevelCampaignCompleted(), 0);
        game.world.Restart();
        game.Register();
    }
}

TEST(StartUp, TheFirstRunTakesTheLanguageOfThePhoneAndKeepsIt) {
    engine::AppConfig config;
    config.systemLanguage = engine::SystemLanguage::Portuguese;
    GameHarness game(config);
    ASSERT_TRUE(game.BootToMenu());
    EXPECT_EQ(engine::LocalizationSettings::SelectedLocale().code, "pt");
    // The default of -1 tells a key that was never written from the stored value 9.
    EXPECT_EQ(engine::Prefs::GetInt("keySetLanguage", -1), 9);
}

TEST(StartUp, TheHomeRoomInItsTutorialKeepsTheDisplayHidden) {
    GameHarness game;
    ASSERT_TRUE(game.BootToMenu());
    ASSERT_TRUE(CanvasLevel::ins);
    EXPECT_TRUE(LevelManager::ins->isLevelTutorial);
    const LevelUI& ui = CanvasLevel::ins->levelUI;
    EXPECT_FALSE(ui.btnPause->gameObject()->activeSelf());
    EXPECT_FALSE(ui.zoomUI.btnZoom->gameObject()->activeSelf());
    EXPECT_FALSE(ui.starCurrentUIInGame.gobStarCurrency->activeSelf());
}

}  // namespace
}  // namespace game
