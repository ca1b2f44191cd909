/*
 * Plays levels in a StandInPopupWorld and checks what the popups do to the room's state, the
 * wallet, the dialog stack and the loaded scenes. A typical test builds its own world, starts a
 * level, brings up a popup through the room or a button, lets it settle, presses one of its
 * buttons and lets it settle again. The settling matters because popups open and close over
 * several frames. Ways out that change the scene also need FinishLoading before the new scene can
 * be checked.
 */
#include <gtest/gtest.h>

#include "core/config/RemoteConfigManager.h"
#include "core/data/GameData.h"
#include "core/levelmap/LevelManager.h"
#include "core/startup/SceneLoader.h"
#include "engine/scene/SceneManager.h"
#include "tests/ui/StandInPopupWorld.h"
#include "ui/popups/DialogCanvas.h"

namespace game {
namespace {

using testing::LevelOptions;
using testing::StandInPopupWorld;

// Sets the three unlock flags in advance, so that the start of a level is not interrupted by the
// new-booster popup. NewBoosterPopup below leaves out UnlockFreezeTime and gets that popup on
// level 3.
LevelOptions Unlocked() {
    return {.prefs = {{"UnlockMoveTarget", 1}, {"UnlockFreezeTime", 1}, {"UnlockCompass", 1}}};
}

void Press(const engine::Ref<engine::Button>& button) { button->onClick.Invoke(); }

// Runs until the loading screen has come up and has replaced the scenes.
void FinishLoading(StandInPopupWorld& w) {
    // Both loops are bounded, so a load that does not start or does not end makes the later checks
    // fail instead of hanging the run. The first waits for loading to begin; without it the second
    // would see isLoading() false and stop at once.
    for (int i = 0; i < 60 && !SceneLoader::ins->isLoading(); ++i) w.world.Step();
    for (int i = 0; i < 600 && SceneLoader::ins->isLoading(); ++i) w.world.Step();
    // Gives the newly loaded scene some frames to start in before a test looks at it.
    w.world.StepSeconds(0.5);
}

// Needs a started level. It leaves a thousandth of a second on the clock, less than one frame, so
// the room runs out of time by its own update and opens the popup itself.
void TimeOut(StandInPopupWorld& w) {
    w.Play();
    w.room().gameState().levelTime = 0.001f;
    w.world.Step();
    w.SettlePopups();
}

TEST(PausePopup, PausesWhileOpenAndResumesOnceWhenClosed) {
    StandInPopupWorld w(Unlocked());
    w.StartLevel(3);
    w.Play();
    // Puts the room in FreezeTime before the pause. Closing the popup must bring back that state;
    // a resume that simply set Playing would pass without this line.
    w.room().CallBooster(CurrencyType::BoosterFrozenTime);
    Press(w.ui().btnPause);
    w.SettlePopups();
    ASSERT_NE(w.Top<PopupPause>(), nullptr);
    EXPECT_EQ(w.state(), GameState::Pause);
    Press(w.Top<PopupPause>()->btnClose);
    w.SettlePopups();
    EXPECT_TRUE(DialogCanvas::Instance->isDialogClear());
    EXPECT_EQ(w.state(), GameState::FreezeTime);
    EXPECT_TRUE(w.room().gameState().isAllowInteract);
}

// The back key closes the popup without touching btnClose, so this shows that resuming does not
// depend on that button's click.
TEST(PausePopup, TheBackKeyResumesTheRoomToo) {
    StandInPopupWorld w(Unlocked());
    w.StartLevel(3);
    w.Play();
    Press(w.ui().btnPause);
    w.SettlePopups();
    w.world.PressBack();
    w.SettlePopups();
    EXPECT_TRUE(DialogCanvas::Instance->isDialogClear());
    EXPECT_EQ(w.state(), GameState::Playing);
    // So the pause button works again.
    Press(w.ui().btnPause);
    w.SettlePopups();
    EXPECT_EQ(w.state(), GameState::Pause);
}

TEST(PausePopup, HomeLeavesWithoutResuming) {
    StandInPopupWorld w(Unlocked());
    w.StartLevel(3);
    w.Play();
    Press(w.ui().btnPause);
    w.SettlePopups();
    Press(w.Top<PopupPause>()->btnHome);
    // Checked without a step in between: the home button clears the dialog within the click
    // itself.
    EXPECT_TRUE(DialogCanvas::Instance->isDialogClear());
    w.world.Step();
    // The room is still paused after a frame in which loading has begun, so the level does not run
    // on behind the loading screen.
    EXPECT_EQ(w.state(), GameState::Pause);
    EXPECT_TRUE(SceneLoader::ins->isLoading());
    FinishLoading(w);
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("Menu").IsValid());
}

TEST(TimeOutPopup, GoldBuysTheExtraTimeOnlyWhenThereIsEnough) {
    // The price is 800, so 799 is one short and 800 is just enough. The first must leave the
    // state, the gold and the popup as they were; the second ends with a wallet of 0.
    for (const int32_t gold : {799, 800}) {
        SCOPED_TRACE(gold);
        StandInPopupWorld w(Unlocked());
        w.StartLevel(3);
        TimeOut(w);
        GameData::SetCurrency(CurrencyType::Gold, gold, "test");
        // What the clock shows after running out need not be exactly zero, so the 60 seconds are
        // measured from this value.
        const float remainder = w.room().gameState().levelTime;
        ASSERT_NE(w.Top<PopupTimeOut>(), nullptr);
        Press(w.Top<PopupTimeOut>()->btnGold);
        // Stops at the first frame that leaves TimeOut, so that little of the new time is used
        // before it is compared; the tolerance of 0.05 covers the rest. With 799 gold the loop
        // runs its full ten steps, enough for a wrong purchase to show.
        for (int i = 0; i < 10 && w.state() == GameState::TimeOut; ++i) w.world.Step();
        if (gold < 800) {
            EXPECT_EQ(w.state(), GameState::TimeOut);
            EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Gold), gold);
            EXPECT_NE(w.Top<PopupTimeOut>(), nullptr);
        } else {
            EXPECT_EQ(w.state(), GameState::Playing);
            EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Gold), 0);
            EXPECT_NEAR(w.room().gameState().levelTime, remainder + 60, 0.05);
            EXPECT_TRUE(DialogCanvas::Instance->isDialogClear());
            EXPECT_EQ(GameData::GetLevelSaveMe(), 1);
        }
    }
}

