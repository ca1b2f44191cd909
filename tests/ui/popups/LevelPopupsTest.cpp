/*
 * Plays levels into the popups that interrupt or end them: pause, give-up, time-out, lose, win and
 * rate. The helpers bring a world to a given moment by starting a level, playing it, and raising a
 * room event or pressing a button; the test then presses the popup's buttons and checks the game
 * state, the dialog stack, the currencies and the scene that follows. Two rules run through the
 * tests: a paused level resumes only once its popup is gone, and a button pressed repeatedly acts
 * once. Stars are kept in two totals, one for this level and one still to be flown to the chest,
 * and the way out of a level decides what happens to them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "core/data/GameData.h"
#include "core/levelmap/LevelManager.h"
#include "core/startup/SceneLoader.h"
#include "engine/math/Random.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/Prefs.h"
#include "services/ads/AdsManager.h"
#include "platform/core/Services.h"
#include "tests/ui/MenuWorld.h"
#include "tests/ui/PopupWorld.h"
#include "ui/popups/DialogCanvas.h"

namespace game {
namespace {

using testing::LevelOptions;
using testing::PopupWorld;
using testing::Press;

// Stores all three boosters as met. Without these flags a level could open an introduction popup
// on top of the one under test.
LevelOptions Unlocked() {
    return {.prefs = {{"UnlockMoveTarget", 1}, {"UnlockFreezeTime", 1}, {"UnlockCompass", 1}}};
}

// Level 3 playing, with the boosters met (no unlock popup waits for an answer).
struct PlayingWorld : PopupWorld {
    // Options passed in replace the default completely, so a test that changes something else has
    // to carry these unlock flags along itself.
    explicit PlayingWorld(LevelOptions options = Unlocked()) : PopupWorld(std::move(options)) {
        StartLevel(3);
        Play();
    }
};

// Level 3 played with 10 stars already on their way to the chest and 4 collected in the room.
void PlayWithStars(PopupWorld& w) {
    w.StartLevel(3);
    // Stands for stars from earlier levels. Leaving this level may take away its own 4 but must
    // not touch these 10.
    LevelManager::ins->starTempAddByMultiLevel = 10;
    w.Play();
    w.room().CallCollectStar({0, 0}, 4);
}

// The clock runs out and the time-out popup has opened.
void TimeOut(PopupWorld& w) {
    // Leaves so little time that a single frame runs the clock out, which takes the room through
    // its normal time-out.
    w.room().gameState().levelTime = 0.001f;
    w.world.Step();
    w.SettlePopups();
}

// The level is given up at its time-out and the lose popup has opened.
void Lose(PopupWorld& w) {
    // Raises the events directly, without running the clock down. The time-out comes first, as it
    // does when a player gives up there.
    w.room().CallGameTimeOut();
    w.room().CallGameLose();
    w.SettlePopups();
}

// Save-me closes the popup first; the clock runs again once the level plays.
void UntilPlaying(PopupWorld& w) {
    // Bounded to 60 frames, so a level that never resumes makes the checks after it fail instead
    // of hanging the test.
    for (int i = 0; i < 60 && w.state() == GameState::TimeOut; ++i) w.world.Step();
}

// Goes through the real pause button. The result is null when another kind of popup is on top.
PopupPause* OpenPause(PopupWorld& w) {
    Press(w.ui().btnPause);
    w.SettlePopups();
    return w.Top<PopupPause>();
}

// ---- Pause ----

TEST(PausePopup, PausesWhileOpenAndResumesOnceWhenClosed) {
    PlayingWorld w;
    // Starts from a frozen clock, so that resuming has to restore the state from before the pause.
    // A resume that simply set Playing would fail below.
    w.room().CallBooster(CurrencyType::BoosterFrozenTime);
    PopupPause* pause = OpenPause(w);
    ASSERT_NE(pause, nullptr);
    EXPECT_EQ(w.state(), GameState::Pause);
    pause->CallClose();
    w.SettlePopups();
    EXPECT_TRUE(DialogCanvas::Instance->isDialogClear());
    EXPECT_EQ(w.state(), GameState::FreezeTime);
    EXPECT_TRUE(w.room().gameState().isAllowInteract);
    // The state alone cannot show a second resume, so the log is counted.
    EXPECT_EQ(w.log.Count("unpause"), 1u);
}

TEST(PausePopup, TheBackKeyResumesTheRoomToo) {
    PlayingWorld w;
    OpenPause(w);
    // Closes the popup without its close button. The resume must therefore hang on the popup's
    // closing and not on one button.
    w.world.PressBack();
    w.SettlePopups();
    EXPECT_TRUE(DialogCanvas::Instance->isDialogClear());
    EXPECT_EQ(w.state(), GameState::Playing);
    // So the pause button works again.
    Press(w.ui().btnPause);
    w.SettlePopups();
    EXPECT_EQ(w.state(), GameState::Pause);
}

// The close button pressed while the host still opens the popup: the close must not be dropped
// with the level resumed under a popup that no longer takes taps.
TEST(PausePopup, ACloseWhileThePopupStillOpensResumesOnlyWithThePopupGone) {
    PlayingWorld w;
    Press(w.ui().btnPause);
    // One frame only, where other tests let the popups settle: the popup exists but is still
    // coming in, which the blocked back key confirms.
    w.world.Step();
    ASSERT_TRUE(DialogCanvas::Instance->isBlockBack);
    PopupPause* pause = w.Top<PopupPause>();
    ASSERT_NE(pause, nullptr);
    pause->CallClose();
    // Watches every frame until the dialog has gone, because a resume that comes too early would
    // no longer be visible at the end.
    for (int frame = 0; frame < 120 && !DialogCanvas::Instance->isDialogClear(); ++frame) {
        EXPECT_EQ(w.state(), GameState::Pause) << frame;
        w.world.Step();
    }
    w.SettlePopups();
    EXPECT_TRUE(DialogCanvas::Instance->isDialogClear());
    EXPECT_EQ(w.state(), GameState::Playing);
}

TEST(PausePopup, HomeWithoutStarsLeavesWithoutResuming) {
    PlayingWorld w;
    Press(OpenPause(w)->buttonPopupPause.rectHome);
    // The popup is gone at once, before any frame runs. The state is read one step later, when a
    // wrongly queued resume would have had its chance to show.
    EXPECT_TRUE(DialogCanvas::Instance->isDialogClear());
    w.world.Step();
    EXPECT_EQ(w.state(), GameState::Pause);
    EXPECT_TRUE(SceneLoader::ins->isLoading());
    w.FinishLoading();
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("Menu").IsValid());
}

TEST(PausePopup, ReplayKeepsTheLevelPausedAndPlaysItAgainWithItsStars) {
    PopupWorld w(Unlocked());
    PlayWithStars(w);
    const int32_t flight = LevelManager::ins->starTempAddByMultiLevel;
    // This Ref turns false when its room is destroyed, which is how the test tells a newly loaded
    // room from the old one.
    const engine::Ref<LevelRoomBase> first = LevelRoomBase::instance;
    Press(OpenPause(w)->buttonPopupPause.rectReplay);
    w.SettlePopups();
    EXPECT_EQ(w.state(), GameState::Pause);
    // A replay from the pause takes nothing from the chest's total, unlike a retry after a loss or
    // giving up.
    EXPECT_EQ(LevelManager::ins->starTempAddByMultiLevel, flight);
    w.FinishLoading();
    EXPECT_NE(LevelRoomBase::instance.get(), nullptr);
    EXPECT_FALSE(first) << "the paused room was not replaced";
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("Level103").IsValid());
}

// Home with stars asks through the give-up popup over the still paused level; each way of
// continuing resumes it once.
TEST(PausePopup, HomeWithStarsAsksFirstAndEveryWayOfContinuingResumesOnce) {
    // Three ways to decline leaving. They share one outcome, so each has to reach the same resume.
    enum class Way { Button, Backdrop, BackKey };
    for (const Way way : {Way::Button, Way::Backdrop, Way::BackKey}) {
        SCOPED_TRACE(static_cast<int>(way));
        PlayingWorld w;
        w.room().CallCollectStar({0, 0}, 2);
        Press(OpenPause(w)->buttonPopupPause.rectHome);
        w.SettlePopups();
        PopupGiveUp* giveUp = w.Top<PopupGiveUp>();
        ASSERT_NE(giveUp, nullptr);
        // The give-up popup has taken the pause popup's place rather than lying on top of it, yet
        // the level stays paused between the two.
        EXPECT_EQ(DialogCanvas::Instance->stackDialogs.size(), 1u);
        EXPECT_EQ(w.state(), GameState::Pause);
        EXPECT_EQ(giveUp->giveUpUI.txtStarTemp->text, "2");
        if (way == Way::Button) Press(giveUp->giveUpUI.btnClose);
        if (way == Way::Backdrop) Press(giveUp->giveUpUI.btnBGContinue);
        if (way == Way::BackKey) w.world.PressBack();
        w.SettlePopups();
        w.world.StepSeconds(0.5);
        EXPECT_TRUE(DialogCanvas::Instance->isDialogClear());
        EXPECT_EQ(w.state(), GameState::Playing);
        // Continuing keeps what was collected; only giving up would set this back to 0.
        EXPECT_EQ(LevelManager::ins->starTempAddByLevel, 2);
    }
}

TEST(GiveUpPopup, GivingUpDropsTheLevelsStarsFromTheChestFlightAndGoesHome) {
    PopupWorld w(Unlocked());
    PlayWithStars(w);
    Press(OpenPause(w)->buttonPopupPause.rectHome);
    w.SettlePopups();
    const int32_t flight = LevelManager::ins->starTempAddByMultiLevel;
    Press(w.Top<PopupGiveUp>()->giveUpUI.btnGiveUp);
    // Takes off just this level's 4 stars, so what earlier levels brought stays on its way to the
    // chest.
    EXPECT_EQ(LevelManager::ins->starTempAddByMultiLevel, flight - 4);
    EXPECT_EQ(LevelManager::ins->starTempAddByLevel, 0);
    EXPECT_TRUE(DialogCanvas::Instance->isDialogClear());
    w.world.Step();
    // The level is still paused after a frame: leaving must not let it run on while the menu
    // loads.
    EXPECT_EQ(w.state(), GameState::Pause);
    w.FinishLoading();
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("Menu").IsValid());
}

TEST(GiveUpPopup, WithoutAContinueActionContinuingOnlyCloses) {
    PopupWorld w;
    // No level is running and there is no action to call, so closing must cope with an empty
    // callback.
    DialogCanvas::Instance->ShowPopupGiveUp(nullptr);
    w.SettlePopups();
    ASSERT_NE(w.Top<PopupGiveUp>(), nullptr);
    Press(w.Top<PopupGiveUp>()->giveUpUI.btnClose);
    w.SettlePopups();
    EXPECT_TRUE(DialogCanvas::Instance->isDialogClear());
}

// A press stores 0 after a stored 1 and 1 after anything else (a missing value counts as 1), shows
// the picture of the new value and passes it on.
TEST(PausePopup, EachSwitchFlipsItsStoredIntAndWhatItControls) {
    struct Case {
        // Empty means that nothing is stored, which has to be told apart from a stored 0.
        std::optional<int32_t> stored;
        int32_t after;
    };
    for (const Case c : {Case{std::nullopt, 0}, Case{1, 0}, Case{0, 1}, Case{7, 1}}) {
        SCOPED_TRACE(c.stored.value_or(-1));
        LevelOptions options = Unlocked();
        if (c.stored)
            for (const char* key : {"key-vibrate", "key-sound", "key-music"}) options.prefs[key] = *c.stored;
        PlayingWorld w(options);
        ButtonPopupPause& ui = OpenPause(w)->buttonPopupPause;
        const engine::Sprite* shownBefore = ui.imgStatusSound->sprite.get();
        // Only 1 shows the on picture. A stored 7 therefore shows off and turns to 1 when pressed,
        // while a missing value counts as 1 and turns to 0.
        EXPECT_EQ(shownBefore, c.stored.value_or(1) == 1 ? ui.sprStatusOn.get() : ui.sprStatisOff.get());
        Press(ui.rectBtnVibrate);
        Press(ui.rectSound);
        Press(ui.rectBtnMusic);
        // The fallback of -1 is neither of the valid results, so a value that was not written at
        // all would show up.
        for (const char* key : {"key-vibrate", "key-sound", "key-music"}) EXPECT_EQ(engine::Prefs::GetInt(key, -1), c.after) << key;
        EXPECT_EQ(platform::Services::haptics().hapticsEnabled(), c.after == 1);
        const engine::Sprite* expected = c.after == 1 ? ui.sprStatusOn.get() : ui.sprStatisOff.get();
        EXPECT_EQ(ui.imgStatusVibarate->sprite.get(), expected);
        EXPECT_EQ(ui.imgStatusSound->sprite.get(), expected);
        EXPECT_EQ(ui.imgStatusMusic->sprite.get(), expected);
    }
}

TEST(PausePopup, TheVibrationSwitchStoredOffHoldsFromTheStart) {
    for (const int32_t stored : {0, 1}) {
        SCOPED_TRACE(stored);
        // No popup is opened and no level started: setting up the world must itself pass the
        // stored value to the haptics.
        PopupWorld w({.prefs = {{"key-vibrate", stored}}});
        EXPECT_EQ(platform::Services::haptics().hapticsEnabled(), stored == 1);
    }
}

TEST(PausePopup, TheCheatPanelShowsInTheTestBuildsOnly) {
    for (const CheatMode mode : {CheatMode::Final, CheatMode::CheatTester, CheatMode::CheatForMKT}) {
        SCOPED_TRACE(static_cast<int>(mode));
        LevelOptions options = Unlocked();
        // The mode has to be in the options before the world is made, as the popup reads it when
        // it opens.
        options.cheatMode = mode;
        PlayingWorld w(options);
        EXPECT_EQ(OpenPause(w)->gobCheat->activeSelf(), mode != CheatMode::Final);
    }
}

TEST(PausePopup, TheCheatTimeOutClosesThePauseFirstSoThatExtraTimePlaysWithNoPopupLeft) {
    // These options replace the default ones, so the unlock flags are copied in by hand.
    PlayingWorld w({.cheatMode = CheatMode::CheatTester, .prefs = Unlocked().prefs});
    OpenPause(w)->CheatLose();
    w.SettlePopups();
    ASSERT_NE(w.Top<PopupTimeOut>(), nullptr);
    // The pause popup has gone and only the time-out popup is left. If it stayed below, it would
    // still cover the level after the extra time was taken.
    EXPECT_EQ(DialogCanvas::Instance->stackDialogs.size(), 1u);
    Press(w.Top<PopupTimeOut>()->buttonPopupTimeOut.rectBtnFree);
    w.SettlePopups();
    EXPECT_TRUE(DialogCanvas::Instance->isDialogClear());
    EXPECT_EQ(w.state(), GameState::Playing);
}

// ---- Time-out ----

TEST(TimeOutPopup, ShowsTheExtraTimeItsPriceAndTheStarsAtStake) {
    LevelOptions options = Unlocked();
    // The remote value as cached from the last run.
    options.textPrefs["CachingRemoteConfig"] = R"({"saveme_time":"45"})";
    // The cached text goes in with the options, so it is there when the world starts and reads it.
    // Its 45 s take the place of the 60 s the other tests get.
    PlayingWorld w(options);
    w.room().CallCollectStar({0, 0}, 3);
    TimeOut(w);
    ButtonPopupTimeOut& ui = w.Top<PopupTimeOut>()->buttonPopupTimeOut;
    EXPECT_EQ(ui.txtTimeSaveMe->text, "45s");
    EXPECT_EQ(ui.txtGoldCost->text, "800");
    EXPECT_EQ(ui.txtStarLoss->text, "3");
    // The clock need not stop at exactly 0, so the extra time is measured from what is left.
    const float remainder = w.room().gameState().levelTime;
    Press(ui.rectBtnFree);
    UntilPlaying(w);
    // The tolerance covers the frame or so that the clock may already have run since the level
    // resumed.
    EXPECT_NEAR(w.room().gameState().levelTime, remainder + 45, 0.05);
}

TEST(TimeOutPopup, GoldBuysTheExtraTimeOnlyWhenThereIsEnoughElseTheShopOpens) {
    // The price is 800, so these two amounts lie on either side of the limit.
    for (const int32_t gold : {799, 800}) {
        SCOPED_TRACE(gold);
        PopupWorld w(Unlocked());
        engine::AssetCatalog::Current().RegisterPrefab(
            "PopupShop", [&w] { return testing::menu_detail::PanelPopup("PopupShop", &w.popups); });
        w.StartLevel(3);
        w.Play();
        TimeOut(w);
        GameData::SetCurrency(CurrencyType::Gold, gold, "test");
        const float remainder = w.room().gameState().levelTime;
        ASSERT_NE(w.Top<PopupTimeOut>(), nullptr);
        Press(w.Top<PopupTimeOut>()->buttonPopupTimeOut.rectGold);
        // With too little gold the state stays at TimeOut and this runs through all its 60 frames;
        // otherwise it ends as soon as play resumes.
        UntilPlaying(w);
        if (gold < 800) {
            w.SettlePopups();
            EXPECT_EQ(w.state(), GameState::TimeOut);
            EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Gold), gold);
            EXPECT_EQ(w.Opened("PopupShop"), 1);
            // The shop lies over the time-out popup, which stays open, so the player can still
            // choose another way on.
            EXPECT_EQ(DialogCanvas::Instance->stackDialogs.size(), 2u);
        } else {
            EXPECT_EQ(w.state(), GameState::Playing);
            EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Gold), 0);
            EXPECT_NEAR(w.room().gameState().levelTime, remainder + 60, 0.05);
            EXPECT_TRUE(DialogCanvas::Instance->isDialogClear());
            EXPECT_EQ(GameData::GetLevelSaveMe(), 1);
            // With no popup over it: a popup left there would take the room's taps.
            EXPECT_TRUE(w.room().gameState().isAllowInteract);
        }
    }
}

// Both ways of buying, pressed one after the other: one extra time, paid once.
TEST(TimeOutPopup, OneTimeOutBuysOneExtraTimeHoweverTheButtonsArePressed) {
    // The order decides who pays: the video first leaves the gold alone, gold first costs 800.
    for (const bool videoFirst : {true, false}) {
        SCOPED_TRACE(videoFirst);
        PlayingWorld w;
        TimeOut(w);
        // Enough for two purchases at 800, so a second payment could not fail merely for lack of
        // gold and would show in the balance.
        GameData::SetCurrency(CurrencyType::Gold, 2000, "test");
        const float remainder = w.room().gameState().levelTime;
        ButtonPopupTimeOut& ui = w.Top<PopupTimeOut>()->buttonPopupTimeOut;
        Press(videoFirst ? ui.rectBtnFree : ui.rectGold);
        Press(videoFirst ? ui.rectGold : ui.rectBtnFree);
        // A third press repeats the video button, so in one order the same button has been pressed
        // twice and in the other the video comes second and third.
        Press(ui.rectBtnFree);
        UntilPlaying(w);
        EXPECT_EQ(w.state(), GameState::Playing);
        EXPECT_EQ(GameData::GetLevelSaveMe(), 1);
        EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Gold), videoFirst ? 2000 : 1200);
        // 60 s once. A second purchase that got through would give 120.
        EXPECT_NEAR(w.room().gameState().levelTime, remainder + 60, 0.05);
    }
}

TEST(TimeOutPopup, GivingUpLosesTheLevel) {
    PlayingWorld w;
    TimeOut(w);
    Press(w.Top<PopupTimeOut>()->buttonPopupTimeOut.rectBtnGiveUp);
    w.SettlePopups();
    EXPECT_EQ(w.state(), GameState::End);
    EXPECT_NE(w.Top<PopupLevelLose>(), nullptr);
    // The lose popup has replaced the time-out popup instead of being stacked on it.
    EXPECT_EQ(DialogCanvas::Instance->stackDialogs.size(), 1u);
}

// The popups that end a level keep the back key from leaving the player with nothing to go on with.
TEST(LevelEndPopups, TheBackKeyDoesNotCloseThem) {
    enum class End { Win, TimeOut, Lose };
    for (const End end : {End::Win, End::TimeOut, End::Lose}) {
        SCOPED_TRACE(static_cast<int>(end));
        PlayingWorld w;
        if (end == End::Win) w.room().CallGameWin();
        // Runs for the lose case too, since a loss follows a time-out.
        if (end != End::Win) w.room().CallGameTimeOut();
        if (end == End::Lose) w.room().CallGameLose();
        w.SettlePopups();
        const GameState before = w.state();
        // Remembered by address, so a popup that closed and was replaced by another of its kind
        // would be noticed.
        const PopupBase* top = DialogCanvas::Instance->stackDialogs.back().get();
        w.world.PressBack();
        w.SettlePopups();
        ASSERT_EQ(DialogCanvas::Instance->stackDialogs.size(), 1u);
        EXPECT_EQ(DialogCanvas::Instance->stackDialogs.back().get(), top);
        EXPECT_EQ(w.state(), before);
    }
}

// ---- Lose ----

TEST(LosePopup, RetryDropsTheLevelsStarsFromTheChestAndPlaysItAgain) {
    PopupWorld w(Unlocked());
    PlayWithStars(w);
    Lose(w);
    // Held by a Ref: the new room may well be made where the old one was.
    const engine::Ref<LevelRoomBase> first = LevelRoomBase::instance;
    const int32_t flight = LevelManager::ins->starTempAddByMultiLevel;
    PopupLevelLose* lose = w.Top<PopupLevelLose>();
    // The buttons come in with the intro.
    EXPECT_FALSE(lose->popupLevelLose.rectButtonRetry->gameObject()->activeSelf());
    // Long enough for the intro to end, after which the box rests at y -30 and the buttons can be
    // pressed.
    w.world.StepSeconds(3);
    EXPECT_TRUE(lose->popupLevelLose.rectButtonRetry->gameObject()->activeSelf());
    EXPECT_TRUE(lose->popupLevelLose.rectButtonHome->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(lose->popupLevelLose.rectBoxUnpack->anchoredPosition().y, -30);
    Press(lose->popupLevelLose.rectButtonRetry);
    // The second press must not count. Otherwise the chest's total would drop by 8 instead of 4.
    Press(lose->popupLevelLose.rectButtonRetry);
    EXPECT_EQ(LevelManager::ins->starTempAddByMultiLevel, flight - 4);
    w.FinishLoading();
    EXPECT_NE(LevelRoomBase::instance.get(), nullptr);
    EXPECT_FALSE(first) << "the lost room was not replaced";
    EXPECT_EQ(LevelManager::levelCurrent, 3);
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("Level103").IsValid());
}

TEST(LosePopup, HomeKeepsTheLevelsStarsForTheChestFlight) {
    PopupWorld w(Unlocked());
    PlayWithStars(w);
    Lose(w);
    const int32_t flight = LevelManager::ins->starTempAddByMultiLevel;
    w.world.StepSeconds(3);
    Press(w.Top<PopupLevelLose>()->popupLevelLose.rectButtonHome);
    // Unlike a retry, going home takes nothing away: the 4 stars stay in both totals.
    EXPECT_EQ(LevelManager::ins->starTempAddByMultiLevel, flight);
    EXPECT_EQ(LevelManager::ins->starTempAddByLevel, 4);
    EXPECT_TRUE(DialogCanvas::Instance->isDialogClear());
    w.FinishLoading();
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("Menu").IsValid());
}

// ---- Level complete ----

/// Wins level `level` with at least `passed` levels counted as completed and `fragments` in the wallet.
PopupLevelCompleted* Win(PopupWorld& w, int32_t level, int32_t passed = 0, int32_t fragments = 0, bool firstWin = false) {
    w.StartLevel(level);
    // Manual unlocks are used to raise the completed count. Levels that are already open are
    // skipped, and the loop ends when the count is reached or the six IDs are used up.
    for (int32_t id = 101; id <= 106 && GameData::GetTotalLevelCampaignCompleted() < passed; ++id)
        if (!GameData::isUnlockLevelID(id)) GameData::UnlockLevelByManual(id);
    w.Play();
    w.room().CallGameWin();
    // Comes after the win, so that it overrides whatever the win itself stored, and before the
    // popups settle, so that the popup opens with these values.
    GameData::SetCurrency(CurrencyType::GifBoxFragment, fragments, "test");
    LevelManager::ins->isFlagLevelCompleteFirstTime = firstWin;
    w.SettlePopups();
    return w.Top<PopupLevelCompleted>();
}

TEST(WinPopup, MultiplierBandsAreSymmetricAndIncludeTheirOuterEdge) {
    struct Case {
        float x;
        int32_t multiplier;
    };
    // The distance from the middle counts, not the side. Below 60 it gives 5, from 60 to below 180
    // it gives 3, from 180 to 300 inclusive 2, and beyond that 0. A value on an inner limit thus
    // belongs to the lower multiplier: 60 gives 3 and 180 gives 2.
    for (const Case c : {Case{0, 5}, Case{59.9f, 5}, Case{-59.9f, 5}, Case{60, 3}, Case{-60, 3}, Case{179.9f, 3},
                         Case{180, 2}, Case{-180, 2}, Case{300, 2}, Case{-300, 2}, Case{300.1f, 0}, Case{-301, 0}})
        EXPECT_EQ(MultiplierAt(c.x), c.multiplier) << c.x;
}

TEST(WinPopup, AfterFewLevelsThePlainClaimStandsAloneAndShowsTheGold) {
    PopupWorld w(Unlocked());
    // No extra completed levels are asked for, which keeps the count at 2 or below; the check
    // underneath confirms it, as the layout depends on it.
    PopupLevelCompleted* popup = Win(w, 3, 0);
    ASSERT_NE(popup, nullptr);
    ASSERT_LE(GameData::GetTotalLevelCampaignCompleted(), 2);
    w.world.StepSeconds(1.5);
    const ButtonPopupLevelCompleted& ui = popup->btnPopupLevelCompleted;
    EXPECT_FALSE(ui.rectSlide->gameObject()->activeSelf());
    EXPECT_FALSE(ui.rectClaimAds->gameObject()->activeSelf());
    // Alone, the plain claim stands in the middle. When the video claim is offered as well, the
    // two move to x -200 and 200.
    EXPECT_EQ(ui.rectClaimNormal->anchoredPosition(), engine::Vector2(0, 0));
    EXPECT_EQ(ui.rectButton->anchoredPosition(), engine::Vector2(0, -300));
    EXPECT_EQ(ui.textClaimMoneyNormal->text, "10");
    EXPECT_FLOAT_EQ(ui.rectClaimNormal->GetComponent<engine::CanvasGroup>()->alpha, 1);
    EXPECT_FLOAT_EQ(ui.rectTitle->GetComponent<engine::CanvasGroup>()->alpha, 1);
}

TEST(WinPopup, TheMarkerSweepsTheBarBackAndForthAndTheLabelsFollowIt) {
    PopupWorld w(Unlocked());
    // Four completed levels are enough for the bar and the video claim to appear.
    PopupLevelCompleted* popup = Win(w, 3, 4);
    ASSERT_NE(popup, nullptr);
    const ButtonPopupLevelCompleted& ui = popup->btnPopupLevelCompleted;
    w.world.StepSeconds(1.0);
    EXPECT_TRUE(ui.rectSlide->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(ui.rectClaimAds->anchoredPosition().x, -200);
    EXPECT_FLOAT_EQ(ui.rectClaimNormal->anchoredPosition().x, 200);
    // Over two sweeps of 10 s: out to +300, back to -300; the labels show the gold at each place.
    float lowest = 1000;
    // Both extremes start far outside the bar's 300 either way, so the first reading of each
    // replaces them.
    float highest = -1000;
    float highestAt = 0;
    // 22 s at 60 frames a second: two sweeps of 10 s and some time to spare for the popup's own
    // intro.
    for (int frame = 0; frame < 60 * 22; ++frame) {
        w.world.Step();
        const float x = ui.rectSlideContent->anchoredPosition().x;
        ASSERT_LE(std::fabs(x), 300.01f);
        if (x > highest) {
            highest = x;
            highestAt = static_cast<float>(frame) / 60;
        }
        // The marker begins at -300, so its start would already satisfy the check for the way
        // back. Lows are therefore collected only from one second after the highest point; while
        // the marker still climbs, that point moves along and nothing is collected.
        if (highestAt > 0 && frame / 60.0f > highestAt + 1) lowest = std::min(lowest, x);
        const int32_t multiplier = MultiplierAt(x);
        // Compared with the marker's place in the same frame, so labels that lag by a frame fail
        // at each change of band. In the outer band the gold reads 20, in the middle 50.
        ASSERT_EQ(ui.textClaimMoneyAds->text, std::to_string(10 * multiplier)) << x;
        ASSERT_EQ(ui.textClaimTime->text, "Claim x" + std::to_string(multiplier)) << x;
    }
    EXPECT_NEAR(highest, 300, 1);
    EXPECT_NEAR(lowest, -300, 1);
    EXPECT_EQ(ui.textClaimMoneyNormal->text, "10");
}

TEST(WinPopup, OneWinPaysOnceWhicheverClaimsArePressed) {
    struct Case {
        bool videoFirst;
        int32_t gold;
    };
    // The marker starts at -300: the video pays twice the gold.
    for (const Case c : {Case{true, 20}, Case{false, 10}}) {
        SCOPED_TRACE(c.videoFirst);
        PopupWorld w(Unlocked());
        PopupLevelCompleted* popup = Win(w, 3, 4);
        w.world.StepSeconds(0.8);
        ButtonPopupLevelCompleted& ui = popup->btnPopupLevelCompleted;
        Press(c.videoFirst ? ui.rectClaimAds : ui.rectClaimNormal);
        // Lets the first claim get under way before the others are pressed, so that late presses
        // are covered as well as immediate ones.
        w.world.StepSeconds(0.2);
        Press(c.videoFirst ? ui.rectClaimNormal : ui.rectClaimAds);
        Press(ui.rectClaimNormal);
        Press(ui.rectClaimAds);
        EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Gold), c.gold);
        w.world.StepSeconds(0.2);
        // The plain claim shows the level-complete interstitial; the video claim shows none.
        EXPECT_EQ(AdsManager::s_adsconfigInter.adsPos, c.videoFirst ? RewardPos::None : RewardPos::LevelCompleted);
        EXPECT_EQ(AdsManager::s_adsconfigVideo.adsPos, c.videoFirst ? RewardPos::BonusGoldLevelCompleted : RewardPos::None);
        w.FinishLoading();
        // Read again after loading, because a payment tied to the popup's close or the scene
        // change would only arrive by now.
        EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Gold), c.gold);
        EXPECT_EQ(LevelManager::levelCurrent, 4);
        EXPECT_TRUE(engine::SceneManager::GetSceneByName("Level104").IsValid());
    }
}

TEST(WinPopup, AfterTheLastLevelEitherClaimLeadsHome) {
    for (const bool video : {false, true}) {
        SCOPED_TRACE(video);
        PopupWorld w(Unlocked());
        // Level 6 is the last one in the map, so there is no next level to load, whichever claim
        // is used.
        PopupLevelCompleted* popup = Win(w, 6, 4);
        w.world.StepSeconds(0.8);
        Press(video ? popup->btnPopupLevelCompleted.rectClaimAds : popup->btnPopupLevelCompleted.rectClaimNormal);
        w.FinishLoading();
        EXPECT_TRUE(engine::SceneManager::GetSceneByName("Menu").IsValid());
    }
}

TEST(WinPopup, TheFragmentBarGrowsOnTheFirstWinOnlyAndNeverTurnsNegative) {
    struct Case {
        int32_t fragments;
        bool firstWin;
        float start;
        float end;
    };
    constexpr float kFull = ButtonPopupLevelCompleted::kFullBarWidth;
    // A first win starts the bar one fragment lower: 5 grows from 4/5 to full and 3 from 2/5 to
    // 3/5. With 0 fragments that start would be -1/5, so it is held at 0. Seven fragments would be
    // 7/5, so the bar stops at full width.
    for (const Case c : {Case{5, true, kFull * 4 / 5, kFull}, Case{5, false, kFull, kFull}, Case{3, true, kFull * 2 / 5, kFull * 3 / 5},
                         Case{0, true, 0, 0}, Case{7, false, kFull, kFull}}) {
        SCOPED_TRACE(c.fragments * 10 + c.firstWin);
        PopupWorld w(Unlocked());
        PopupLevelCompleted* popup = Win(w, 3, 0, c.fragments, c.firstWin);
        const engine::RectTransform& bar = *popup->btnPopupLevelCompleted.imgProgressGifBox;
        const engine::GameObject& group = *popup->btnPopupLevelCompleted.rectGifBox->gameObject();
        // Stops on the first frame that shows the bar, as its starting width can be read only
        // before it grows. The tolerance of 4 below allows for growth within that frame.
        for (int i = 0; i < 120 && !group.activeSelf(); ++i) w.world.Step();
        ASSERT_TRUE(group.activeSelf());
        EXPECT_NEAR(bar.sizeDelta().x, c.start, 4);
        w.world.StepSeconds(0.6);
        EXPECT_NEAR(bar.sizeDelta().x, c.end, 0.5);
        EXPECT_FLOAT_EQ(bar.sizeDelta().y, 56);
        // The flag is this win's: the next win of the run does not grow the bar again.
        EXPECT_FALSE(LevelManager::ins->isFlagLevelCompleteFirstTime);
    }
}

// Five fragments offer the gift box: it opens once however often it is tapped, and pays one
// booster and 50 gold once, taking five fragments. A video claim with no video ready pays nothing
// and leaves both claims there.
TEST(WinPopup, TheGiftBoxOpensOncePerWinAndPaysOnce) {
    struct Case {
        bool video;
        int32_t fragments;
        int32_t boosters;
        int32_t gold;
        float barAfter;
    };
    constexpr float kFull = ButtonPopupLevelCompleted::kFullBarWidth;
    // Five fragments are taken whichever claim was tried first. With 7 there are 2 left, so the
    // bar falls back to 2/5 instead of 0.
    for (const Case c : {Case{false, 5, 1, 50, 0}, Case{true, 5, 1, 50, 0}, Case{false, 7, 1, 50, kFull * 2 / 5}}) {
        SCOPED_TRACE(c.video * 100 + c.fragments);
        PopupWorld w(Unlocked());
        // The box gives one of the three at random, so all are emptied first. The booster that was
        // drawn is read from rewardBig later.
        for (CurrencyType booster : {CurrencyType::BoosterFrozenTime, CurrencyType::BoosterHint, CurrencyType::BoosterCompass})
            GameData::SetCurrency(booster, 0, "test");
        PopupLevelCompleted* popup = Win(w, 3, 0, c.fragments);
        ButtonPopupLevelCompleted& ui = popup->btnPopupLevelCompleted;
        w.world.StepSeconds(1.0);
        // The win already shows that a gift is coming, but the reward panel still waits; it is up
        // by 3.8 s in total.
        EXPECT_TRUE(ui.gobImageInteract->activeSelf());
        EXPECT_FALSE(ui.gobRewardPanel->activeSelf());
        w.world.StepSeconds(2.8);
        ASSERT_TRUE(ui.gobRewardPanel->activeSelf());
        ASSERT_TRUE(ui.btnRewardBox->gameObject()->activeSelf());
        ui.btnRewardBox->onClick.Invoke();
        // Tapped again at once, while the first tap is still opening the box.
        ui.btnRewardBox->onClick.Invoke();
        w.world.StepSeconds(1.5);
        ASSERT_TRUE(ui.btnClaimGiftBox->gameObject()->activeSelf());
        EXPECT_EQ(ui.txtBoosterGiftBox->text, "x1");
        EXPECT_EQ(ui.txtGoldGiftBox->text, "x50");
        if (c.video) {
            // No video is ready in this world, so the claim must leave fragments and panel as they
            // were and must not use up the claim. The plain claim below still has to pay.
            ui.btnClaimGiftBoxX2->onClick.Invoke();
            EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::GifBoxFragment), c.fragments);
            EXPECT_TRUE(ui.gobRewardPanel->activeSelf());
            EXPECT_TRUE(ui.btnClaimGiftBox->gameObject()->activeSelf());
        }
        // Three presses across both buttons, of which only the first may pay. Two payments would
        // give 100 gold and take ten fragments.
        ui.btnClaimGiftBox->onClick.Invoke();
        ui.btnClaimGiftBox->onClick.Invoke();
        ui.btnClaimGiftBoxX2->onClick.Invoke();
        EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::GifBoxFragment), c.fragments - 5);
        EXPECT_EQ(GameData::GetCurrencyCount(ui.rewardBig), c.boosters);
        EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Gold), c.gold);
        EXPECT_NEAR(ui.imgProgressGifBox->sizeDelta().x, c.barAfter, 0.5);
        EXPECT_FALSE(ui.gobRewardPanel->activeSelf());
        EXPECT_FALSE(ui.gobImageInteract->activeSelf());
    }
}

// A claim before the gift box is offered closes the popup and loads the next level while the
// offer still waits to come in: that wait ends with the popup, touching nothing of it (under the
// sanitizers a continuation on the freed popup fails this test).
TEST(WinPopup, AClaimBeforeTheGiftBoxIsOfferedEndsTheOfferWithThePopup) {
    PopupWorld w(Unlocked());
    PopupLevelCompleted* popup = Win(w, 3, 0, 5);
    ButtonPopupLevelCompleted& ui = popup->btnPopupLevelCompleted;
    w.world.StepSeconds(1.0);
    // Confirms the moment: the offer has been announced but has not come in yet, so its wait is
    // still pending when the claim closes the popup.
    ASSERT_TRUE(ui.gobImageInteract->activeSelf());
    ASSERT_FALSE(ui.gobRewardPanel->activeSelf());
    Press(ui.rectClaimNormal);
    w.FinishLoading();
    // Runs past the time at which the panel would have appeared, so a wait that outlived its popup
    // would resume within this step.
    w.world.StepSeconds(3.0);
    EXPECT_EQ(LevelManager::levelCurrent, 4);
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Gold), 10);
    // Nothing was opened, so the fragments stay for a later win, and the gold is just the 10 of
    // the plain claim.
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::GifBoxFragment), 5);
}

TEST(WinPopup, TheGiftBoxDrawsEachBoosterAlike) {
    PopupWorld w(Unlocked());
    PopupLevelCompleted* popup = Win(w, 3, 0, 5);
    ButtonPopupLevelCompleted& ui = popup->btnPopupLevelCompleted;
    w.world.StepSeconds(3.8);
    // Fixes the next random draw. It is set directly before the claim so that no other draw can
    // use it up first; a 2 picks the hint booster.
    engine::Random::Script({2});
    ui.ClaimGiftBox();
    w.world.StepSeconds(0.1);
    EXPECT_EQ(ui.rewardBig, CurrencyType::BoosterHint);
}

TEST(RatePopup, ItsCloseLetsTheWinPopupFollow) {
    PopupWorld w(Unlocked());
    // Winning level 2 asks for a rating first, and the win popup has to wait until that is closed.
    w.StartLevel(2);
    w.Play();
    w.room().CallGameWin();
    w.SettlePopups();
    ASSERT_NE(w.Top<PopupRate>(), nullptr);
    UIPopupRate& rate = w.Top<PopupRate>()->uiPopupRate;
    Press(rate.btnStar3);
    Press(rate.btnRate);
    // Gives the rate popup's close time to hand over; settling then lets the win popup open.
    w.world.StepSeconds(0.6);
    w.SettlePopups();
    EXPECT_NE(w.Top<PopupLevelCompleted>(), nullptr);
    // The rate popup's close ends while the win popup is being made; the win popup stays dimmed.
    w.world.StepSeconds(0.5);
    const engine::Image& dimmer = *DialogCanvas::Instance->imgBG;
    EXPECT_TRUE(dimmer.gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(dimmer.alpha(), 0.85f);
}

}  // namespace
}  // namespace game
