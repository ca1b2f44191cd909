/*
 * Drives LoadingManager in a small engine world with two registered scenes. The loading screen is
 * built in the fixture, because the tests read through SceneLoader::ins whether a load has begun.
 * Each test then adds a manager and, except in the first, a GameData before or after it, and steps
 * time by hand to see when loading starts and whether the cheat control is active.
 */
#include "core/startup/LoadingManager.h"

#include <gtest/gtest.h>

#include "core/data/GameData.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSystem.h"
#include "engine/testing/World.h"
#include "tests/core/startup/LoadingScreen.h"

namespace game {
namespace {

using engine::testing::World;

class LoadingManagerTest : public ::testing::Test {
protected:
    LoadingManagerTest() {
        world.app().scenes().Register("First", 0, [] {});
        world.app().scenes().Register("Menu", 1, [] { engine::GameObject::Create("menu object"); });
        world.LoadScene("First");
        testing::BuildLoadingScreen();
    }
    LoadingManager* MakeManager() {
        engine::BuildScope build;
        auto* go = engine::GameObject::Create("LoadingManager");
        auto* manager = go->AddComponent<LoadingManager>();
        manager->gobCheat = engine::GameObject::Create("Cheat", go->transform());
        return manager;
    }
    GameData* MakeGameData(CheatMode mode) {
        engine::BuildScope build;
        auto* go = engine::GameObject::Create("GameData");
        auto* data = go->AddComponent<GameData>();
        data->cheatMode = mode;
        return data;
    }

    World world;
};

TEST_F(LoadingManagerTest, WaitsWithoutEndWhileThereIsNoGameData) {
    MakeManager();
    // Five seconds is far beyond the 200 ms delay, so a timer that ran without data would show
    // here.
    world.StepSeconds(5);
    EXPECT_FALSE(SceneLoader::ins->isLoading());
}

TEST_F(LoadingManagerTest, Loads200MsAfterTheDataIsThereAndShowsTheCheatControlOnlyToTesters) {
    LoadingManager* manager = MakeManager();
    world.Step();
    MakeGameData(CheatMode::CheatTester);
    world.Step();  // GameData loads on its first frame
    ASSERT_TRUE(GameData::ins->isDataAvail());
    // The two checks bracket the delay: nothing loads about 0.15 s after the data is there, and a
    // load runs about 0.25 s after it.
    world.StepSeconds(0.15);
    EXPECT_FALSE(SceneLoader::ins->isLoading());
    EXPECT_TRUE(manager->gobCheat->activeSelf());
    world.StepSeconds(0.1);
    EXPECT_TRUE(SceneLoader::ins->isLoading());
    world.StepSeconds(2.5);
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("Menu").isLoaded());
}

TEST_F(LoadingManagerTest, AFinalBuildHidesTheCheatControl) {
    MakeGameData(CheatMode::Final);
    // The data exists before the manager here, the reverse of the test above.
    LoadingManager* manager = MakeManager();
    world.StepSeconds(0.3);
    EXPECT_FALSE(manager->gobCheat->activeSelf());
}

}  // namespace
}  // namespace game