TEST(TimeOutPopup, TheVideoGivesTheExtraTimeForNothingAndOnlyOnce) {
    StandInPopupWorld w(Unlocked());
    w.StartLevel(3);
    TimeOut(w);
    PopupTimeOut* popup = w.Top<PopupTimeOut>();
    Press(popup->btnFree);
    // The second press comes before any frame has run. The save count of 1 below shows that it
    // gave nothing more.
    Press(popup->btnFree);
    w.SettlePopups();
    EXPECT_EQ(w.state(), GameState::Playing);
    EXPECT_EQ(GameData::GetLevelSaveMe(), 1);
}

TEST(TimeOutPopup, GivingUpLosesTheLevel) {
    StandInPopupWorld w(Unlocked());
    w.StartLevel(3);
    TimeOut(w);
    Press(w.Top<PopupTimeOut>()->btnGiveUp);
    w.SettlePopups();
    EXPECT_EQ(w.state(), GameState::End);
    EXPECT_NE(w.Top<PopupLevelLose>(), nullptr);
    // A size of 1 shows that the lose popup took the place of the time-out popup instead of being
    // stacked on it.
    EXPECT_EQ(DialogCanvas::Instance->stackDialogs.size(), 1u);
}

TEST(LosePopup, RetryDropsTheLevelsStarsFromTheChestAndPlaysItAgain) {
    StandInPopupWorld w(Unlocked());
    w.StartLevel(3);
    // Stands for stars carried over from earlier levels. The 4 collected below belong to the lost
    // level, so after Retry the count must be 10 again, not 14.
    LevelManager::ins->starTempAddByMultiLevel = 10;
    w.Play();
    w.room().CallCollectStar({0, 0}, 4);
    w.room().CallGameTimeOut();
    w.room().CallGameLose();
    w.SettlePopups();
    // Held by a Ref: the new room may well be made where the old one was.
    const engine::Ref<LevelRoomBase> first = LevelRoomBase::instance;
    Press(w.Top<PopupLevelLose>()->btnRetry);
    // Read before loading starts, so the value is the work of the retry click and not of the new
    // room.
    EXPECT_EQ(LevelManager::ins->starTempAddByMultiLevel, 10);
    FinishLoading(w);
    EXPECT_NE(LevelRoomBase::instance.get(), nullptr);
    // A Ref tests false once its object is destroyed. Together with the non-null instance above,
    // this proves that a different room is now running.
    EXPECT_FALSE(first) << "the lost room was not replaced";
    EXPECT_EQ(LevelManager::levelCurrent, 3);
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("Level103").IsValid());
}

