/*
 * Checks DialogCanvas, the host that keeps open popups on a stack with one shared dimmer behind
 * the top one. An opener blocks the back key, brings the dimmer forward, loads the template and
 * pushes the popup; a close undoes this in stages and frees the key at the end. Most tests follow
 * three pieces of shared state through those stages: the stack, isBlockBack and the dimmer's place
 * and alpha. Setting the time scale to 0 separates the steps that run on unscaled time from those
 * that wait for the game clock.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/data/GameData.h"
#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "engine/routine/Waits.h"
#include "tests/ui/MenuWorld.h"
#include "ui/popups/DialogCanvas.h"

namespace game {
namespace {

using testing::MenuWorld;

// A higher index lies further in front, so the top popup is the parent's last child and its dimmer
// the one before it.
int SiblingIndex(const engine::Ref<PopupBase>& popup) { return popup->transform()->GetSiblingIndex(); }

TEST(PopupHost, AnOpenerBringsTheDimmerForwardThenShowsThePopupInFrontOfItOnScaledTime) {
    MenuWorld w;
    w.PanelTemplate("PopupRate");
    DialogCanvas& host = w.host();
    w.dimmer().SetAlpha(0);
    // At time scale 0 the popup still opens, and only the dimmer's fade-in waits for the clock.
    engine::Time::SetTimeScale(0);
    // The task is kept, not forgotten, so the test can ask on which step the opener is done.
    engine::Task<> shown = host.ShowPopupRate();
    EXPECT_TRUE(host.isBlockBack);
    EXPECT_TRUE(w.dimmer().gameObject()->activeSelf());
    const engine::Transform* parent = host.trDialogParent.get();
    EXPECT_EQ(w.dimmer().transform()->GetSiblingIndex(), parent->childCount() - 1);
    // Still clear: the opener has only raised the dimmer and blocked the key so far, and the popup
    // arrives with the next step.
    EXPECT_TRUE(host.isDialogClear());
    w.world.Step();
    ASSERT_EQ(host.stackDialogs.size(), 1u);
    EXPECT_EQ(SiblingIndex(host.stackDialogs.back()), parent->childCount() - 1);
    EXPECT_EQ(w.dimmer().transform()->GetSiblingIndex(), parent->childCount() - 2);
    // The popup is on the stack one step before the key is freed, so a back press in between
    // cannot close a half-opened popup.
    EXPECT_TRUE(host.isBlockBack);
    w.world.Step();
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(host.isBlockBack);
    w.world.StepSeconds(1);
    // A whole second has passed but no game time, so the fade has not moved. Once the scale is 1
    // again, 0.45 s is enough to bring it to 0.85.
    EXPECT_LT(w.dimmer().alpha(), 0.05f);
    engine::Time::SetTimeScale(1);
    w.world.StepSeconds(0.45);
    EXPECT_FLOAT_EQ(w.dimmer().alpha(), 0.85f);
}

TEST(PopupHost, TheThreeOpenersOfTheTopBarShowItWithTheCounts) {
    struct Case {
        const char* key;
        std::function<void(DialogCanvas&)> open;
        bool bar;
    };
    // The first three openers bring up the top bar; the other three stand for those that must
    // leave it hidden.
    const Case cases[] = {
        {"PopupTimeOut", [](DialogCanvas& h) { h.ShowPopupTimeOut(); }, true},
        {"PopupMoreBooster", [](DialogCanvas& h) { h.ShowPopupMoreBooster(CurrencyType::BoosterHint, nullptr); }, true},
        {"PopupShop", [](DialogCanvas& h) { h.ShowPopupShop().Forget(); }, true},
        {"PopupPause", [](DialogCanvas& h) { h.ShowPopupPause(3); }, false},
        {"PopupRate", [](DialogCanvas& h) { h.ShowPopupRate().Forget(); }, false},
        {"PopupOpenChest", [](DialogCanvas& h) { h.ShowDialogChest(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        MenuWorld w;
        w.PanelTemplate(c.key);
        // Both counts are set before opening, so the labels can only match if the bar reads them
        // when it is shown.
        GameData::SetCurrency(CurrencyType::Gold, 730, "test");
        GameData::SetCurrency(CurrencyType::Star, 41, "test");
        c.open(w.host());
        w.Settle();
        ASSERT_EQ(w.Opened(c.key), 1);
        w.world.StepSeconds(0.5);
        EXPECT_FLOAT_EQ(w.top->cvgroup->alpha, c.bar ? 1.0f : 0.0f);
        if (c.bar) {
            EXPECT_EQ(w.top->txtGold->text, "730");
            EXPECT_EQ(w.top->txtStar->text, "41");
        }
    }
}

TEST(PopupHost, TheWinAndNewBoosterOpenersTraceTheirSteps) {
    MenuWorld w;
    // Both openers start before either has settled, so their lines may mix in the log; each is
    // sorted out by its prefix.
    w.host().ShowPopupWin();
    w.host().ShowPopupNewBooster(CurrencyType::BoosterHint);
    w.Settle();
    std::vector<std::string> win;
    std::vector<std::string> booster;
    for (const engine::LogLine& line : w.log.Lines()) {
        // rfind with position 0 only matches at the start of the line.
        if (line.text.rfind("ShowPopupWin ", 0) == 0) win.push_back(line.text);
        if (line.text.rfind("ShowPopupNewBooster ", 0) == 0) {
            booster.push_back(line.text);
            EXPECT_EQ(line.level, engine::LogLevel::Error);
        }
    }
    // Comparing whole vectors also catches a step that is missing, repeated or out of order.
    EXPECT_EQ(win, (std::vector<std::string>{"ShowPopupWin 1", "ShowPopupWin 2", "ShowPopupWin 3", "ShowPopupWin 4",
                                             "ShowPopupWin 5"}));
    EXPECT_EQ(booster, (std::vector<std::string>{"ShowPopupNewBooster 1", "ShowPopupNewBooster 2"}));
}

// Closes run on unscaled and real time: at time scale 0 (a full-screen ad) they still end.
TEST(PopupHost, ClosingTheTopOfTwoKeepsTheDimmerAndMovesItBehindTheOtherAfter400RealMilliseconds) {
    MenuWorld w;
    w.PanelTemplate("PopupRate");
    w.PanelTemplate("PopupSetting");
    DialogCanvas& host = w.host();
    host.ShowPopupRate().Forget();
    w.Settle();
    host.ShowPopupSetting();
    w.Settle();
    w.world.StepSeconds(0.5);
    engine::Time::SetTimeScale(0);
    // Held as its own Ref so that the lower popup can still be followed while the stack changes.
    const engine::Ref<PopupBase> below = host.stackDialogs.front();
    engine::Task<> closed = host.CloseDialog();
    w.world.StepSeconds(0.25);
    // The close task ends when the panel is gone; the dimmer's move and the release of the key
    // come later, on their own.
    ASSERT_TRUE(closed.IsCompleted());
    ASSERT_EQ(host.stackDialogs.size(), 1u);
    EXPECT_TRUE(host.isBlockBack);
    EXPECT_FLOAT_EQ(w.dimmer().alpha(), 0.85f);
    EXPECT_GT(w.dimmer().transform()->GetSiblingIndex(), SiblingIndex(below)) << "still where the closed one stood";
    w.world.StepSeconds(0.3);
    // 0.55 s after the close the key is still held, and at 0.7 s it is free. The panel's fade of
    // up to 0.25 s plus the 400 ms ends between the two.
    EXPECT_TRUE(host.isBlockBack);
    w.world.StepSeconds(0.15);
    EXPECT_FALSE(host.isBlockBack);
    EXPECT_EQ(w.dimmer().transform()->GetSiblingIndex(), host.trDialogParent->childCount() - 2);
    EXPECT_EQ(SiblingIndex(below), host.trDialogParent->childCount() - 1);
    EXPECT_TRUE(w.dimmer().gameObject()->activeSelf());

    // The last one: the dimmer fades to clear and goes, and the back key is free again with it.
    host.CloseDialog().Forget();
    w.world.StepSeconds(0.25);
    EXPECT_TRUE(host.isBlockBack);
    w.world.StepSeconds(0.45);
    EXPECT_FALSE(host.isBlockBack);
    EXPECT_FALSE(w.dimmer().gameObject()->activeSelf());
    // The fade stops at 0.01, not at 0; the dimmer is out of sight because its object is switched
    // off.
    EXPECT_FLOAT_EQ(w.dimmer().alpha(), 0.01f);
}

TEST(PopupHost, EveryCloseHidesTheTopBarAlsoWhenThePopupLeftOnTopHadShownIt) {
    MenuWorld w;
    w.PanelTemplate("PopupTimeOut");
    w.PanelTemplate("PopupShop");
    w.host().ShowPopupTimeOut();
    w.Settle();
    w.host().ShowPopupShop().Forget();
    w.Settle();
    w.world.StepSeconds(0.5);
    ASSERT_FLOAT_EQ(w.top->cvgroup->alpha, 1.0f);
    // The time-out popup that comes back to the top had shown the bar itself, yet a close hides
    // the bar without looking at what is left.
    w.host().CloseDialog().Forget();
    w.Settle();
    w.world.StepSeconds(0.5);
    EXPECT_EQ(w.host().stackDialogs.size(), 1u);
    EXPECT_FLOAT_EQ(w.top->cvgroup->alpha, 0.0f);
}

TEST(PopupHost, CloseAllEmptiesTheStackAtOnceAndItsDimmerFadeWaitsForTheGameClock) {
    MenuWorld w;
    w.PanelTemplate("PopupRate");
    w.PanelTemplate("PopupShop");
    DialogCanvas& host = w.host();
    host.ShowPopupRate().Forget();
    host.ShowPopupShop().Forget();
    w.Settle();
    w.world.StepSeconds(0.5);
    engine::Time::SetTimeScale(0);
    host.CloseAllPopup();
    // Checked without a step: the stack is emptied inside the call, while the panels and the
    // dimmer are still on their way out.
    EXPECT_TRUE(host.isDialogClear());
    w.world.StepSeconds(1);
    EXPECT_EQ(engine::GameObject::Find("PopupRate"), nullptr) << "the panels leave on unscaled time";
    // Unlike the close of a single popup, this fade is held up by a time scale of 0 and only ends
    // once game time moves again.
    EXPECT_TRUE(w.dimmer().gameObject()->activeSelf());
    engine::Time::SetTimeScale(1);
    w.world.StepSeconds(0.45);
    EXPECT_FALSE(w.dimmer().gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(w.top->cvgroup->alpha, 0.0f);
    EXPECT_FALSE(host.isBlockBack);
}

// A template that does not give a popup: the host is left as it was, with one log line.
TEST(PopupHost, AFailedTemplateGivesTheDimmerBackAndFreesTheBackKey) {
    struct Case {
        const char* what;
        std::function<void()> spoil;
        const char* line;
    };
    // "missing" spoils nothing, because the world has no PopupSetting template to begin with. "no
    // popup" registers one whose root carries no popup component, so loading succeeds and the
    // check after it fails.
    const Case cases[] = {
        {"missing", [] {}, "could not be loaded"},
        {"no popup", [] { engine::AssetCatalog::Current().RegisterPrefab("PopupSetting", [] {
             return engine::GameObject::Create("NotAPopup"); }); },
         "no popup from the template PopupSetting"},
    };
    for (const Case& c : cases) {
        // Alone, the dimmer has to go away again; over an open popup it has to return to its place
        // behind that one.
        for (const bool oneOpen : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (oneOpen ? ", over a popup" : ", alone"));
            MenuWorld w;
            w.allowedErrors.push_back(c.line);
            w.PanelTemplate("PopupRate");
            DialogCanvas& host = w.host();
            if (oneOpen) {
                host.ShowPopupRate().Forget();
                w.Settle();
            }
            c.spoil();
            // Drops what the setup logged, so that the counts below cover the failed opener alone.
            w.log.Clear();
            host.ShowPopupSetting();
            w.Settle();
            w.world.StepSeconds(0.5);
            EXPECT_EQ(w.log.CountLevel(engine::LogLevel::Error), 1u);
            EXPECT_EQ(w.log.CountContaining(c.line), 1u);
            EXPECT_FALSE(host.isBlockBack);
            EXPECT_EQ(host.stackDialogs.size(), oneOpen ? 1u : 0u);
            EXPECT_EQ(w.dimmer().gameObject()->activeSelf(), oneOpen);
            if (oneOpen) {
                EXPECT_FLOAT_EQ(w.dimmer().alpha(), 0.85f);
                EXPECT_EQ(w.dimmer().transform()->GetSiblingIndex() + 1, SiblingIndex(host.stackDialogs.back()));
                // The back key must really close the remaining popup, which shows more than the
                // flag does.
                w.world.PressBack();
                w.Settle();
                EXPECT_TRUE(host.isDialogClear());
            } else {
                // Closing an empty stack gives a task that is already complete and must not block
                // the key, as nothing would come to free it.
                engine::Task<> close = host.CloseDialog();
                EXPECT_TRUE(close.IsCompleted());
                EXPECT_FALSE(host.isBlockBack);
            }
        }
    }
}

TEST(PopupHost, ThePanelStandsLowerWhileBannersMayShow) {
    for (const bool removed : {false, true}) {
        SCOPED_TRACE(removed);
        MenuWorld w;
        w.PanelTemplate("PopupRate");
        // The purchase comes before the opener, because the panel's place is settled as the popup
        // opens: y is 200 with ads and 0 without.
        if (removed) GameData::BuyRemoveAds();
        w.host().ShowPopupRate().Forget();
        w.Settle();
        const ForceAnchorByAds& anchor = w.host().stackDialogs.back()->forceAnchor;
        EXPECT_EQ(anchor.rectPanel->anchoredPosition(), removed ? engine::Vector2(0, 0) : engine::Vector2(0, 200));
        EXPECT_TRUE(anchor.cgDialog->interactable);
        EXPECT_TRUE(anchor.cgDialog->blocksRaycasts);
    }
}

TEST(PopupHost, ThePanelFadesInAndOutOnUnscaledTime) {
    MenuWorld w;
    w.PanelTemplate("PopupRate");
    engine::Time::SetTimeScale(0);
    w.host().ShowPopupRate().Forget();
    w.Settle();
    const engine::Ref<PopupBase> popup = w.host().stackDialogs.back();
    // This reference points into the popup, so it may be read only while the popup exists; the
    // last read comes before the final step.
    engine::CanvasGroup& group = *popup->forceAnchor.cgDialog;
    w.world.StepSeconds(0.2);
    EXPECT_GT(group.alpha, 0.2f);
    EXPECT_LT(group.alpha, 0.8f);
    w.world.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(group.alpha, 1.0f);
    w.host().CloseDialog().Forget();
    w.world.StepSeconds(0.1);
    EXPECT_TRUE(popup) << "still fading out";
    EXPECT_LT(group.alpha, 0.8f);
    w.world.StepSeconds(0.15);
    // The Ref turns false once the popup is destroyed, between 0.1 s and 0.25 s after the close
    // began.
    EXPECT_FALSE(popup);
}

// Popups that cannot leave: the host must not stay blocked for the rest of the run.
class FailingClose : public PopupBase {
public:
    engine::Task<> Close() override {
        // Yielding first makes the failure come a step later, when the host is already in the
        // middle of its close.
        co_await engine::Yield();
        throw std::runtime_error("no way out");
    }
};

TEST(PopupHost, APopupWhoseCloseFailsLeavesTheHostUsable) {
    MenuWorld w;
    w.allowedErrors.push_back("closing a popup failed: no way out");
    engine::AssetCatalog::Current().RegisterPrefab("PopupRate", [] {
        engine::GameObject* root = engine::GameObject::Create("Stuck");
        root->AddComponent<FailingClose>();
        return root;
    });
    w.host().ShowPopupRate().Forget();
    w.Settle();
    w.world.PressBack();
    w.Settle();
    EXPECT_FALSE(w.host().isBlockBack);
    // The popup is taken off the stack although its Close threw; left there, it would catch each
    // later back press and fail again.
    EXPECT_TRUE(w.host().isDialogClear());
    EXPECT_EQ(w.log.CountContaining("closing a popup failed: no way out"), 1u);
}

// The last popup's close is fading the dimmer out when the next opener takes the dimmer over.
TEST(PopupHost, AnOpenerThatTakesOverAClosingDimmerLeavesTheBackKeyWorking) {
    MenuWorld w;
    w.PanelTemplate("PopupRate");
    w.PanelTemplate("PopupSetting");
    DialogCanvas& host = w.host();
    host.ShowPopupRate().Forget();
    w.Settle();
    host.CloseDialog().Forget();
    // At 0.3 s the close still holds the key, since a last close frees it only when the dimmer has
    // faded out. The new opener cuts into that fade, so the key must be freed even though the fade
    // never ends as planned.
    w.world.StepSeconds(0.3);  // the panel is gone, the dimmer fades
    ASSERT_TRUE(host.isBlockBack);
    host.ShowPopupSetting();
    w.Settle();
    EXPECT_FALSE(host.isBlockBack);
    w.world.PressBack();
    w.Settle();
    EXPECT_TRUE(host.isDialogClear());
}

}  // namespace
}  // namespace game
