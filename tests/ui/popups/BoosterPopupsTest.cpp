/*
 * Follows boosters from an empty or locked button through the popup that supplies them and back to
 * play. A test starts a level with chosen unlock flags, sets stock and gold, presses the real
 * buttons and lets the popups settle before it reads currencies, labels and the game state. Stock
 * and gold are static player data, so they are set after the level starts and before the button is
 * pressed. The quick-buy popup appears for a booster with no stock, the new-booster popup when a
 * booster is met for the first time.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/data/GameData.h"
#include "core/boosters/BoosterButton.h"
#include "tests/ui/MenuWorld.h"
#include "tests/ui/PopupWorld.h"
#include "ui/popups/DialogCanvas.h"

namespace game {
namespace {

using testing::LevelOptions;
using testing::PopupWorld;
using testing::Press;

// Marks the three boosters as already met, so that no introduction popup gets in the way. The
// move-target flag and button belong to the currency called BoosterHint.
LevelOptions Unlocked() {
    return {.prefs = {{"UnlockMoveTarget", 1}, {"UnlockFreezeTime", 1}, {"UnlockCompass", 1}}};
}

TEST(QuickBuyPopup, GoldBuysTheBoostersAndFliesThemToTheirButton) {
    PopupWorld w(Unlocked());
    w.StartLevel(5);
    // With no stock left, the press offers a purchase instead of using a booster. The gold is
    // exactly the price, so it must end at 0.
    GameData::SetCurrency(CurrencyType::BoosterFrozenTime, 0, "test");
    GameData::SetCurrency(CurrencyType::Gold, 600, "test");
    w.Play();
    Press(w.ui().boosterFreezeTime.btn);
    w.SettlePopups();
    PopupMoreBooster* popup = w.Top<PopupMoreBooster>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(w.state(), GameState::Pause);
    EXPECT_EQ(popup->buttonPopupMoreBooster.txtNumberAdd->text, "x1");
    EXPECT_EQ(popup->buttonPopupMoreBooster.txtCost->text, "600");
    Press(popup->buttonPopupMoreBooster.rectButtonBuyGold);
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Gold), 0);
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::BoosterFrozenTime), 1);
    // The stock has already changed at the press. The flight is only shown, and the button's total
    // is read after it has had time to land.
    EXPECT_TRUE(w.ui().boosterFreezeTime.gobBoosterFly->activeSelf());
    w.SettlePopups();
    EXPECT_TRUE(DialogCanvas::Instance->isDialogClear());
    EXPECT_EQ(w.state(), GameState::Playing);
    w.world.StepSeconds(1.5);
    EXPECT_EQ(w.ui().boosterFreezeTime.txtBoosterTotal->text, "1");
}

TEST(QuickBuyPopup, ShortGoldRunsTheCallbackAndOpensTheShopSpendingNothing) {
    PopupWorld w(Unlocked());
    engine::AssetCatalog::Current().RegisterPrefab(
        "PopupShop", [&w] { return testing::menu_detail::PanelPopup("PopupShop", &w.popups); });
    w.StartLevel(5);
    GameData::SetCurrency(CurrencyType::BoosterHint, 0, "test");
    // One less than the price of 300, the closest amount that must still be refused.
    GameData::SetCurrency(CurrencyType::Gold, 299, "test");
    w.Play();
    Press(w.ui().boosterMoveTarget.btn);
    w.SettlePopups();
    Press(w.Top<PopupMoreBooster>()->buttonPopupMoreBooster.rectButtonBuyGold);
    w.SettlePopups();
    // Gives the shop time to open once the quick-buy popup has gone; the shop must then be alone
    // on the stack.
    w.world.StepSeconds(0.5);
    w.SettlePopups();
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Gold), 299);
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::BoosterHint), 0);
    EXPECT_EQ(w.Opened("PopupShop"), 1);
    ASSERT_EQ(DialogCanvas::Instance->stackDialogs.size(), 1u);
    EXPECT_EQ(w.Top<PopupMoreBooster>(), nullptr);
    // The level runs again although the shop is open: closing the quick-buy popup ended its pause,
    // and the shop does not start another.
    EXPECT_EQ(w.state(), GameState::Playing);
}

TEST(QuickBuyPopup, TheVideoGivesTheBoostersForNothing) {
    PopupWorld w(Unlocked());
    w.StartLevel(5);
    // No gold is set in this test, since the video path must not depend on it.
    GameData::SetCurrency(CurrencyType::BoosterCompass, 0, "test");
    w.Play();
    Press(w.ui().boosterCompass.btn);
    w.SettlePopups();
    Press(w.Top<PopupMoreBooster>()->buttonPopupMoreBooster.rectButtonFree);
    w.SettlePopups();
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::BoosterCompass), 1);
    EXPECT_EQ(w.ui().boosterCompass.txtBoosterTotal->text, "1");
}

TEST(NewBoosterPopup, TheFirstUnlockPausesUntilTheClaimAndTheClaimUnlocksTheButton) {
    // Freeze time is left out of the flags, so level 3 introduces it.
    PopupWorld w({.prefs = {{"UnlockMoveTarget", 1}}});
    w.StartLevel(3);
    w.Ready();
    w.world.StepSeconds(0.2);
    w.SettlePopups();
    PopupNewBooster* popup = w.Top<PopupNewBooster>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(w.state(), GameState::Pause);
    EXPECT_EQ(popup->buttonPopupNewBooster.txtNum->text, "x1");
    EXPECT_EQ(popup->buttonPopupNewBooster.txtName->text, "Frozen Time");
    EXPECT_EQ(popup->buttonPopupNewBooster.txtDesc->text, "Stops the clock for a while.");
    EXPECT_FLOAT_EQ(popup->buttonPopupNewBooster.imgIcon->alpha(), 1);
    // The stock is granted when the popup opens, before the claim is pressed. The claim must
    // therefore not add a second one.
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::BoosterFrozenTime), 1);
    Press(popup->buttonPopupNewBooster.rectButtonClaim);
    w.SettlePopups();
    EXPECT_TRUE(DialogCanvas::Instance->isDialogClear());
    // The popup came before the first touch, so closing it leads back to waiting for that touch
    // and not into play.
    EXPECT_EQ(w.state(), GameState::ReadyPlay);
    w.world.StepSeconds(1.5);
    EXPECT_TRUE(w.ui().boosterFreezeTime.VFXUnlock);
    // The level has to be started by a touch first; the press then uses up the one booster from
    // the popup.
    w.Touch();
    Press(w.ui().boosterFreezeTime.btn);
    EXPECT_TRUE(w.ui().boosterFreezeTime.isBoosterRunning);
    EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::BoosterFrozenTime), 0);
}

// With the fallbacks: one booster each, at 300 (Hint), 600 (Frozen Time) and 500 (Compass) gold;
// exactly the price buys, one gold less does not.
TEST(QuickBuyPopup, TheFallbackPricesBuyAtExactlyThePrice) {
    struct Case {
        int level;
        CurrencyType booster;
        int32_t price;
    };
    for (const Case c : {Case{5, CurrencyType::BoosterHint, 300}, Case{5, CurrencyType::BoosterFrozenTime, 600},
                         Case{5, CurrencyType::BoosterCompass, 500}}) {
        // For a price of 600 this runs once with 600 gold and once with 599.
        for (const int32_t short_by : {0, 1}) {
            SCOPED_TRACE(static_cast<int>(c.booster) * 10 + short_by);
            PopupWorld w(Unlocked());
            engine::AssetCatalog::Current().RegisterPrefab(
                "PopupShop", [&w] { return testing::menu_detail::PanelPopup("PopupShop", &w.popups); });
            w.StartLevel(c.level);
            GameData::SetCurrency(c.booster, 0, "test");
            GameData::SetCurrency(CurrencyType::Gold, c.price - short_by, "test");
            w.Play();
            // Compass is the default choice, which the two lines below replace for the other
            // boosters.
            BoosterButton* button = &w.ui().boosterCompass;
            if (c.booster == CurrencyType::BoosterHint) button = &w.ui().boosterMoveTarget;
            if (c.booster == CurrencyType::BoosterFrozenTime) button = &w.ui().boosterFreezeTime;
            Press(button->btn);
            w.SettlePopups();
            ButtonPopupMoreBooster& ui = w.Top<PopupMoreBooster>()->buttonPopupMoreBooster;
            EXPECT_EQ(ui.txtCost->text, std::to_string(c.price));
            Press(ui.rectButtonBuyGold);
            // After a purchase at the exact price no gold is left. If the second press still
            // counted, it would find too little and open the shop, which the last check rules out;
            // with short gold it would open the shop twice.
            Press(ui.rectButtonBuyGold);
            w.SettlePopups();
            w.world.StepSeconds(0.5);
            w.SettlePopups();
            EXPECT_EQ(GameData::GetCurrencyCount(c.booster), short_by == 0 ? 1 : 0);
            EXPECT_EQ(GameData::GetCurrencyCount(CurrencyType::Gold), short_by == 0 ? 0 : c.price - 1);
            EXPECT_EQ(w.Opened("PopupShop"), short_by == 0 ? 0 : 1);
        }
    }
}

TEST(NewBoosterPopup, ShowsTheFirstStockOfEachBooster) {
    struct Case {
        CurrencyType booster;
        const char* amount;
    };
    // The first stock is separate from what a purchase brings: the hint booster starts with two
    // here, while the quick-buy popup sells one at a time.
    for (const Case c : {Case{CurrencyType::BoosterHint, "x2"}, Case{CurrencyType::BoosterFrozenTime, "x1"},
                         Case{CurrencyType::BoosterCompass, "x1"}}) {
        SCOPED_TRACE(c.amount);
        PopupWorld w(Unlocked());
        // The popup is opened directly, without a level, as its amount depends on the booster
        // alone.
        DialogCanvas::Instance->ShowPopupNewBooster(c.booster);
        w.SettlePopups();
        w.world.Step();
        ASSERT_NE(w.Top<PopupNewBooster>(), nullptr);
        EXPECT_EQ(w.Top<PopupNewBooster>()->buttonPopupNewBooster.txtNum->text, c.amount);
    }
}

}  // namespace
}  // namespace game