TEST(WinPopup, NextLevelPaysTheWinsGoldOnceAndPlaysTheNextLevel) {
    StandInPopupWorld w(Unlocked());
    w.StartLevel(3);
    w.Play();
    w.room().CallGameWin();
    w.SettlePopups();
    PopupLevelCompleted* popup = w.Top<PopupLevelCompleted>();
    ASSERT_NE(popup, nullptr);
    Press(popup->btnNextLevel);
    // Pressed again with no frame in between. A second payment would bring the gold to 20, and the
    // 10 is checked before the scene changes.
    Press(popup->btnNextLevel);
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Gold), 10);
    FinishLoading(w);
    EXPECT_EQ(LevelManager::levelCurrent, 4);
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("Level104").IsValid());
}

TEST(WinPopup, AfterTheLastLevelTheWayLeadsHome) {
    StandInPopupWorld w(Unlocked());
    // Level 6 is the last one with a scene, so the same button that leads to "Level104" after
    // level 3 has to lead to the menu here.
    w.StartLevel(6);
    w.Play();
    w.room().CallGameWin();
    w.SettlePopups();
    Press(w.Top<PopupLevelCompleted>()->btnNextLevel);
    FinishLoading(w);
    EXPECT_TRUE(engine::SceneManager::GetSceneByName("Menu").IsValid());
}

TEST(RemoveAdsPopup, BuyingRemovesAdsAndEveryCloseRunsTheCallbackOnce) {
    StandInPopupWorld w;
    int calls = 0;
    DialogCanvas::Instance->ShowPopupRemoveAds([&calls] { ++calls; });
    w.SettlePopups();
    Press(w.Top<PopupRemoveAds>()->btnBuy);
    w.SettlePopups();
    EXPECT_TRUE(GameData::isRemoveAds());
    EXPECT_EQ(calls, 1);

    // The second popup is closed with the back key instead of a button. The counter runs on, so
    // one more call makes 2; a close that called back twice would give 3.
    DialogCanvas::Instance->ShowPopupRemoveAds([&calls] { ++calls; });
    w.SettlePopups();
    w.world.PressBack();
    w.SettlePopups();
    EXPECT_EQ(calls, 2);
}

TEST(QuickBuyPopup, GoldBuysTheBoostersAndFliesThemToTheirButton) {
    StandInPopupWorld w(Unlocked());
    w.StartLevel(5);
    // With none in stock, pressing the booster's button offers the purchase instead of using a
    // booster. The 600 gold match the price exactly, so buying must empty the wallet.
    GameData::SetCurrency(CurrencyType::BoosterFrozenTime, 0, "test");
    GameData::SetCurrency(CurrencyType::Gold, 600, "test");
    w.Play();
    Press(w.ui().boosterFreezeTime.btn);
    w.SettlePopups();
    PopupMoreBooster* popup = w.Top<PopupMoreBooster>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(w.state(), GameState::Pause);
    EXPECT_EQ(popup->txtNumberAdd->text, "x1");
    EXPECT_EQ(popup->txtCost->text, "600");
    Press(popup->btnBuyGold);
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Gold), 0);
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::BoosterFrozenTime), 1);
    // The wallet already holds the booster while its picture is still flying.
    EXPECT_TRUE(w.ui().boosterFreezeTime.gobBoosterFly->activeSelf());
    w.SettlePopups();
    EXPECT_TRUE(DialogCanvas::Instance->isDialogClear());
    EXPECT_EQ(w.state(), GameState::Playing);
    // Leaves the flight time to land, after which the button's label shows the new total.
    w.world.StepSeconds(1.5);
    EXPECT_EQ(w.ui().boosterFreezeTime.txtBoosterTotal->text, "1");
}

