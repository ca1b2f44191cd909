/*
 * Runs the home screen's level list in a simulated world where time passes only when a test steps
 * it. A test that needs the screen sets up the player's progress and the level map, builds the
 * home screen, steps one frame, calls Init for chapter 1 and then steps further, because the cells
 * fill one after another. Progress and map are static state, so they must be in place before Init
 * reads them. The checks then read the cells' widgets, the stored unlock flags, the scroll content
 * or the popups the world recorded.
 */
#include "ui/menu/ScrollLevel.h"

#include <gtest/gtest.h>

#include <string>

#include "core/data/GameData.h"
#include "core/levelmap/LevelManager.h"
#include "tests/core/startup/LoadingScreen.h"
#include "tests/ui/menu/HomeScreenWorld.h"

namespace game {
namespace {

using testing::HomeScreenWorld;
using testing::HomeOptions;

bool Shown(const engine::Ref<LevelButton>& cell) { return cell->gameObject()->activeSelf(); }

// Goes through the whole button array, so spare cells the fill has not switched on are present but
// add nothing to the count.
int ShownCells(const ScrollLevel& list) {
    int shown = 0;
    for (const auto& cell : list.levelButtons) shown += Shown(cell) ? 1 : 0;
    return shown;
}

TEST(LevelList, FillsACellForEachLevelOfTheMapEvery100Milliseconds) {
    HomeScreenWorld w;
    HomeScreenWorld::Pass(1);
    w.BuildHome();
    w.world.Step();
    w.list->Init(1);
    // The map holds the home room and levels 1 to 6: seven cells, the last without a level.
    EXPECT_EQ(ShownCells(*w.list), 1);
    EXPECT_EQ(w.list->levelButtons[0]->gameObject()->name(), "1-1");
    // After 0.35 s the ticks at 0.1, 0.2 and 0.3 s have each added a cell to the first one, which
    // makes four.
    w.world.StepSeconds(0.35);
    EXPECT_EQ(ShownCells(*w.list), 4);
    // The seventh cell is due at 0.6 s. Stepping well past that also shows that the fill stops
    // there and does not go on into the spare cells.
    w.world.StepSeconds(1.5);
    EXPECT_EQ(ShownCells(*w.list), 7);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const LevelButton& cell = *w.list->levelButtons[static_cast<size_t>(i)];
        EXPECT_TRUE(cell.isButtonReady);
        EXPECT_EQ(cell.level, i + 1);
        EXPECT_EQ(cell.txtLevel->text, std::to_string(i + 1));
        // Index 6 is the seventh cell, one past the last real level. The coming-soon mark and the
        // thumbnail exclude each other, so exactly one of them is on in each cell.
        EXPECT_EQ(cell.gobCommingSoon->activeSelf(), i == 6);
        EXPECT_EQ(cell.imgIcon->gameObject()->activeSelf(), i != 6) << "the thumbnail of a level the map has";
        EXPECT_FLOAT_EQ(cell.GetComponent<engine::CanvasGroup>()->alpha, 1);
    }
    // Passed, next to play, locked.
    const LevelButton& passed = *w.list->levelButtons[0];
    // With level 1 passed, level 2 is the next to play. Both cells have the active cloud, and the
    // border is what tells them apart.
    const LevelButton& next = *w.list->levelButtons[1];
    const LevelButton& locked = *w.list->levelButtons[2];
    EXPECT_EQ(passed.imgCloud->sprite, passed.sprCloudActive);
    EXPECT_FALSE(passed.imgCloudBorder->gameObject()->activeSelf());
    EXPECT_EQ(next.imgCloud->sprite, next.sprCloudActive);
    EXPECT_TRUE(next.imgCloudBorder->gameObject()->activeSelf());
    EXPECT_EQ(next.imgIcon->color, next.colorActive);
    EXPECT_EQ(locked.imgCloud->sprite, locked.sprCloudDeactive);
    EXPECT_EQ(locked.imgIcon->color, locked.colorDeactive);
    EXPECT_FALSE(locked.imgCloudBorder->gameObject()->activeSelf());
    // The world builds more cells than this map needs, so index 7 exists and has to stay hidden.
    EXPECT_FALSE(Shown(w.list->levelButtons[7]));
}

// A fetched map may leave the level after the furthest passed one without a record.
TEST(LevelList, TheFillUnlocksOnceTheLevelAChangedMapLeftLocked) {
    HomeScreenWorld w;
    // This map ends at level 2, so passing level 2 finds no following level to unlock. When the
    // full map comes back below, ID 103 is therefore still locked, which is the state the fill has
    // to repair.
    ASSERT_TRUE(LevelManager::SetLevelConfsRemote("1-0-100-120,1-1-101-180,1-2-102-180"));
    HomeScreenWorld::Pass(1);
    HomeScreenWorld::Pass(2);
    ASSERT_TRUE(LevelManager::SetLevelConfsRemote(testing::kLevelMap));
    ASSERT_FALSE(GameData::isUnlockLevelID(103));
    w.BuildHome();
    w.world.Step();
    w.list->Init(1);
    w.world.StepSeconds(1);
    EXPECT_TRUE(GameData::isUnlockLevelID(103));
    EXPECT_FALSE(GameData::isPassLevelID(103));
    EXPECT_FALSE(GameData::isUnlockLevelID(104)) << "one repair per fill";
    // The second fill meets 103 open but not passed. If the repair looked only for the first
    // locked level, it would open 104 here.
    w.list->Init(1);
    w.world.StepSeconds(1);
    EXPECT_FALSE(GameData::isUnlockLevelID(104)) << "an open level after the passed ones needs no repair";
}

// The home room is the furthest passed level: a fetched map whose level 1 is another room than
// the one the player data opened must still leave level 1 open.
TEST(LevelList, TheFillUnlocksLevelOneWhenAChangedMapReplacedItAfterTheHomeRoom) {
    HomeScreenWorld w;
    HomeScreenWorld::Pass(0);
    ASSERT_TRUE(GameData::isPassLevelID(100));
    // The third number of a record is the level's ID. Level 1 now has ID 111, so an unlock stored
    // for 101 does not count for it.
    ASSERT_TRUE(LevelManager::SetLevelConfsRemote("1-0-100-120,1-1-111-180,1-2-112-180"));
    ASSERT_FALSE(GameData::isUnlockLevelID(111));
    w.BuildHome();
    w.world.Step();
    w.list->Init(1);
    w.world.StepSeconds(1);
    EXPECT_TRUE(GameData::isUnlockLevelID(111));
    EXPECT_FALSE(GameData::isPassLevelID(111));
    EXPECT_FALSE(GameData::isUnlockLevelID(112)) << "one repair per fill";
}

TEST(LevelList, AMapLongerThanTheCellsGetsCellsWhereTheLayoutGoesOn) {
    HomeScreenWorld w;
    // The map needs seven cells and only four are built, so the list has to create three more from
    // its template.
    w.BuildHome({.cells = 4});
    w.world.Step();
    w.list->Init(1);
    w.world.StepSeconds(1.5);
    ASSERT_EQ(w.list->levelButtons.size(), 7u);
    EXPECT_EQ(ShownCells(*w.list), 7);
    auto at = [&w](size_t i) { return static_cast<engine::RectTransform*>(w.list->levelButtons[i]->transform())->anchoredPosition(); };
    // The columns alternate between x -200 and 200, and each cell lies 110 lower than the one
    // before: -540, -650, -760. The created cells must keep to this rhythm, or they would overlap
    // or leave a gap.
    EXPECT_EQ(at(4), engine::Vector2(-200, -540));
    EXPECT_EQ(at(5), engine::Vector2(200, -650));
    EXPECT_EQ(at(6), engine::Vector2(-200, -760));
    EXPECT_TRUE(w.list->levelButtons[6]->gobCommingSoon->activeSelf());
    EXPECT_EQ(w.list->levelButtons[6]->level, 7);
}

TEST(LevelList, WithoutACellTemplateTheListStopsAtItsLastCellWithOneLine) {
    HomeScreenWorld w;
    // The line is expected in this test, so its beginning goes on the allowed list before the fill
    // can log it.
    w.allowedErrors.push_back("ScrollLevel: the list holds");
    w.BuildHome({.cells = 4, .cellPrefab = false});
    w.world.Step();
    w.list->Init(1);
    w.world.StepSeconds(1.5);
    EXPECT_EQ(w.list->levelButtons.size(), 4u);
    EXPECT_EQ(ShownCells(*w.list), 4);
    // Three levels find no cell, yet the line must appear once and not once for each of them.
    EXPECT_EQ(w.log.Count("ScrollLevel: the list holds 4 cells for a map of 7 levels; the rest are not listed"), 1u);
}

TEST(LevelList, TheScrollTargetComesFromTheTableByTheLevelsUnlockedInARow) {
    // Indexed by the number of levels unlocked, 0 to 16. The targets do not rise steadily: 8 gives
    // 1260, 9 gives 3032 and 10 gives 1600. Interpolating, or taking the nearest lower entry,
    // would therefore fail here.
    const float expected[] = {14, 14, 14, 14, 14, 306, 306, 640, 1260, 3032, 1600, 3032, 2121, 3032, 2570, 3032, 3032};
    for (int32_t unlocked = 0; unlocked < 17; ++unlocked)
        EXPECT_FLOAT_EQ(ScrollLevel::ScrollTarget(unlocked), expected[unlocked]) << unlocked;
    EXPECT_FLOAT_EQ(ScrollLevel::ScrollTarget(-1), 3032);
}

TEST(LevelList, TheListIsAsLongAsTheScreenAllowsAndScrollsToTheProgressWithinIt) {
    struct Case {
        float aspect;
        int32_t unlocked;
        float height;
        float scroll;
    };
    const float view = 980;
    // The scroll range is aspect * 4645 / 0.42857143, held between 2300 and 4000, and the content
    // is that range plus the view. Aspect 0.5625 gives about 6097, cut to 4000; 0.3 gives about
    // 3252, used as it is; 0.15 gives about 1626, raised to 2300. The target for nine levels is
    // 3032, which fits the first two ranges but is cut to 2300 in the last.
    const Case cases[] = {
        {0.5625f, 1, 4000 + view, 14},
        {0.5625f, 9, 4000 + view, 3032},
        {0.3f, 9, 0.3f * 4645 / 0.42857143f + view, 3032},
        {0.15f, 9, 2300 + view, 2300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.aspect) + " " + std::to_string(c.unlocked));
        HomeScreenWorld w;
        ASSERT_TRUE(LevelManager::SetLevelConfsRemote(
            "1-0-100-120,1-1-101-180,1-2-102-180,1-3-103-180,1-4-104-180,1-5-105-180,1-6-106-180,1-7-107-180,"
            "1-8-108-180,1-9-109-180,1-10-110-180,1-11-111-180"));
        // Level 1 is open from the start, so the loop begins at 102. For nine levels it unlocks
        // 102 to 109; for one level it does not run at all.
        for (int32_t id = 102; id < 101 + c.unlocked; ++id) GameData::UnlockLevelByManual(id);
        ASSERT_EQ(GameData::GetLevelUnlockStateByChapter(1), c.unlocked);
        engine::Camera::main()->SetAspect(c.aspect);
        // Eleven levels and the closing cell without a level make twelve, so no cell has to be
        // created.
        w.BuildHome({.cells = 12});
        w.world.Step();
        w.list->Init(1);
        w.world.StepSeconds(1.1);
        const engine::RectTransform& content = *w.list->scrollRect->content;
        EXPECT_NEAR(content.sizeDelta().y, c.height, 0.5);
        EXPECT_EQ(content.sizeDelta().x, 0);
        EXPECT_NEAR(content.anchoredPosition().y, c.scroll, 0.5);
    }
}

