/*
 * Drives the three booster buttons of the level display, Frozen Time, Hint and Compass, in a
 * LevelWorld and checks when a press spends stock, opens the quick-buy popup or is ignored. The
 * tests bring the room into a state, set the stock through GameData and invoke the button's
 * onClick, then advance time and compare the button with the room. Countdowns, shaking, opacity,
 * count labels and purchase events are covered as well. Setting the stock does not redraw a label
 * by itself, so a test that reads one must first trigger a refresh.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/data/GameData.h"
#include "core/statics/Static.h"
#include "foundation/host/HEvent.h"
#include "tests/core/level/LevelWorld.h"
#include "ui/popups/DialogCanvas.h"

namespace game {
namespace {

using testing::LevelWorld;
using testing::LevelOptions;

// Frame length for the long waits. The checks on timed events leave at least this much room on
// either side, because an event can only be noticed on a frame.
constexpr double kStep = 0.1;

// Every booster unlocked in an earlier level, so none is being unlocked now.
LevelOptions Unlocked() {
    return {.prefs = {{"UnlockMoveTarget", 1}, {"UnlockFreezeTime", 1}, {"UnlockCompass", 1}}};
}

// Rounds instead of truncating, as the differences of decimal times are not exact: 1.2 - 0.8 is
// slightly below 0.4, which would give 3 frames instead of 4.
void Advance(LevelWorld& w, double seconds) { w.world.StepFrames(static_cast<int>(std::lround(seconds / kStep)), kStep); }

int32_t Stock(CurrencyType type) { return GameData::GetCurrencyCount(type); }

// Whether the icon's scale moves over the next frames.
bool Wobbles(LevelWorld& w, const BoosterButton& button) {
    // Each frame is compared with the one before, not with the first, so a movement that returns
    // to its starting scale is still seen. The call itself advances the world by ten frames.
    bool moved = false;
    engine::Vector3 last = button.imageIcon->transform()->localScale();
    for (int i = 0; i < 10; ++i) {
        w.world.Step();
        const engine::Vector3 scale = button.imageIcon->transform()->localScale();
        moved = moved || std::abs(scale.x - last.x) > 1e-5f || std::abs(scale.y - last.y) > 1e-5f;
        last = scale;
    }
    return moved;
}

TEST(FrozenTime, PassesItsThresholdsAt1_23_29point3And30SecondsOfFrozenPlay) {
    LevelWorld w(Unlocked());
    w.StartLevel(5);
    GameData::SetCurrency(CurrencyType::BoosterFrozenTime, 2, "test");
    w.Play();
    BoosterFreezeTimeButton& frozen = w.ui().boosterFreezeTime;
    // Taken before the press, to show later that the level clock stood still for the whole freeze.
    const float clock = w.room().gameState().levelTime;
    frozen.btn->onClick.Invoke();
    EXPECT_TRUE(frozen.isBoosterRunning);
    EXPECT_EQ(w.state(), GameState::FreezeTime);
    EXPECT_EQ(Stock(CurrencyType::BoosterFrozenTime), 1);
    EXPECT_TRUE(frozen.imgFillRefresh->gameObject()->activeSelf());
    EXPECT_TRUE(frozen.skeFrozenTime->gameObject()->activeSelf());
    EXPECT_EQ(w.FrostAnimation(), "0-start");

    struct Mark {
        double at;
        std::string animation;
        bool loop;
    };
    // The times count from the press and lie on both sides of each change: 0.8 and 1.2 around 1,
    // 22.8 and 23.2 around 23, 29.1 and 29.5 around 29.3.
    const std::vector<Mark> marks{{0.8, "0-start", false},          {1.2, "1-loop", true},
                                  {22.8, "1-loop", true},           {23.2, "3-loop-10s-left", false},
                                  {29.1, "3-loop-10s-left", false}, {29.5, "4-end", false}};
    double now = 0;
    for (const Mark& mark : marks) {
        // Marks are absolute while Advance is relative, so only the gap since the last mark is
        // stepped. The marks must stay in rising order.
        Advance(w, mark.at - now);
        now = mark.at;
        SCOPED_TRACE(mark.at);
        EXPECT_EQ(w.FrostAnimation(), mark.animation);
        EXPECT_EQ(w.FrostLoops(), mark.loop);
        EXPECT_EQ(w.state(), GameState::FreezeTime);
    }
    // After 29.5 of 30 seconds about 0.017 of the overlay is left.
    EXPECT_NEAR(frozen.imgFillRefresh->fillAmount(), 1 - 29.5 / 30, 0.01);
    // This reaches 29.9 seconds, still frozen, and the next advance reaches 30.3, past the end.
    Advance(w, 0.4);
    EXPECT_EQ(w.state(), GameState::FreezeTime);
    EXPECT_EQ(w.room().gameState().levelTime, clock);
    Advance(w, 0.4);
    EXPECT_EQ(w.state(), GameState::Playing);
    EXPECT_FALSE(frozen.isBoosterRunning);
    EXPECT_FALSE(frozen.imgFillRefresh->gameObject()->activeSelf());
    w.world.Step();
    // One more step shows that the level clock runs again once play resumes.
    EXPECT_LT(w.room().gameState().levelTime, clock);
}

TEST(FrozenTime, APauseExtendsItByThePause) {
    LevelWorld w(Unlocked());
    w.StartLevel(5);
    GameData::SetCurrency(CurrencyType::BoosterFrozenTime, 1, "test");
    w.Play();
    w.ui().boosterFreezeTime.btn->onClick.Invoke();
    Advance(w, 10);
    w.room().CallPause();
    Advance(w, 20);
    // Thirty seconds have passed since the press, but only ten of them in play, so the countdown
    // is neither over nor in its last stage.
    EXPECT_TRUE(w.ui().boosterFreezeTime.isBoosterRunning);
    EXPECT_EQ(w.FrostAnimation(), "1-loop");
    w.room().CallUnPause();
    // Unpausing returns to the state before the pause, which is FreezeTime and not Playing.
    EXPECT_EQ(w.state(), GameState::FreezeTime);
    // Frozen play now adds up to 10 + 19.8 = 29.8 seconds, and the step after it to 30.2. The 20
    // seconds of pause count for nothing.
    Advance(w, 19.8);
    EXPECT_EQ(w.state(), GameState::FreezeTime);
    Advance(w, 0.4);
    EXPECT_EQ(w.state(), GameState::Playing);
}

TEST(FrozenTime, ACountdownStillRunningAtTheEndStandsStill) {
    LevelWorld w(Unlocked());
    w.StartLevel(5);
    GameData::SetCurrency(CurrencyType::BoosterFrozenTime, 1, "test");
    w.Play();
    w.ui().boosterFreezeTime.btn->onClick.Invoke();
    Advance(w, 5);
    w.room().CallGameWin();
    // Much longer than the 25 seconds that were left. If the countdown went on after the win, it
    // would finish here and could pull the room out of End.
    Advance(w, 40);
    EXPECT_TRUE(w.ui().boosterFreezeTime.isBoosterRunning);
    EXPECT_EQ(w.state(), GameState::End);
}

TEST(FrozenTime, PressRulesByStateAndStock) {
    struct Case {
        const char* name;
        void (*reach)(LevelWorld&);
        int32_t stock;
        bool quickBuy;
        bool starts;
    };
    // Without stock a press offers the quick buy in each state listed here, even before play and
    // during a pause. With stock it starts the booster in Playing and does nothing in the other
    // states. The last case freezes the room directly, so the button's own countdown is not
    // running and the refusal comes from the room's state.
    const std::vector<Case> cases{
        {"ReadyPlay with stock", [](LevelWorld& w) { w.Ready(); }, 1, false, false},
        {"ReadyPlay without stock", [](LevelWorld& w) { w.Ready(); }, 0, true, false},
        {"Pause without stock", [](LevelWorld& w) { w.Play(), w.room().CallPause(); }, 0, true, false},
        {"Playing without stock", [](LevelWorld& w) { w.Play(); }, 0, true, false},
        {"Playing with stock", [](LevelWorld& w) { w.Play(); }, 1, false, true},
        {"FreezeTime with stock", [](LevelWorld& w) { w.Play(), w.room().CallBooster(CurrencyType::BoosterFrozenTime); },
         2, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelWorld w(Unlocked());
        w.StartLevel(5);
        c.reach(w);
        // Set after the state is reached, so the press meets exactly the stock of the case.
        GameData::SetCurrency(CurrencyType::BoosterFrozenTime, c.stock, "test");
        w.ui().boosterFreezeTime.btn->onClick.Invoke();
        w.SettlePopups();
        EXPECT_EQ(w.Opened("PopupMoreBooster"), c.quickBuy ? 1 : 0);
        EXPECT_EQ(w.ui().boosterFreezeTime.isBoosterRunning, c.starts);
    }
}

TEST(FrozenTime, PressesAreIgnoredWhileItsCountdownRuns) {
    LevelWorld w(Unlocked());
    w.StartLevel(5);
    GameData::SetCurrency(CurrencyType::BoosterFrozenTime, 1, "test");
    w.Play();
    w.ui().boosterFreezeTime.btn->onClick.Invoke();
    // With the stock at 0, a press would normally open the quick buy. The second press therefore
    // shows that the running countdown is checked before the stock.
    ASSERT_EQ(Stock(CurrencyType::BoosterFrozenTime), 0);
    w.ui().boosterFreezeTime.btn->onClick.Invoke();
    w.SettlePopups();
    EXPECT_EQ(w.Opened("PopupMoreBooster"), 0);
}

TEST(HintButton, EveryAllowedPressUsesOneAndNoneWithoutObjectsLeft) {
    LevelWorld w(Unlocked());
    w.StartLevel(5);
    GameData::SetCurrency(CurrencyType::BoosterHint, 3, "test");
    w.Ready();
    w.ui().boosterMoveTarget.btn->onClick.Invoke();  // not usable before play
    EXPECT_EQ(Stock(CurrencyType::BoosterHint), 3);
    // The touch takes the room from ReadyPlay into play, after which both presses count: 3 becomes
    // 1.
    w.Touch();
    w.ui().boosterMoveTarget.btn->onClick.Invoke();
    w.ui().boosterMoveTarget.btn->onClick.Invoke();
    EXPECT_EQ(Stock(CurrencyType::BoosterHint), 1);
    w.room().CallBooster(CurrencyType::BoosterFrozenTime);
    w.ui().boosterMoveTarget.btn->onClick.Invoke();  // usable in FreezeTime too
    EXPECT_EQ(Stock(CurrencyType::BoosterHint), 0);
    GameData::SetCurrency(CurrencyType::BoosterHint, 3, "test");
    // With nothing left to point at, a press must cost nothing, so the stock stays at 3.
    w.room().itemsLeft = {{ItemSize::Small, 0}, {ItemSize::Medium, 0}, {ItemSize::Big, 0}};
    w.ui().boosterMoveTarget.btn->onClick.Invoke();
    EXPECT_EQ(Stock(CurrencyType::BoosterHint), 3);
    w.SettlePopups();
    EXPECT_EQ(w.Opened("PopupMoreBooster"), 0);
}

TEST(CompassButton, ArmsOnceAndCountsFifteenSecondsOfPlayOnceTheRoomStartsIt) {
    LevelWorld w(Unlocked());
    w.StartLevel(5);
    GameData::SetCurrency(CurrencyType::BoosterCompass, 3, "test");
    w.Play();
    BoosterCompassButton& compass = w.ui().boosterCompass;
    compass.btn->onClick.Invoke();
    compass.btn->onClick.Invoke();  // armed, not started: the room ignores a second arming
    // Arming already pays for the booster, while its time starts only when the room calls
    // StartBoosterCompass.
    EXPECT_EQ(Stock(CurrencyType::BoosterCompass), 2);
    EXPECT_EQ(compass.txtBoosterTotal->text, "2");
    EXPECT_FALSE(compass.isBoosterRunning);

    w.room().StartBoosterCompass();
    EXPECT_TRUE(compass.isBoosterRunning);
    EXPECT_TRUE(compass.imgFillRefresh->gameObject()->activeSelf());
    Advance(w, 5);
    w.room().CallPause();
    Advance(w, 10);  // not counted
    w.room().CallUnPause();
    compass.btn->onClick.Invoke();  // ignored while it runs
    EXPECT_EQ(Stock(CurrencyType::BoosterCompass), 2);
    // Counted play is now 5 + 9.8 = 14.8 of 15 seconds, so the overlay holds 0.2 / 15, about
    // 0.013. The next advance passes 15.
    Advance(w, 9.8);
    EXPECT_TRUE(compass.isBoosterRunning);
    EXPECT_NEAR(compass.imgFillRefresh->fillAmount(), 0.013, 0.01);
    Advance(w, 0.4);
    EXPECT_FALSE(compass.isBoosterRunning);
    EXPECT_FALSE(compass.imgFillRefresh->gameObject()->activeSelf());
    // The room's compass has ended, so the next press pays again.
    compass.btn->onClick.Invoke();
    EXPECT_EQ(Stock(CurrencyType::BoosterCompass), 1);
}

TEST(CompassButton, TheRoomEndingItEarlyEmptiesTheOverlay) {
    LevelWorld w(Unlocked());
    w.StartLevel(5);
    GameData::SetCurrency(CurrencyType::BoosterCompass, 1, "test");
    w.Play();
    BoosterCompassButton& compass = w.ui().boosterCompass;
    compass.btn->onClick.Invoke();
    w.room().StartBoosterCompass();
    Advance(w, 3);
    w.room().CallEndBoosterCompass();
    EXPECT_FALSE(compass.isBoosterRunning);
    // The overlay is emptied at once, although 12 of the 15 seconds were unused.
    EXPECT_EQ(compass.imgFillRefresh->fillAmount(), 0);
    EXPECT_FALSE(compass.imgFillRefresh->gameObject()->activeSelf());
    // Runs past the time at which the countdown would have ended, so a leftover of it would show
    // as a changed flag or a logged error.
    Advance(w, 15);
    EXPECT_FALSE(compass.isBoosterRunning);
    EXPECT_EQ(w.log.CountLevel(engine::LogLevel::Error), 0u);
}

TEST(BoosterShake, FrozenTimeShakesWithLittleTimeLeftAStockAndNoRecentUse) {
    LevelWorld w(Unlocked());
    w.StartLevel(5);
    GameData::SetCurrency(CurrencyType::BoosterFrozenTime, 1, "test");
    w.Play();
    w.room().CallPause();  // the clock stands, so the test sets it
    BoosterFreezeTimeButton& frozen = w.ui().boosterFreezeTime;
    w.room().gameState().levelTime = 50.5f;
    // Eleven seconds without a use is enough to allow a shake, so here it is the clock at 50.5
    // that prevents it. At 50 the same button shakes, which puts the limit at 50 inclusive.
    Advance(w, 11);
    EXPECT_FALSE(frozen.isShaking);
    w.room().gameState().levelTime = 50;
    // Slightly over a second, which gives the button time to notice a changed condition. The other
    // shake checks use the same wait.
    Advance(w, 1.1);
    EXPECT_TRUE(frozen.isShaking);
    EXPECT_TRUE(Wobbles(w, frozen));
    GameData::SetCurrency(CurrencyType::BoosterFrozenTime, 0, "test");
    Advance(w, 1.1);
    EXPECT_FALSE(frozen.isShaking);
    EXPECT_FALSE(Wobbles(w, frozen));
}

TEST(BoosterShake, HintAndCompassShakeWhenOnlySmallerObjectsAreLeftAfterAWhile) {
    LevelWorld w(Unlocked());
    w.StartLevel(5);
    GameData::SetCurrency(CurrencyType::BoosterHint, 1, "test");
    GameData::SetCurrency(CurrencyType::BoosterCompass, 1, "test");
    w.Ready();
    // One medium object and no big one meets the condition. The room's fields are written
    // directly, so no object has to be placed.
    w.room().itemsLeft = {{ItemSize::Small, 0}, {ItemSize::Medium, 1}, {ItemSize::Big, 0}};
    w.room().lastItemTime = 0;
    Advance(w, 11.1);
    BoosterCompassButton& compass = w.ui().boosterCompass;
    EXPECT_TRUE(w.ui().boosterMoveTarget.isShaking);
    EXPECT_TRUE(compass.isShaking);

    // A press in ReadyPlay uses nothing but stops the shake; no new one starts while the
    // condition still holds.
    compass.btn->onClick.Invoke();
    EXPECT_EQ(Stock(CurrencyType::BoosterCompass), 1);
    // isShaking follows the condition and not the motion: it stays true here although the icon
    // comes to rest.
    EXPECT_TRUE(compass.isShaking);
    // Leaves time for a movement already under way to finish before the icon is watched.
    Advance(w, 2.1);
    EXPECT_FALSE(Wobbles(w, compass));

    // A big object breaks the condition and clears the flag. Only then can taking it away again
    // start a new shake.
    w.room().itemsLeft[ItemSize::Big] = 1;
    Advance(w, 1.1);
    EXPECT_FALSE(compass.isShaking);
    w.room().itemsLeft[ItemSize::Big] = 0;
    Advance(w, 1.1);
    EXPECT_TRUE(compass.isShaking);
    EXPECT_TRUE(Wobbles(w, compass));

    // A recent placement stops it.
    w.room().lastItemTime = engine::Time::time();
    Advance(w, 1.1);
    EXPECT_FALSE(w.ui().boosterMoveTarget.isShaking);
}

TEST(BoosterLook, OpacityFollowsTheMembersRule) {
    struct Case {
        const char* name;
        void (*reach)(LevelWorld&);
        int32_t stock;
        float frozen;
        float hint;
    };
    // Dimming marks a button whose press would do nothing. ReadyPlay with stock is dim, but
    // without stock it is full, because the press then leads to the quick buy. In FreezeTime
    // Frozen Time is dim while Hint, still usable there, is not.
    const std::vector<Case> cases{
        {"Playing with stock", [](LevelWorld& w) { w.Play(); }, 1, 1, 1},
        {"ReadyPlay with stock", [](LevelWorld& w) { w.Ready(); }, 1, 0.7f, 0.7f},
        {"ReadyPlay without stock", [](LevelWorld& w) { w.Ready(); }, 0, 1, 1},
        {"FreezeTime with stock", [](LevelWorld& w) { w.Play(), w.room().CallBooster(CurrencyType::BoosterFrozenTime); },
         1, 0.7f, 1},
        {"Playing without objects left",
         [](LevelWorld& w) {
             w.Play();
             w.room().itemsLeft = {{ItemSize::Small, 0}, {ItemSize::Medium, 0}, {ItemSize::Big, 0}};
         },
         1, 1, 0.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelWorld w(Unlocked());
        w.StartLevel(5);
        c.reach(w);
        GameData::SetCurrency(CurrencyType::BoosterFrozenTime, c.stock, "test");
        GameData::SetCurrency(CurrencyType::BoosterHint, c.stock, "test");
        // The opacity is worked out by RefreshUI, so both buttons are refreshed by hand after the
        // state and stock are set.
        w.ui().boosterFreezeTime.RefreshUI();
        w.ui().boosterMoveTarget.RefreshUI();
        EXPECT_FLOAT_EQ(w.ui().boosterFreezeTime.cvg->alpha, c.frozen);
        EXPECT_FLOAT_EQ(w.ui().boosterMoveTarget.cvg->alpha, c.hint);
        // The border sprites are indexed by stock: 0 for none, 1 for some.
        EXPECT_EQ(w.ui().boosterFreezeTime.gobBoosterExits->GetComponent<engine::Image>()->sprite,
                  w.ui().boosterFreezeTime.sprBorderBooster[c.stock > 0 ? 1 : 0]);
    }
}

TEST(BoosterLook, APauseKeepsTheOpacity) {
    LevelWorld w(Unlocked());
    w.StartLevel(5);
    GameData::SetCurrency(CurrencyType::BoosterFrozenTime, 1, "test");
    w.Play();
    w.ui().boosterFreezeTime.RefreshUI();
    w.room().CallPause();
    // Refreshing while paused must not dim the button, even though a press would not start the
    // booster then.
    w.ui().boosterFreezeTime.RefreshUI();
    EXPECT_FLOAT_EQ(w.ui().boosterFreezeTime.cvg->alpha, 1);
}

TEST(BoosterLook, TheCountShowsTheStockOrAPlus) {
    LevelWorld w(Unlocked());
    w.StartLevel(5);
    BoosterButton& hint = w.ui().boosterMoveTarget;
    const GameStatic& tuning = *Static::gameStatic;
    GameData::SetCurrency(CurrencyType::BoosterHint, 12, "test");
    hint.RefreshBoosterNum();
    EXPECT_EQ(hint.txtBoosterTotal->text, "12");
    EXPECT_EQ(hint.txtBoosterTotal->fontSize, 45);
    // The four colours form two pairs of text and outline: 0 and 1 with stock, 2 and 3 for the
    // plus sign.
    EXPECT_EQ(hint.txtBoosterTotal->color, tuning.colorTextBoosterExits[0]);
    EXPECT_EQ(hint.outlineBoosterTotal->effectColor, tuning.colorTextBoosterExits[1]);
    GameData::SetCurrency(CurrencyType::BoosterHint, 0, "test");
    hint.RefreshBoosterNum();
    EXPECT_EQ(hint.txtBoosterTotal->text, "+");
    EXPECT_EQ(hint.txtBoosterTotal->fontSize, 65);
    EXPECT_EQ(hint.txtBoosterTotal->color, tuning.colorTextBoosterExits[2]);
    EXPECT_EQ(hint.outlineBoosterTotal->effectColor, tuning.colorTextBoosterExits[3]);
}

TEST(BoosterLook, APurchaseRefreshesEveryButtonStillListening) {
    LevelWorld w(Unlocked());
    w.StartLevel(5);
    w.Ready();
    // Sends the purchase event itself, without a real purchase. The stock is set beforehand, so a
    // label can change only if its button reacts to the event.
    const auto publishPurchase = [] { HEvent::Invoke(ToString(KeyAction::Evt_BuyIAP), {std::any(ShopID::chillpack)}); };
    for (const CurrencyType type : {CurrencyType::BoosterHint, CurrencyType::BoosterFrozenTime, CurrencyType::BoosterCompass})
        GameData::SetCurrency(type, 4, "test");
    publishPurchase();
    EXPECT_EQ(w.ui().boosterMoveTarget.txtBoosterTotal->text, "4");
    EXPECT_EQ(w.ui().boosterFreezeTime.txtBoosterTotal->text, "4");
    EXPECT_EQ(w.ui().boosterCompass.txtBoosterTotal->text, "4");

    // After the display is hidden the Hint button still follows the event. The other two keep
    // showing 4 although the stock is 6.
    CanvasLevel::HidenUI();
    for (const CurrencyType type : {CurrencyType::BoosterHint, CurrencyType::BoosterFrozenTime, CurrencyType::BoosterCompass})
        GameData::SetCurrency(type, 6, "test");
    publishPurchase();
    EXPECT_EQ(w.ui().boosterMoveTarget.txtBoosterTotal->text, "6");
    EXPECT_EQ(w.ui().boosterFreezeTime.txtBoosterTotal->text, "4");
    EXPECT_EQ(w.ui().boosterCompass.txtBoosterTotal->text, "4");
}

TEST(BoosterQuickBuy, TheCloseCallbackClosesThePopupAndCompassAlsoRefreshesItsCount) {
    for (const bool compassMember : {false, true}) {
        SCOPED_TRACE(compassMember ? "Compass" : "Frozen Time");
        LevelWorld w(Unlocked());
        w.StartLevel(5);
        const CurrencyType type = compassMember ? CurrencyType::BoosterCompass : CurrencyType::BoosterFrozenTime;
        // The two buttons have different types, so one branch is cast to the base class to let the
        // conditional yield a BoosterButton reference.
        BoosterButton& button = compassMember ? static_cast<BoosterButton&>(w.ui().boosterCompass) : w.ui().boosterFreezeTime;
        GameData::SetCurrency(type, 0, "test");
        w.Play();
        button.btn->onClick.Invoke();
        w.SettlePopups();
        ASSERT_EQ(w.Opened("PopupMoreBooster"), 1);
        // The popup receives the currency first and the close callback second. any_cast needs the
        // exact stored type and throws on any other, so changing either argument's type breaks
        // this test.
        EXPECT_EQ(std::any_cast<CurrencyType>(w.popups.at(0).args.at(0)), type);
        // The stock changes behind the label's back, so the callback alone decides what it shows:
        // Compass redraws and reads 2, Frozen Time keeps the plus sign.
        GameData::SetCurrency(type, 2, "test");
        std::any_cast<engine::Action<>>(w.popups.at(0).args.at(1))();
        EXPECT_EQ(button.txtBoosterTotal->text, compassMember ? "2" : "+");
        // Closing takes time, so the popups must settle before the dialog canvas can be expected
        // to be clear.
        w.SettlePopups();
        EXPECT_TRUE(DialogCanvas::Instance->isDialogClear());
    }
}

}  // namespace
}  // namespace game
