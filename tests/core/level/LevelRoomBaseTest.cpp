/*
 * Plays levels in a LevelWorld and checks the rules of the room: when the clock runs, what becomes
 * of collected stars, which popup a win opens and what boosters cost. StartLevel loads the room,
 * Ready or Play takes it out of Loading, and the room's Call methods then trigger the event under
 * test. Results are read from the room, from GameData and LevelManager, and from the popups
 * counted by Opened. Wallet and records last from one level to the next within a LevelWorld, which
 * the replay tests rely on.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/data/GameData.h"
#include "core/levelmap/LevelManager.h"
#include "engine/input/InputDriver.h"
#include "engine/object/GameObject.h"
#include "engine/storage/Prefs.h"
#include "foundation/host/HEvent.h"
#include "tests/core/level/LevelWorld.h"
#include "ui/popups/DialogCanvas.h"

namespace game {
namespace {

using testing::LevelWorld;
using testing::LevelOptions;

constexpr float kLevel3Time = 200;  // the map's time limit of level 3

// Reads the remaining time of the room loaded now; it can be below zero after a timeout.
float Clock(LevelWorld& w) { return w.room().gameState().levelTime; }
float Played(LevelWorld& w) { return w.room().gameState().duration; }

// Every wallet change of one currency, as "Evt_ChangeCurrency" carries it.
struct WalletChanges {
    // The listener keeps this, so the object must stay where it is while events can arrive, and it
    // has to exist before the changes it should note.
    explicit WalletChanges(CurrencyType type) : type(type) {
        // args holds the currency first and the amount of the change second. this->type is needed:
        // plain type would name the constructor's parameter, which the lambda does not capture.
        HEvent::AddListener(ToString(KeyAction::Evt_ChangeCurrency), [this](const std::vector<std::any>& args) {
            if (std::any_cast<CurrencyType>(args.at(0)) == this->type) amounts.push_back(std::any_cast<int32_t>(args.at(1)));
        });
    }
    CurrencyType type;
    std::vector<int32_t> amounts;
};

TEST(LevelClock, TakesTheMapTimeAndStandsUntilTheFirstTouch) {
    LevelWorld w;
    w.StartLevel(3);
    w.Ready();
    // Five seconds pass without a touch, and both values are compared exactly: not even one frame
    // may be counted.
    w.world.StepSeconds(5);
    EXPECT_EQ(w.state(), GameState::ReadyPlay);
    EXPECT_EQ(Clock(w), kLevel3Time);
    EXPECT_EQ(Played(w), 0);
}

TEST(LevelClock, ALevelTheMapDoesNotKnowTakesTheAuthoredTime) {
    LevelWorld w;
    w.world.app().scenes().Register("Level99", 9, [] {
        auto* room = engine::GameObject::Create("Room")->AddComponent<testing::TestRoom>();
        // The room takes this value only after the builder has set it, as the map has no time for
        // level 99.
        room->timeLimitTemp = 77;
    });
    LevelManager::chapterCurrent = 1;
    LevelManager::levelCurrent = 99;
    engine::SceneManager::LoadScene("Level99");
    w.world.StepSeconds(0.5);
    EXPECT_EQ(Clock(w), 77);
}

TEST(LevelClock, ATouchBeforeReadyPlayStartsNothing) {
    LevelWorld w;
    w.StartLevel(3);
    w.Touch();
    w.world.Step();
    EXPECT_EQ(w.state(), GameState::Loading);
}

TEST(LevelClock, CountsOnlyInPlaying) {
    LevelWorld w;
    w.StartLevel(3);
    w.Play();  // the touch's frame already counts
    // Play's own frame plus 59 make 60 frames, one second of play: the clock goes from 200 to 199
    // and the time played from 0 to 1.
    w.world.StepFrames(59);
    EXPECT_NEAR(Clock(w), kLevel3Time - 1, 1e-3);
    EXPECT_NEAR(Played(w), 1, 1e-3);

    const std::vector<std::pair<const char*, void (*)(LevelWorld&)>> standing{
        {"FreezeTime", [](LevelWorld& w) { w.room().CallBooster(CurrencyType::BoosterFrozenTime); }},
        {"Pause", [](LevelWorld& w) { w.room().CallPause(); }},
    };
    for (const auto& [name, enter] : standing) {
        SCOPED_TRACE(name);
        const float clock = Clock(w);
        const float played = Played(w);
        enter(w);
        w.world.StepSeconds(3);
        EXPECT_EQ(Clock(w), clock);
        EXPECT_EQ(Played(w), played);
        // CallGamePlaying leads back from both states, so the next case starts in Playing.
        w.room().CallGamePlaying();
    }
    // A frame without time moves nothing either.
    const float clock = Clock(w);
    w.world.Step(0);
    EXPECT_EQ(Clock(w), clock);
}

TEST(LevelClock, TimesOutInTheFrameThatTakesItBelowZero) {
    LevelWorld w;
    w.StartLevel(3);
    w.Play();
    // 0.01 - 0.02 = -0.01: the clock keeps the overshoot and is not set to zero.
    w.room().gameState().levelTime = 0.01f;
    w.world.Step(0.02);
    EXPECT_EQ(w.state(), GameState::TimeOut);
    EXPECT_LT(Clock(w), 0);
    w.SettlePopups();
    EXPECT_EQ(w.Opened("PopupTimeOut"), 1);
}

TEST(LevelClock, ExactlyZeroLeftTimesOutAtTheNextPlayingFrame) {
    LevelWorld w;
    w.StartLevel(3);
    w.Play();
    // Zero alone is not a timeout: a frame without time leaves Playing as it is, and the next
    // normal frame takes the clock below zero.
    w.room().gameState().levelTime = 0;
    w.world.Step(0);
    EXPECT_EQ(w.state(), GameState::Playing);
    w.world.Step();
    EXPECT_EQ(w.state(), GameState::TimeOut);
}

TEST(LevelClock, SaveMeAddsTheRemoteTimeToTheRemainderAndPlaysOn) {
    struct Case {
        const char* name;
        LevelOptions options;
        float added;
    };
    // The remote value comes as text inside the cached JSON, "45", and replaces the default of 60.
    // The clock stood at about -0.01, so it ends near 59.99 or 44.99.
    const std::vector<Case> cases{
        {"code default", {}, 60},
        {"cached remote value", {.textPrefs = {{"CachingRemoteConfig", R"({"saveme_time":"45"})"}}}, 45},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelWorld w(c.options);
        w.StartLevel(3);
        w.Play();
        w.room().gameState().levelTime = 0.01f;
        w.world.Step(0.02);
        ASSERT_EQ(w.state(), GameState::TimeOut);
        const float remainder = Clock(w);
        w.published.clear();
        w.room().CallSaveMe();
        EXPECT_FLOAT_EQ(Clock(w), remainder + c.added);
        EXPECT_EQ(w.published, std::vector<GameState>{GameState::Playing});
        EXPECT_EQ(GameData::GetLevelSaveMe(), 1);
        w.world.Step();
        EXPECT_LT(Clock(w), remainder + c.added);
    }
}

TEST(LevelStars, CountedDuringTheLevelAndCreditedOnceAtTheWin) {
    LevelWorld w;
    WalletChanges stars(CurrencyType::Star);
    w.StartLevel(3);
    w.Play();
    w.room().CallCollectStar({1, 2}, 2);
    w.room().CallCollectStar({-1, 0}, 3);
    EXPECT_EQ(LevelManager::ins->starTempAddByLevel, 5);
    EXPECT_EQ(LevelManager::ins->starTempAddByMultiLevel, 5);
    EXPECT_TRUE(stars.amounts.empty());
    w.room().CallGameWin();
    // The pickups of 2 and 3 reach the wallet as one change of 5, not as two.
    EXPECT_EQ(stars.amounts, std::vector<int32_t>{5});
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Star), 5);
    // starTempAddByLevel is cleared once its stars are credited, while starTempAddByMultiLevel
    // keeps its 5.
    EXPECT_EQ(LevelManager::ins->starTempAddByLevel, 0);
    EXPECT_EQ(LevelManager::ins->starTempAddByMultiLevel, 5);
}

TEST(LevelStars, DroppedOnALoss) {
    LevelWorld w;
    WalletChanges stars(CurrencyType::Star);
    w.StartLevel(3);
    w.Play();
    w.room().CallCollectStar({0, 0}, 4);
    w.room().CallGameTimeOut();
    w.room().CallGameLose();
    EXPECT_TRUE(stars.amounts.empty());
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Star), 0);
    w.SettlePopups();
    EXPECT_EQ(w.Opened("PopupLevelLose"), 1);
}

TEST(LevelStars, ALevelPassedBeforeCountsNone) {
    LevelWorld w;
    w.StartLevel(3);
    w.Play();
    w.room().CallGameWin();
    w.StartLevel(3);
    w.Play();
    w.room().CallCollectStar({0, 0}, 3);
    EXPECT_EQ(LevelManager::ins->starTempAddByLevel, 0);
    // The second gives a delayed flying star time to appear before the search for it.
    w.world.StepSeconds(1);
    EXPECT_EQ(engine::GameObject::Find("StarRewardFlyVFX"), nullptr);
}

TEST(LevelWin, FirstPassOfLevel2ShowsTheRatePopupFirst) {
    LevelWorld w;
    w.StartLevel(2);
    w.Play();
    w.room().CallGameWin();
    w.SettlePopups();
    // Further frames give a win popup that came right behind the rate popup the chance to show up
    // in the counts.
    w.world.StepFrames(5);
    EXPECT_EQ(w.Opened("PopupRate"), 1);
    EXPECT_EQ(w.Opened("PopupLevelComplete"), 0);
    EXPECT_FALSE(LevelManager::ins->isFlagPassLevel2FirstTime);
    // Closing the rate popup is what lets the win popup open.
    DialogCanvas::Instance->TaskCallCloseDialog().Forget();
    w.world.StepFrames(3);
    w.SettlePopups();
    EXPECT_EQ(w.Opened("PopupLevelComplete"), 1);

    // Passing level 2 again: the win popup at once.
    w.StartLevel(2);
    w.Play();
    w.room().CallGameWin();
    w.SettlePopups();
    // Opened counts over the whole LevelWorld, so 1 here means that no second rate popup came, and
    // 2 below that one more win popup did.
    EXPECT_EQ(w.Opened("PopupRate"), 1);
    EXPECT_EQ(w.Opened("PopupLevelComplete"), 2);
}

TEST(LevelWin, APlayerWhoHasRatedGetsTheWinPopupAtOnce) {
    LevelWorld w({.prefs = {{"RateDone", 1}}});
    w.StartLevel(2);
    w.Play();
    w.room().CallGameWin();
    w.SettlePopups();
    EXPECT_EQ(w.Opened("PopupRate"), 0);
    EXPECT_EQ(w.Opened("PopupLevelComplete"), 1);
}

TEST(LevelWin, OtherLevelsGetTheWinPopupAtOnceAndThePassIsRecorded) {
    LevelWorld w;
    w.StartLevel(3);
    w.Play();
    // PrepareGameWin alone already records the pass and unlocks level 4, before ShowGameWin opens
    // the popup. A level left between the two therefore counts as passed.
    w.room().PrepareGameWin();
    EXPECT_TRUE(GameData::isPassLevel(1, 3));
    EXPECT_TRUE(GameData::isUnlockLevel(1, 4));
    w.room().ShowGameWin();
    w.SettlePopups();
    EXPECT_EQ(w.Opened("PopupRate"), 0);
    EXPECT_EQ(w.Opened("PopupLevelComplete"), 1);
}

TEST(LevelBoosters, EachUseSpendsOneAndCountsItInThePlayAndTheRecord) {
    for (const CurrencyType type : {CurrencyType::BoosterFrozenTime, CurrencyType::BoosterHint, CurrencyType::BoosterCompass}) {
        SCOPED_TRACE(std::string(ToString(type)));
        LevelWorld w;
        w.StartLevel(3);
        // Set after StartLevel, so the stock is exactly 3 whatever the start of the level may have
        // granted.
        GameData::SetCurrency(type, 3, "test");
        w.Play();
        w.room().CallBooster(type);
        EXPECT_EQ(GameData::GetCurrencyCount(type), 2);
        EXPECT_EQ(w.room().dictBoosterUsedInGame.at(type), 1);
        EXPECT_EQ(GameData::GetAllBoosterUsing(103).at(type), 1);
    }
}

TEST(LevelBoosters, TheWalletMayGoBelowZero) {
    LevelWorld w;
    w.StartLevel(3);
    GameData::SetCurrency(CurrencyType::BoosterHint, 0, "test");
    w.Play();
    w.room().CallBooster(CurrencyType::BoosterHint);
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::BoosterHint), -1);
    // Gold is not a booster, so the call leaves it at 0 instead of taking it to -1.
    w.room().CallBooster(CurrencyType::Gold);
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Gold), 0);
}

TEST(LevelBoosters, ASecondCompassWhileOneIsArmedCostsNothing) {
    LevelWorld w;
    w.StartLevel(3);
    GameData::SetCurrency(CurrencyType::BoosterCompass, 3, "test");
    w.Play();
    w.room().CallBooster(CurrencyType::BoosterCompass);
    // The first use takes the stock from 3 to 2 and arms the compass; the second finds it armed
    // and neither pays nor counts.
    w.room().CallBooster(CurrencyType::BoosterCompass);
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::BoosterCompass), 2);
    EXPECT_EQ(w.room().dictBoosterUsedInGame.at(CurrencyType::BoosterCompass), 1);
    // Once it has ended, a new one is paid for again.
    w.room().CallEndBoosterCompass();
    w.room().CallBooster(CurrencyType::BoosterCompass);
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::BoosterCompass), 1);
}

TEST(LevelBoosters, TheCompassCountdownStartsOnlyWhenOneIsArmed) {
    LevelWorld w;
    w.StartLevel(4);
    GameData::SetCurrency(CurrencyType::BoosterCompass, 3, "test");
    w.Play();
    // No compass is armed yet, so this call leaves the countdown off.
    w.room().StartBoosterCompass();
    EXPECT_FALSE(w.ui().boosterCompass.isBoosterRunning);
    w.room().CallBooster(CurrencyType::BoosterCompass);
    w.room().StartBoosterCompass();
    EXPECT_TRUE(w.ui().boosterCompass.isBoosterRunning);
    w.room().CallEndBoosterCompass();
    EXPECT_FALSE(w.ui().boosterCompass.isBoosterRunning);
}

TEST(LevelStart, CountsTheStartAndShowsTheStarCount) {
    LevelWorld w;
    w.StartLevel(3);
    // The first start counts as 0 retries and the second as 1.
    EXPECT_EQ(GameData::GetLevelRetryTime(GameMode::Campaign, 1, 3), 0);
    EXPECT_EQ(w.room().dictBoosterUsedInGame, Static::NewDictBooster());
    w.StartLevel(3);
    EXPECT_EQ(GameData::GetLevelRetryTime(GameMode::Campaign, 1, 3), 1);
    EXPECT_EQ(w.log.CountLevel(engine::LogLevel::Error), 0u);
}

}  // namespace
}  // namespace game
