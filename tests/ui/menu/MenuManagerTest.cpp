/*
 * Checks the timing of the home screen's start: which chapter and level it sets, when its camera
 * goes off, when the music begins and when the list and widgets appear. Each test builds the
 * screen, waits until the home room runs and then steps to just before and just after a moment of
 * interest, so the delays counted from the room's start are pinned from both sides. Whether the
 * home room counts as passed decides between the tutorial course and the menu course.
 */
#include "ui/menu/MenuManager.h"

#include <gtest/gtest.h>

#include "core/levelmap/LevelManager.h"
#include "engine/scene/SceneManager.h"
#include "tests/ui/menu/HomeScreenWorld.h"

namespace game {
namespace {

using testing::HomeScreenWorld;

// Searching backwards from position 0 can match only at the very start. Just the head is compared,
// because the rest of the track's name is not fixed here.
bool StartsWith(const std::string& text, const std::string& head) { return text.rfind(head, 0) == 0; }

TEST(MenuStart, TheMenuPlaysChapterOneAndLeavesTheScreenToTheTutorialRoom) {
    HomeScreenWorld w;
    w.BuildHome();
    w.camera->gameObject()->SetActive(true);  // as a room that opened it would
    w.WaitForHomeRoom();
    EXPECT_EQ(LevelManager::chapterCurrent, 1);
    EXPECT_EQ(LevelManager::levelCurrent, 0);
    EXPECT_TRUE(LevelManager::ins->isLevelTutorial);
    // Together with the next step this puts the camera's switch-off between 1.4 and 1.6 s after
    // the room runs.
    w.world.StepSeconds(1.4);
    EXPECT_TRUE(w.camera->gameObject()->activeSelf());
    w.world.StepSeconds(0.2);
    EXPECT_FALSE(w.camera->gameObject()->activeSelf());
    w.world.StepSeconds(2);
    EXPECT_EQ(HomeScreenWorld::Music(), "");
}

TEST(MenuStart, APassedHomeRoomGetsTheMenuMusicTwoSecondsAfterItRuns) {
    HomeScreenWorld w;
    // Has to come before the home screen is built, so that the start already finds the room
    // passed.
    HomeScreenWorld::Pass(0);
    w.BuildHome();
    w.camera->gameObject()->SetActive(true);
    w.WaitForHomeRoom();
    w.world.StepSeconds(1.9);
    EXPECT_EQ(HomeScreenWorld::Music(), "");
    w.world.StepSeconds(0.2);
    EXPECT_TRUE(StartsWith(HomeScreenWorld::Music(), "sfx_bgm_home_")) << HomeScreenWorld::Music();
    EXPECT_TRUE(w.camera->gameObject()->activeSelf());
}

TEST(MenuStart, PassingTheTutorialRoomStartsTheMenuOverAsForAPassedRoom) {
    HomeScreenWorld w;
    w.BuildHome();
    w.WaitForHomeRoom();
    w.world.StepSeconds(3);
    ASSERT_EQ(HomeScreenWorld::Music(), "");
    // The wait for the music counts from this pass and not from the room's start: three seconds
    // have gone by, yet there is silence for another 1.9 s.
    HomeScreenWorld::Pass(0);
    w.world.StepSeconds(1.9);
    EXPECT_EQ(HomeScreenWorld::Music(), "");
    w.world.StepSeconds(0.2);
    EXPECT_TRUE(StartsWith(HomeScreenWorld::Music(), "sfx_bgm_home_"));
}

TEST(MenuStart, TheCameraRisesOverTheRoomAndTheListAndWidgetsFollowASecondLater) {
    HomeScreenWorld w;
    HomeScreenWorld::Pass(0);
    w.BuildHome();
    w.WaitForHomeRoom();
    HomeScreen* home = HomeScreen::Get();
    ASSERT_EQ(home, static_cast<HomeScreen*>(w.menu.get()));
    // Set before the menu camera opens, because opening it takes over the main camera's size.
    engine::Camera::main()->orthographicSize = 7.5f;
    home->OpenCameraMenu();
    EXPECT_FLOAT_EQ(w.camera->orthographicSize, 7.5f);
    EXPECT_TRUE(w.camera->gameObject()->activeSelf());
    home->MoveCameraMenu();
    w.world.StepSeconds(0.95);
    EXPECT_FALSE(w.canvas->gobSetting->activeSelf());
    EXPECT_FALSE(w.list->levelButtons[0]->gameObject()->activeSelf());
    w.world.StepSeconds(0.1);
    EXPECT_TRUE(w.canvas->gobSetting->activeSelf());
    EXPECT_TRUE(w.canvas->gobTop->activeSelf());
    EXPECT_TRUE(w.canvas->gobAvatar->activeSelf());
    EXPECT_TRUE(w.canvas->uiGold.gobUIGold->activeSelf());
    EXPECT_TRUE(w.canvas->uiStar.gobUIStar->activeSelf());
    EXPECT_TRUE(w.list->levelButtons[0]->gameObject()->activeSelf());
    w.world.StepSeconds(0.5);
    // The height is inversely proportional to the aspect, so a screen half as wide raises the
    // camera twice as far. It must be reached within 1.55 s of the move's start.
    const float y = Static::gameStatic->aspect921 * 6.3f / engine::Camera::main()->aspect();
    EXPECT_NEAR(w.camera->transform()->position().y, y, 1e-4);
}

}  // namespace
}  // namespace game
