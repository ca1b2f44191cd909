/*
 * Plays the four-object test room through the real popups: a win, a tap that comes too early, a
 * loss on time, and a win after extra time. The fixture boots to the menu, starts the room and
 * waits for ReadyPlay; the tests then tap objects and buttons at their screen positions and step
 * the world until the expected popup or state appears. The clock length is a static of the room,
 * so a test sets it before starting the room.
 */
#include <gtest/gtest.h>

#include "content/rooms/LevelTestRoom.h"
#include "core/data/GameData.h"
#include "core/levelmap/LevelManager.h"
#include "tests/content/GameHarness.h"
#include "ui/popups/PopupLevelCompleted.h"
#include "ui/popups/PopupLevelLose.h"
#include "ui/popups/PopupTimeOut.h"

namespace game {
namespace {

using content::LevelTestRoom;
using testing::GameHarness;

class TestRoomTest : public ::testing::Test {
protected:
    // Null both when there is no room and when the current room is of another type, such as the
    // home room that a boot leaves active.
    static LevelTestRoom* TestRoom() { return dynamic_cast<LevelTestRoom*>(LevelRoomBase::instance.get()); }
    /// Boots, starts the test room and waits for its ReadyPlay.
    LevelTestRoom* StartRoom() {
        if (!game.BootToMenu()) return nullptr;
        content::PlayTestRoom();
        // The state alone is not enough: the home room reaches ReadyPlay too, so without the type
        // check the wait could end on the wrong room.
        if (!game.StepUntil([] { return TestRoom() && GameHarness::RoomState() == GameState::ReadyPlay; })) return nullptr;
        return TestRoom();
    }
    void TapItem(const content::LevelTestItem* item) { game.world.Tap(GameHarness::ScreenOfWorld(item->transform())); }
    void TapButton(const engine::Button* button) { game.world.Tap(GameHarness::ScreenOfUi(button->transform())); }

    GameHarness game;
};

TEST_F(TestRoomTest, TappingEveryObjectWinsWithAStarEach) {
    LevelTestRoom* room = StartRoom();
    ASSERT_NE(room, nullptr);
    ASSERT_EQ(room->items.size(), 4u);
    EXPECT_EQ(room->ReturnItemsFailed()[ItemSize::Medium], 2);
    // Stars are compared as a difference, so the result does not depend on what the player owned
    // at the start.
    const int32_t starsBefore = GameData::GetCurrencyCount(CurrencyType::Star);
    for (size_t i = 0; i < room->items.size(); ++i) {
        TapItem(room->items[i].get());
        EXPECT_TRUE(room->items[i]->isPlaced) << i;
        EXPECT_EQ(room->PlacedCount(), static_cast<int32_t>(i + 1));
    }
    // The last placement ends play at once, but End is reached later, by the time the completed
    // popup is on top.
    EXPECT_EQ(GameHarness::RoomState(), GameState::PrepairEnd);
    EXPECT_TRUE(room->GetAllItemsStuck().empty());
    ASSERT_TRUE(game.StepUntil([] { return GameHarness::TopPopup<PopupLevelCompleted>() != nullptr; }, 5));
    EXPECT_EQ(GameHarness::RoomState(), GameState::End);
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Star) - starsBefore, 4);
    // The test room's level is outside the map: the player's progress does not change.
    EXPECT_FALSE(GameData::isUnlockLevelID(-1));
    EXPECT_FALSE(GameData::isPassLevel(1, 0));
    EXPECT_EQ(GameData::ins->GetData()->levelData->dictLevelsData.size(), 1u);
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::GifBoxFragment), 0);
}

TEST_F(TestRoomTest, ATapOnAnObjectBeforeTheRoomIsReadyPlacesNothing) {
    ASSERT_TRUE(game.BootToMenu());
    content::PlayTestRoom();
    ASSERT_TRUE(game.StepUntil([] { return TestRoom() != nullptr; }));
    LevelTestRoom* room = TestRoom();
    ASSERT_NE(room, nullptr);
    // Calls Place directly, because the wait above stops as soon as the room exists, without
    // waiting for ReadyPlay. The refusal therefore has to come from the room and not from a missed
    // tap.
    room->Place(room->items[0].get());
    EXPECT_FALSE(room->items[0]->isPlaced);
}

TEST_F(TestRoomTest, AShortClockRunsOutAndGivingUpLosesTheLevel) {
    LevelTestRoom::timeLimitSeconds = 3;
    LevelTestRoom* room = StartRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_FLOAT_EQ(room->gameState().levelTime, 3);
    TapItem(room->items[0].get());
    ASSERT_EQ(GameHarness::RoomState(), GameState::Playing);
    ASSERT_TRUE(game.StepUntil([] { return GameHarness::TopPopup<PopupTimeOut>() != nullptr; }, 4));
    EXPECT_EQ(GameHarness::RoomState(), GameState::TimeOut);
    // Object 1 was placed before the clock ran out, so 2, 3 and 4 remain.
    EXPECT_EQ(room->GetAllItemsStuck(), (std::vector<int32_t>{2, 3, 4}));

    TapButton(GameHarness::TopPopup<PopupTimeOut>()->buttonPopupTimeOut.rectBtnGiveUp->GetComponent<engine::Button>());
    ASSERT_TRUE(game.StepUntil([] { return GameHarness::TopPopup<PopupLevelLose>() != nullptr; }, 3));
    EXPECT_EQ(GameHarness::RoomState(), GameState::End);
    EXPECT_FALSE(GameData::isPassLevelID(-1));
}

TEST_F(TestRoomTest, ExtraTimeFromTheTimeOutPopupLetsThePlayerStillWin) {
    LevelTestRoom::timeLimitSeconds = 2;
    LevelTestRoom* room = StartRoom();
    ASSERT_NE(room, nullptr);
    TapItem(room->items[0].get());
    ASSERT_TRUE(game.StepUntil([] { return GameHarness::TopPopup<PopupTimeOut>() != nullptr; }, 3));
    TapButton(GameHarness::TopPopup<PopupTimeOut>()->buttonPopupTimeOut.rectBtnFree->GetComponent<engine::Button>());
    // The extra time comes after the rewarded video has played.
    ASSERT_TRUE(game.StepUntil([] { return GameHarness::RoomState() == GameState::Playing; }, 15));
    // Compared with 59 and not 60, as the clock may already have lost a few frames when the wait
    // notices Playing.
    EXPECT_GT(room->gameState().levelTime, 59);
    // Taps go through the screen, so a popup still closing could take those meant for the objects.
    ASSERT_TRUE(game.StepUntil(GameHarness::NothingOverTheRoom, 2));
    // Starts at 1 because object 0 was placed before the time-out.
    for (size_t i = 1; i < room->items.size(); ++i) TapItem(room->items[i].get());
    EXPECT_TRUE(game.StepUntil([] { return GameHarness::TopPopup<PopupLevelCompleted>() != nullptr; }, 5));
}

}  // namespace
}  // namespace game
