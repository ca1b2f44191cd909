/*
 * Takes a level world through booster unlock levels and checks the stages of an unlock: the claim
 * made as the level starts, the popup opened shortly after play becomes ready, and the lock lifted
 * once the fly-in ends. Stored flags decide what unlocks. A level at or above a booster's unlock
 * level claims it while its flag is unset, so presetting "UnlockMoveTarget" keeps Hint out of the
 * way and leaves level 3 with a single popup.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/GameData.h"
#include "engine/input/InputDriver.h"
#include "engine/storage/Prefs.h"
#include "tests/core/level/LevelWorld.h"

namespace game {
namespace {

using testing::LevelWorld;

int32_t Stock(CurrencyType type) { return GameData::GetCurrencyCount(type); }

// One row per booster. The lambdas capture nothing and so convert to a plain function pointer; the
// button is looked up in the world passed in, which lets every loop pass use its own LevelWorld.
struct Member {
    const char* name;
    int32_t unlockLevel;
    CurrencyType type;
    const char* flag;
    int32_t firstStock;
    BoosterButton& (*button)(LevelWorld&);
};

const std::vector<Member> kMembers{
    {"Hint", 2, CurrencyType::BoosterHint, "UnlockMoveTarget", 2,
     [](LevelWorld& w) -> BoosterButton& { return w.ui().boosterMoveTarget; }},
    {"Frozen Time", 3, CurrencyType::BoosterFrozenTime, "UnlockFreezeTime", 1,
     [](LevelWorld& w) -> BoosterButton& { return w.ui().boosterFreezeTime; }},
    {"Compass", 4, CurrencyType::BoosterCompass, "UnlockCompass", 1,
     [](LevelWorld& w) -> BoosterButton& { return w.ui().boosterCompass; }},
};

TEST(BoosterUnlock, TheFirstEntryToTheUnlockLevelReplacesTheStockAndWritesTheFlag) {
    for (const Member& m : kMembers) {
        SCOPED_TRACE(m.name);
        LevelWorld w;
        w.StartLevel(m.unlockLevel - 1);
        GameData::SetCurrency(m.type, 7, "test");  // a stock held before the unlock
        EXPECT_FALSE(engine::Prefs::HasKey(m.flag));
        EXPECT_FALSE(m.button(w).isUnlock());

        // The claim sets the stock and does not add to it: for Hint the 7 held before becomes 2,
        // not 9.
        w.StartLevel(m.unlockLevel);
        BoosterButton& button = m.button(w);
        EXPECT_TRUE(button.isSessionUnlock);
        EXPECT_EQ(Stock(m.type), m.firstStock);
        EXPECT_EQ(engine::Prefs::GetInt(m.flag), 1);
        // Being unlocked: the lock shows until the claim has flown in.
        EXPECT_TRUE(button.gobBoosterLock->activeSelf());
        EXPECT_FALSE(button.imageIcon->gameObject()->activeSelf());

        // 5 differs from every firstStock in the table, so a second claim would show as 2 or 1.
        GameData::SetCurrency(m.type, 5, "test");
        w.StartLevel(m.unlockLevel);
        EXPECT_FALSE(m.button(w).isSessionUnlock);
        EXPECT_EQ(Stock(m.type), 5);
        EXPECT_TRUE(m.button(w).isUnlock());
    }
}

TEST(BoosterUnlock, ThePopupOpensATenthOfASecondAfterReadyPlay) {
    LevelWorld w({.prefs = {{"UnlockMoveTarget", 1}}});
    w.StartLevel(3);
    // Two seconds without a popup show that the delay counts from Ready and not from the level
    // start.
    w.world.StepSeconds(2);
    EXPECT_EQ(w.Opened("PopupNewBooster"), 0);
    w.Ready();
    w.world.StepSeconds(0.08);
    EXPECT_EQ(w.Opened("PopupNewBooster"), 0);
    EXPECT_FALSE(DialogCanvas::Instance->isBlockBack);
    // 0.08 s was still short of the tenth of a second; this brings the total to 0.18 s.
    w.world.StepSeconds(0.1);
    w.SettlePopups();
    ASSERT_EQ(w.Opened("PopupNewBooster"), 1);
    EXPECT_EQ(std::any_cast<CurrencyType>(w.popups.at(0).args.at(0)), CurrencyType::BoosterFrozenTime);
    EXPECT_EQ(w.log.Count("IEAsyncWaitFirstUnlock"), 1u);
}

TEST(BoosterUnlock, ThePopupStillOpensWhenReadyPlayLastsASingleFrame) {
    LevelWorld w({.prefs = {{"UnlockMoveTarget", 1}}});
    w.StartLevel(3);
    // The finger is already down as the intro ends, so the next frame's update starts play
    // before any routine of that frame looks at the state.
    engine::InputDriver::Current().Press({5, 5});
    w.Ready();
    w.world.Step();
    ASSERT_EQ(w.state(), GameState::Playing);
    engine::InputDriver::Current().Release();
    w.world.StepSeconds(0.3);
    w.SettlePopups();
    EXPECT_EQ(w.Opened("PopupNewBooster"), 1);
}

TEST(BoosterUnlock, EveryBoosterUnlockingInTheSameLevelOpensItsOwnPopup) {
    LevelWorld w;
    w.StartLevel(4);  // Hint, Frozen Time and Compass all reach their level at once
    w.Ready();
    w.world.StepSeconds(0.3);
    w.SettlePopups();
    EXPECT_EQ(w.Opened("PopupNewBooster"), 3);
}

TEST(BoosterUnlock, TheLockHoldsUntilTheFlyInEnds) {
    LevelWorld w;
    w.StartLevel(3);
    w.Play();
    BoosterFreezeTimeButton& frozen = w.ui().boosterFreezeTime;
    // A click on a locked button neither runs the booster nor spends the unit just claimed.
    frozen.btn->onClick.Invoke();
    EXPECT_FALSE(frozen.isBoosterRunning);
    EXPECT_EQ(Stock(CurrencyType::BoosterFrozenTime), 1);

    w.display().BoosterFly(CurrencyType::BoosterFrozenTime, {1, 1});
    EXPECT_TRUE(frozen.gobBoosterFly->activeSelf());
    // The fly-in ends between 1.0 and 1.5 seconds, and the lock, the icon and the flying object
    // all switch by then.
    w.world.StepSeconds(1.0);
    EXPECT_FALSE(frozen.VFXUnlock);
    w.world.StepSeconds(0.5);
    EXPECT_TRUE(frozen.VFXUnlock);
    EXPECT_FALSE(frozen.gobBoosterFly->activeSelf());
    EXPECT_FALSE(frozen.gobBoosterLock->activeSelf());
    EXPECT_TRUE(frozen.imageIcon->gameObject()->activeSelf());

    frozen.btn->onClick.Invoke();
    EXPECT_TRUE(frozen.isBoosterRunning);
    EXPECT_EQ(Stock(CurrencyType::BoosterFrozenTime), 0);
}

TEST(BoosterUnlock, HidingTheDisplayBeforeReadyPlayDropsTheWait) {
    LevelWorld w;
    w.StartLevel(3);
    CanvasLevel::HidenUI();
    w.Ready();
    // Five times the normal delay, so a wait that had survived the hiding would have opened its
    // popup.
    w.world.StepSeconds(0.5);
    EXPECT_EQ(w.Opened("PopupNewBooster"), 0);
}

}  // namespace
}  // namespace game