TEST(LevelList, ACellStartsItsLevelOnlyWhenReadyAndOpenOrInATestBuild) {
    enum class State { Passed, Open, Locked };
    struct Case {
        CheatMode mode;
        State state;
        bool plays;
    };
    const Case cases[] = {
        {CheatMode::Final, State::Passed, true},      {CheatMode::Final, State::Open, true},
        {CheatMode::Final, State::Locked, false},     {CheatMode::CheatTester, State::Locked, true},
        {CheatMode::CheatForMKT, State::Locked, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.mode)) + " " + std::to_string(static_cast<int>(c.state)));
        HomeScreenWorld w({.cheatMode = c.mode});
        testing::BuildLoadingScreen();
        for (int id = 101; id <= 106; ++id)
            w.world.app().scenes().Register("Level" + std::to_string(id), id, [] { engine::GameObject::Create("Room"); });
        // Passing levels 1 and 2 opens level 3 and leaves level 4 locked. These are the cells at
        // index 1, 2 and 3, from which the case picks below.
        HomeScreenWorld::Pass(1);
        HomeScreenWorld::Pass(2);
        w.BuildHome();
        w.world.Step();
        w.list->Init(1);
        // A cell the fill has not come to takes no taps.
        LevelButton& unused = *w.list->levelButtons[7];
        // The spare cell gets the numbers of a passed level, so its missing ready state is the one
        // thing left that can stop the tap.
        unused.chapter = 1;
        unused.level = 2;
        unused.PlayGame();
        EXPECT_EQ(LevelManager::levelCurrent, 0);
        LevelButton& cell = *w.list->levelButtons[c.state == State::Passed ? 1 : c.state == State::Open ? 2 : 3];
        w.world.StepSeconds(1);
        ASSERT_TRUE(cell.isButtonReady);
        cell.PlayGame();
        // Compares both ways: a case that may play must have set the current level, and a locked
        // one must have left it alone.
        EXPECT_EQ(LevelManager::levelCurrent == cell.level, c.plays);
        w.world.StepSeconds(0.1);
    }
}

TEST(LevelList, ACellWithoutALevelTellsThatMoreAreComing) {
    HomeScreenWorld w;
    w.PanelTemplate("PopupWarning");
    w.BuildHome();
    w.world.Step();
    w.list->Init(1);
    w.world.StepSeconds(1.5);
    LevelButton& last = *w.list->levelButtons[6];
    last.PlayGame();
    w.Settle();
    ASSERT_EQ(w.Opened("PopupWarning"), 1);
    const auto& args = w.popups.back().args;
    EXPECT_EQ(std::any_cast<PopupWarningType>(args[0]), PopupWarningType::OK);
    EXPECT_EQ(std::any_cast<std::string>(args[1]), "New levels coming soon!");
    // Both callbacks are handed over empty, as the message asks for no action from the menu.
    EXPECT_FALSE(std::any_cast<engine::Action<>>(args[2]));
    EXPECT_FALSE(std::any_cast<engine::Action<>>(args[3]));
}

}  // namespace
}  // namespace game
