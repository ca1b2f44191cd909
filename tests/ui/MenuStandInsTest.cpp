/*
 * Runs the menu and the star flight in a level world and checks what they change in scenes,
 * cameras and objects. The menu is reached both directly and as the HomeScreen, and the star
 * flight through the StarFlight interface. Much of the behaviour is spread over time, so the tests
 * step the world by amounts chosen to fall just before or after an expected change.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "core/levelmap/LevelManager.h"
#include "core/statics/Static.h"
#include "engine/app/Time.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/object/GameObject.h"
#include "engine/object/InterfaceRef.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneManager.h"
#include "tests/core/level/LevelWorld.h"
#include "ui/menu/LevelMenuExtension.h"
#include "ui/menu/MenuManager.h"

namespace game {
namespace {

using testing::LevelWorld;

// Builds the menu with its camera on a child object and fills the fields while the build scope is
// open. The camera starts switched off and at size 3, so a test can tell that opening it both
// activates it and changes its size.
MenuManager* BuildMenu() {
    engine::BuildScope build;
    auto* root = engine::GameObject::Create("Menu");
    auto* menu = root->AddComponent<MenuManager>();
    auto* eye = engine::GameObject::Create("MenuCamera", root->transform());
    menu->camera = eye->AddComponent<engine::Camera>();
    menu->camera->orthographic = true;
    menu->camera->orthographicSize = 3;
    eye->SetActive(false);
    return menu;
}

TEST(MenuManagerStandIn, StartingAddsTheHomeRoomOfChapterOne) {
    LevelWorld w;
    w.world.app().scenes().Register("Level100", 20, [] { engine::GameObject::Create("HomeRoom"); });
    LevelManager::ins->isLevelTutorial = false;
    BuildMenu();
    w.world.StepFrames(5);
    EXPECT_EQ(LevelManager::chapterCurrent, 1);
    EXPECT_EQ(LevelManager::levelCurrent, 0);
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("Level100").IsValid());
    // The menu's object must survive, which shows that the room's scene is added beside it and
    // does not replace what was loaded.
    EXPECT_NE(engine::GameObject::Find("Menu"), nullptr);
}

TEST(MenuManagerStandIn, OpensItsCameraAtTheRoomCamerasSizeAndRaisesIt) {
    LevelWorld w;
    w.world.app().scenes().Register("Level100", 20, [] { engine::GameObject::Create("HomeRoom"); });
    MenuManager* menu = BuildMenu();
    engine::Camera::main()->orthographicSize = 7.5f;
    menu->OpenCameraMenu();
    EXPECT_FLOAT_EQ(menu->camera->orthographicSize, 7.5f);
    EXPECT_TRUE(menu->camera->gameObject()->activeSelf());
    menu->MoveCameraMenu();
    w.world.StepSeconds(1.6);
    // The height is inversely proportional to the main camera's aspect: a screen with half the
    // aspect of aspect921 would give 6.3 × 2 = 12.6.
    const float expected = Static::gameStatic->aspect921 * 6.3f / engine::Camera::main()->aspect();
    EXPECT_NEAR(menu->camera->transform()->position().y, expected, 1e-4);
}

TEST(MenuManagerStandIn, IsTheHomeScreenWhoseMenuEffectTakesHalfASecondOfRealTime) {
    LevelWorld w;
    w.world.app().scenes().Register("Level100", 20, [] { engine::GameObject::Create("HomeRoom"); });
    MenuManager* menu = BuildMenu();
    HomeScreen* home = HomeScreen::Get();
    ASSERT_EQ(home, static_cast<HomeScreen*>(menu));
    engine::Time::SetTimeScale(0);
    engine::Task<> effect = home->ShowCameraMenuEffect();
    // With the time scale at zero, scaled time stands still, so the effect can only end on real
    // time. The two steps bracket that end between 0.45 and 0.55 seconds.
    w.world.StepSeconds(0.45);
    EXPECT_FALSE(effect.IsCompleted());
    w.world.StepSeconds(0.1);
    EXPECT_TRUE(effect.IsCompleted());
    engine::Object::Destroy(menu->gameObject());
    w.world.Step();
    EXPECT_EQ(HomeScreen::Get(), nullptr);
}

TEST(LevelMenuExtensionStandIn, FliesOneStarPerStarEarnedToTheChest) {
    for (const int32_t earned : {0, 3}) {
        SCOPED_TRACE(earned);
        LevelWorld w;
        // Counts the stars as they are made, because they are gone again by the end and could not
        // be counted in the scene.
        int made = 0;
        engine::AssetCatalog::Current().RegisterPrefab("VFXStarToChestMenu", [&made] {
            ++made;
            auto* star = engine::GameObject::Create("StarToChest");
            engine::GameObject::Create("Trail", star->transform())->AddComponent<engine::ParticleSystem>();
            return star;
        });
        LevelMenuExtension* extension = nullptr;
        engine::Transform* chest = nullptr;
        {
            engine::BuildScope build;
            auto* room = engine::GameObject::Create("HomeRoom");
            extension = room->AddComponent<LevelMenuExtension>();
            auto* point = engine::GameObject::Create("Appear", room->transform());
            point->transform()->SetPosition({-2, -3, 0});
            extension->transPointAppears = {point->transform()};
            chest = engine::GameObject::Create("Chest")->transform();
            chest->SetPosition({4, 8, 0});
            extension->transChestTarget = chest;
        }
        LevelManager::ins->starTempAddByMultiLevel = earned;
        // Started the way the home room does, through its StarFlight.
        const engine::InterfaceRef<StarFlight> flight = extension;
        extension->StartCoroutine(flight->ShowStarForChest());
        // The first star must appear between 0.25 and 0.35 seconds. At 0.35 just one of three
        // exists, so they leave one after another, and the further two seconds cover the rest and
        // their flights.
        w.world.StepSeconds(0.25);
        EXPECT_EQ(made, 0);
        w.world.StepSeconds(0.1);
        EXPECT_EQ(made, earned > 0 ? 1 : 0);
        w.world.StepSeconds(2);
        EXPECT_EQ(made, earned);
        EXPECT_EQ(engine::GameObject::Find("StarToChest"), nullptr);
    }
}

}  // namespace
}  // namespace game
