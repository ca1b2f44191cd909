/*
 * Drives a room through its state changes and checks the state reached, whether interaction is
 * allowed and what was published. Each table row brings a fresh level to a starting point, makes
 * one change and then compares. Two further tests cover the delay before Loading is published and
 * the way a pause returns to the state it interrupted. The current state is read from the room,
 * while w.published holds the changes announced so far.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/data/GameData.h"
#include "core/level/LevelRoomBase.h"
#include "tests/core/level/LevelWorld.h"

namespace game {
namespace {

using testing::LevelWorld;

// reach may pass through several states, because published is cleared after it. act must make
// exactly one change, since the row expects to alone in the list.
struct Transition {
    std::string name;
    std::function<void(LevelWorld&)> reach;
    std::function<void(LevelWorld&)> act;
    GameState to;
    bool interaction;
};

void ToPlaying(LevelWorld& w) { w.Play(); }
void ToFreezeTime(LevelWorld& w) {
    w.Play();
    w.room().CallBooster(CurrencyType::BoosterFrozenTime);
}
void ToTimeOut(LevelWorld& w) {
    w.Play();
    // 0.001 seconds is less than one frame, so a single step takes the clock below zero.
    w.room().gameState().levelTime = 0.001f;
    w.world.Step();
}

TEST(GameStateMachine, EveryTransitionPublishesItsNewStateOnce) {
    // Interaction is on in Playing and FreezeTime and off in the other states reached here;
    // PrepairEnd takes it away before the level has reached End.
    const std::vector<Transition> table{
        {"intro ended", [](LevelWorld&) {}, [](LevelWorld& w) { w.Ready(); }, GameState::ReadyPlay, false},
        {"first touch", [](LevelWorld& w) { w.Ready(); }, [](LevelWorld& w) { w.Touch(); }, GameState::Playing, true},
        {"Frozen Time used", ToPlaying, [](LevelWorld& w) { w.room().CallBooster(CurrencyType::BoosterFrozenTime); },
         GameState::FreezeTime, true},
        {"Frozen Time over", ToFreezeTime, [](LevelWorld& w) { w.room().CallGamePlaying(); }, GameState::Playing, true},
        {"pausing popup in Playing", ToPlaying, [](LevelWorld& w) { w.room().CallPause(); }, GameState::Pause, false},
        {"pausing popup in ReadyPlay", [](LevelWorld& w) { w.Ready(); }, [](LevelWorld& w) { w.room().CallPause(); },
         GameState::Pause, false},
        {"popup closes", [](LevelWorld& w) { ToPlaying(w), w.room().CallPause(); },
         [](LevelWorld& w) { w.room().CallUnPause(); }, GameState::Playing, true},
        {"clock runs out", ToPlaying,
         [](LevelWorld& w) {
             w.room().gameState().levelTime = 0.001f;
             w.world.Step();
         },
         GameState::TimeOut, false},
        {"extra time", ToTimeOut, [](LevelWorld& w) { w.room().CallSaveMe(); }, GameState::Playing, true},
        {"giving up", ToTimeOut, [](LevelWorld& w) { w.room().CallGameLose(); }, GameState::End, false},
        {"last object placed in Playing", ToPlaying, [](LevelWorld& w) { w.room().PrepareGameWin(); },
         GameState::PrepairEnd, false},
        {"last object placed in FreezeTime", ToFreezeTime, [](LevelWorld& w) { w.room().PrepareGameWin(); },
         GameState::PrepairEnd, false},
        {"end sequence done", [](LevelWorld& w) { ToPlaying(w), w.room().PrepareGameWin(); },
         [](LevelWorld& w) { w.room().ShowGameWin(); }, GameState::End, false},
    };
    for (const Transition& row : table) {
        SCOPED_TRACE(row.name);
        LevelWorld w;
        w.StartLevel(3);
        // Gives the rows that use Frozen Time something to spend.
        GameData::SetCurrency(CurrencyType::BoosterFrozenTime, 5, "test");
        row.reach(w);
        w.published.clear();
        row.act(w);
        EXPECT_EQ(w.state(), row.to);
        EXPECT_EQ(w.room().gameState().isAllowInteract, row.interaction);
        EXPECT_EQ(w.published, std::vector<GameState>{row.to});
    }
}

TEST(GameStateMachine, LoadingIsPublishedOnceAFifthOfASecondAfterTheFirstFrame) {
    LevelWorld w;
    LevelManager::chapterCurrent = 1;
    LevelManager::levelCurrent = 3;
    GameData::SetLevelPlayCurrent(GameMode::Campaign, 1, 3);
    engine::SceneManager::LoadScene("Room");
    w.world.Step(0.05);  // the room is built
    w.world.Step(0.05);  // its first frame
    // The fifth of a second is counted from the room's first frame: 3 x 0.05 = 0.15 is still short
    // of it, and 0.06 more makes 0.21.
    w.world.StepFrames(3, 0.05);
    EXPECT_TRUE(w.published.empty());
    w.world.Step(0.06);
    EXPECT_EQ(w.published, std::vector<GameState>{GameState::Loading});
    EXPECT_EQ(w.state(), GameState::Loading);
    EXPECT_FALSE(w.room().gameState().isAllowInteract);
}

TEST(GameStateMachine, PauseAndUnpauseRestoreTheStateTheyLeft) {
    for (const GameState from : {GameState::Playing, GameState::FreezeTime, GameState::ReadyPlay}) {
        SCOPED_TRACE(std::string(ToString(from)));
        LevelWorld w;
        w.StartLevel(3);
        if (from == GameState::ReadyPlay) w.Ready();
        if (from == GameState::Playing) w.Play();
        if (from == GameState::FreezeTime) ToFreezeTime(w);
        ASSERT_EQ(w.state(), from);
        w.room().CallPause();
        EXPECT_EQ(w.state(), GameState::Pause);
        // For ReadyPlay this differs from the first way in: the table shows it reached with
        // interaction off, but after a pause interaction is on.
        w.room().CallUnPause();
        EXPECT_EQ(w.state(), from);
        // Interaction comes back on whatever the state was.
        EXPECT_TRUE(w.room().gameState().isAllowInteract);
        // Twice in a row: the toggle lands where it started.
        w.room().CallPause();
        // CallPause while paused leads back instead of staying in Pause, so a caller that pauses
        // twice has resumed the level.
        w.room().CallPause();
        EXPECT_EQ(w.state(), from);
    }
}

}  // namespace
}  // namespace game
