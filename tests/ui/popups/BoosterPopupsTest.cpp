#include <gtest/gtest.h>

#include "core/data/GameData.h"
#include "tests/ui/PopupWorld.h"
#include "ui/popups/DialogCanvas.h"

namespace game {
namespace {

using testing::LevelOptions;
using testing::PopupWorld;
using testing::Press;

LevelOptions Unlocked() {
    return {.prefs = {{"UnlockMoveTarget", 1}, {"UnlockFreezeTime", 1}, {"UnlockCompass", 1}}};
}

TEST(RemoveAdsPopup, BuyingRemovesAdsAndEveryCloseRunsTheCallbackOnce) {
    PopupWorld w;
    int calls = 0;
    DialogCanvas::Instance->ShowPopupRemoveAds([&calls] { ++calls; });
    w.SettlePopups();
    Press(w.Top<PopupRemoveAds>()->btnBuy);
    w.SettlePopups();
    EXPECT_TRUE(GameData::isRemoveAds());
    EXPECT_EQ(calls, 1);

    DialogCanvas::Instance->ShowPopupRemoveAds([&calls] { ++calls; });
    w.SettlePopups();
    w.world.PressBack();
    w.SettlePopups();
    EXPECT_EQ(calls, 2);
}

TEST(QuickBuyPopup, GoldBuysTheBoostersAndFliesThemToTheirButton) {
    PopupWorld w(Unlocked());
    w.StartLevel(5);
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
    EXPECT_TRUE(w.ui().boosterFreezeTime.gobBoosterFly->activeSelf());
    w.SettlePopups();
    EXPECT_TRUE(DialogCanvas::Instance->isDialogClear());
    EXPECT_EQ(w.state(), GameState::Playing);
    w.world.StepSeconds(1.5);
    EXPECT_EQ(w.ui().boosterFreezeTime.txtBoosterTotal->text, "1");
}

TEST(QuickBuyPopup, ShortGoldOnlyRunsTheCallback) {
    PopupWorld w(Unlocked());
    w.StartLevel(5);
    GameData::SetCurrency(CurrencyType::BoosterHint, 0, "test");
    GameData::SetCurrency(CurrencyType::Gold, 299, "test");
    w.Play();
    Press(w.ui().boosterMoveTarget.btn);
    w.SettlePopups();
    Press(w.Top<PopupMoreBooster>()->btnBuyGold);
    w.SettlePopups();
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Gold), 299);
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::BoosterHint), 0);
    EXPECT_TRUE(DialogCanvas::Instance->isDialogClear());
    EXPECT_EQ(w.state(), GameState::Playing);
}

TEST(QuickBuyPopup, TheVideoGivesTheBoostersForNothing) {
    PopupWorld w(Unlocked());
    w.StartLevel(5);
    GameData::SetCurrency(CurrencyType::BoosterCompass, 0, "test");
    w.Play();
    Press(w.ui().boosterCompass.btn);
    w.SettlePopups();
    Press(w.Top<PopupMoreBooster>()->btnFree);
    w.SettlePopups();
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::BoosterCompass), 1);
    EXPECT_EQ(w.ui().boosterCompass.txtBoosterTotal->text, "1");
}

TEST(NewBoosterPopup, TheFirstUnlockPausesUntilTheClaimAndTheClaimUnlocksTheButton) {
    PopupWorld w({.prefs = {{"UnlockMoveTarget", 1}}});
    w.StartLevel(3);
    w.Ready();
    w.world.StepSeconds(0.2);
    w.SettlePopups();
    PopupNewBooster* popup = w.Top<PopupNewBooster>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(w.state(), GameState::Pause);
    EXPECT_EQ(popup->txtNum->text, "x1");
    EXPECT_EQ(popup->txtName->text, "Frozen Time");
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::BoosterFrozenTime), 1);
    Press(popup->btnClaim);
    w.SettlePopups();
    EXPECT_TRUE(DialogCanvas::Instance->isDialogClear());
    EXPECT_EQ(w.state(), GameState::ReadyPlay);
    w.world.StepSeconds(1.5);
    EXPECT_TRUE(w.ui().boosterFreezeTime.VFXUnlock);
    w.Touch();
    Press(w.ui().boosterFreezeTime.btn);
    EXPECT_TRUE(w.ui().boosterFreezeTime.isBoosterRunning);
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::BoosterFrozenTime), 0);
}

}  // namespace
}  // namespace game