TEST(QuickBuyPopup, ShortGoldOnlyRunsTheCallback) {
    StandInPopupWorld w(Unlocked());
    w.StartLevel(5);
    // The button is called boosterMoveTarget, but its stock is the BoosterHint currency, so this
    // is the count to empty.
    GameData::SetCurrency(CurrencyType::BoosterHint, 0, "test");
    GameData::SetCurrency(CurrencyType::Gold, 299, "test");
    w.Play();
    Press(w.ui().boosterMoveTarget.btn);
    w.SettlePopups();
    Press(w.Top<PopupMoreBooster>()->btnBuyGold);
    w.SettlePopups();
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Gold), 299);
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::BoosterHint), 0);
    // Unlike the time-out popup, which stays open when the gold is short, this one closes and lets
    // the level go on.
    EXPECT_TRUE(DialogCanvas::Instance->isDialogClear());
    EXPECT_EQ(w.state(), GameState::Playing);
}

TEST(QuickBuyPopup, TheVideoGivesTheBoostersForNothing) {
    StandInPopupWorld w(Unlocked());
    w.StartLevel(5);
    GameData::SetCurrency(CurrencyType::BoosterCompass, 0, "test");
    w.Play();
    Press(w.ui().boosterCompass.btn);
    w.SettlePopups();
    Press(w.Top<PopupMoreBooster>()->btnFree);
    w.SettlePopups();
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::BoosterCompass), 1);
    // The label is right as soon as the popups have settled; the purchase with gold above waits
    // another 1.5 seconds for it.
    EXPECT_EQ(w.ui().boosterCompass.txtBoosterTotal->text, "1");
}

TEST(NewBoosterPopup, TheFirstUnlockPausesUntilTheClaimAndTheClaimUnlocksTheButton) {
    // UnlockFreezeTime is missing on purpose: on level 3 that is what brings the "Frozen Time"
    // popup.
    StandInPopupWorld w({.prefs = {{"UnlockMoveTarget", 1}}});
    w.StartLevel(3);
    w.Ready();
    w.world.StepSeconds(0.2);
    w.SettlePopups();
    PopupNewBooster* popup = w.Top<PopupNewBooster>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(w.state(), GameState::Pause);
    EXPECT_EQ(popup->txtNum->text, "x1");
    EXPECT_EQ(popup->txtName->text, "Frozen Time");
    // The gift is in the wallet before the claim is pressed, so the claim must not add it again.
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::BoosterFrozenTime), 1);
    Press(popup->btnClaim);
    w.SettlePopups();
    EXPECT_TRUE(DialogCanvas::Instance->isDialogClear());
    // The state goes back to ReadyPlay, not Playing, because the popup came before the player's
    // first touch. Touch() below is what starts the level.
    EXPECT_EQ(w.state(), GameState::ReadyPlay);
    w.world.StepSeconds(1.5);
    EXPECT_TRUE(w.ui().boosterFreezeTime.VFXUnlock);
    w.Touch();
    Press(w.ui().boosterFreezeTime.btn);
    EXPECT_TRUE(w.ui().boosterFreezeTime.isBoosterRunning);
    // Using the booster takes the one that was given, from 1 to 0, so the button is truly unlocked
    // and not just drawn that way.
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::BoosterFrozenTime), 0);
}

TEST(RatePopup, ItsCloseButtonLetsTheWinPopupFollow) {
    StandInPopupWorld w(Unlocked());
    w.StartLevel(2);
    w.Play();
    w.room().CallGameWin();
    w.SettlePopups();
    ASSERT_NE(w.Top<PopupRate>(), nullptr);
    Press(w.Top<PopupRate>()->btnClose);
    // Lets the win popup be requested and made after the close, so that SettlePopups has something
    // to wait for.
    w.world.StepFrames(4);
    w.SettlePopups();
    EXPECT_NE(w.Top<PopupLevelCompleted>(), nullptr);
    // The rate popup's close ends while the win popup is being made; the win popup stays dimmed.
    w.world.StepSeconds(0.5);
    // The dimmer belongs to DialogCanvas and serves whichever popup is open, so a close that
    // finishes late could switch it off behind the next popup.
    const engine::Image& dimmer = *DialogCanvas::Instance->imgBG;
    EXPECT_TRUE(dimmer.gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(dimmer.alpha(), 0.85f);
}

}  // namespace
}  // namespace game
