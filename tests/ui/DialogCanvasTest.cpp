/*
 * Drives the popup host frame by frame and checks its three linked pieces of state: the stack of
 * popups, the flag that blocks the back key, and the dimmer behind the top popup. An opener raises
 * the flag and the dimmer at once, a later frame pushes the popup, and the flag drops when the
 * popup's Show has finished. The tests then overlap openings and closings, since these run over
 * several frames and may end in another order than they began.
 */
#include "ui/popups/DialogCanvas.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/ui/RectTransform.h"
#include "tests/ui/PopupWorld.h"

namespace game {
namespace {

using testing::PopupWorld;

// Looks the image up through the host on each call, so a world with a live DialogCanvas must be in
// scope.
engine::Image& Dimmer() { return *DialogCanvas::Instance->imgBG; }

TEST(DialogCanvasHost, AnOpenerBlocksTheBackKeyUntilThePopupIsShown) {
    PopupWorld w;
    DialogCanvas& host = *DialogCanvas::Instance;
    engine::Task<> shown = host.ShowPopupRate();
    EXPECT_TRUE(host.isBlockBack);
    EXPECT_TRUE(Dimmer().gameObject()->activeSelf());
    EXPECT_TRUE(host.isDialogClear());  // the template is instantiated on a later frame
    // One frame is enough to make the popup and push it, but its Show is still running, so the
    // task stays open and the back key stays blocked.
    w.world.Step();
    ASSERT_EQ(host.stackDialogs.size(), 1u);
    EXPECT_FALSE(shown.IsCompleted());
    EXPECT_TRUE(host.isBlockBack);
    w.SettlePopups();
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_FALSE(host.isDialogClear());  // shown, not closed
    w.world.StepSeconds(0.5);
    EXPECT_FLOAT_EQ(Dimmer().alpha(), 0.85f);
    // The popup stands in front of the dimmer.
    const engine::Transform* parent = host.trDialogParent.get();
    EXPECT_EQ(parent->GetChild(parent->childCount() - 1), host.stackDialogs.back()->transform());
}

TEST(DialogCanvasHost, TheBackKeyClosesTheTopPopupButNotWhileOneOpens) {
    PopupWorld w;
    DialogCanvas& host = *DialogCanvas::Instance;
    host.ShowPopupRate().Forget();
    // The press falls while isBlockBack is set. It is dropped rather than kept for later: the
    // popup is still on the stack after the opening has settled.
    w.world.PressBack();  // pressed and released within the opening
    w.SettlePopups();
    EXPECT_EQ(host.stackDialogs.size(), 1u);
    w.world.PressBack();
    // The stack is already empty here, while the popup's object and the dimmer get another half
    // second to go away.
    EXPECT_TRUE(host.isDialogClear());
    w.world.StepSeconds(0.5);
    EXPECT_EQ(engine::GameObject::Find("PopupRate"), nullptr);
    EXPECT_FALSE(Dimmer().gameObject()->activeSelf());
    EXPECT_FALSE(host.isBlockBack);
}

TEST(DialogCanvasHost, ClosingTheTopOfTwoPutsTheDimmerBehindTheOther) {
    PopupWorld w;
    DialogCanvas& host = *DialogCanvas::Instance;
    host.ShowPopupRate().Forget();
    w.SettlePopups();
    host.ShowPopupRemoveAds(nullptr);
    w.SettlePopups();
    ASSERT_EQ(host.stackDialogs.size(), 2u);
    host.TaskCallCloseDialog().Forget();
    w.SettlePopups();
    // The sibling checks below hold only once the closed popup has left the parent; until then it
    // would still count among the children.
    w.world.Step();
    ASSERT_EQ(host.stackDialogs.size(), 1u);
    const engine::Transform* parent = host.trDialogParent.get();
    const int rate = host.stackDialogs.back()->transform()->GetSiblingIndex();
    // With n children the remaining popup must be at n - 1 and the dimmer at n - 2, directly
    // behind it.
    EXPECT_EQ(Dimmer().transform()->GetSiblingIndex(), rate - 1);
    EXPECT_EQ(rate, parent->childCount() - 1);
    EXPECT_TRUE(Dimmer().gameObject()->activeSelf());
}

TEST(DialogCanvasHost, CloseAllEmptiesTheStackAtOnceAndFadesTheDimmerOut) {
    PopupWorld w;
    DialogCanvas& host = *DialogCanvas::Instance;
    host.ShowPopupRate().Forget();
    w.SettlePopups();
    host.ShowPopupRemoveAds(nullptr);
    w.SettlePopups();
    host.CloseAllPopup();
    // Read before a frame has run, so the stack must be emptied inside the call and not at the end
    // of the closing animations.
    EXPECT_TRUE(host.isDialogClear());
    w.world.StepSeconds(0.5);
    EXPECT_EQ(engine::GameObject::Find("PopupRate"), nullptr);
    EXPECT_EQ(engine::GameObject::Find("PopupRemoveAds"), nullptr);
    EXPECT_FALSE(Dimmer().gameObject()->activeSelf());
}

TEST(DialogCanvasHost, ACloseAskedForWhileAPopupOpensIsIgnored) {
    PopupWorld w;
    DialogCanvas& host = *DialogCanvas::Instance;
    host.ShowPopupRate().Forget();
    w.world.Step();
    // After one frame the popup is on the stack but not yet shown. There is something to close, so
    // it is the running opening that makes the host refuse.
    host.TaskCallCloseDialog().Forget();
    w.SettlePopups();
    EXPECT_EQ(host.stackDialogs.size(), 1u);
}

TEST(DialogCanvasHost, ATemplateWithoutAPopupIsDroppedWithOneLine) {
    PopupWorld w;
    w.allowedErrors.push_back("DialogCanvas: no popup from the template");
    // Registering the key again replaces the world's template. The object made here carries no
    // popup component, so the host has nothing to push.
    engine::AssetCatalog::Current().RegisterPrefab("PopupRate", [] { return engine::GameObject::Create("NotAPopup"); });
    DialogCanvas& host = *DialogCanvas::Instance;
    engine::Task<> shown = host.ShowPopupRate();
    w.world.StepFrames(3);
    // The opener must still finish and lift the block, or code awaiting it would hang and the back
    // key would stay dead.
    EXPECT_TRUE(shown.IsCompleted());
    EXPECT_TRUE(host.isDialogClear());
    EXPECT_FALSE(host.isBlockBack);
    EXPECT_EQ(w.log.Count("DialogCanvas: no popup from the template PopupRate"), 1u);
    EXPECT_EQ(engine::GameObject::Find("NotAPopup"), nullptr);
}

TEST(DialogCanvasHost, APopupStillBeingMadeWhenAllAreClosedDoesNotComeBack) {
    PopupWorld w;
    DialogCanvas& host = *DialogCanvas::Instance;
    host.ShowPopupRate().Forget();
    // The stack is still empty at this point because the template is made on a later frame. The
    // pending opening has to notice the close by itself, even though another opening starts right
    // after it.
    host.CloseAllPopup();
    host.ShowPopupRemoveAds(nullptr);
    w.SettlePopups();
    w.world.Step();
    ASSERT_EQ(host.stackDialogs.size(), 1u);
    EXPECT_NE(dynamic_cast<PopupRemoveAds*>(host.stackDialogs.back().get()), nullptr);
    EXPECT_EQ(engine::GameObject::Find("PopupRate"), nullptr);
}

// A popup asked for while the top one is still closing: the close that ends first must not
// fade the dimmer out from under it.
TEST(DialogCanvasHost, APopupOpenedWhileTheLastOneClosesStaysDimmed) {
    PopupWorld w;
    DialogCanvas& host = *DialogCanvas::Instance;
    host.ShowPopupRate().Forget();
    w.SettlePopups();
    host.TaskCallCloseDialog().Forget();
    host.ShowPopupRate().Forget();
    w.SettlePopups();
    w.world.StepSeconds(0.5);
    ASSERT_EQ(host.stackDialogs.size(), 1u);
    EXPECT_TRUE(Dimmer().gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(Dimmer().alpha(), 0.85f);
}

// Popups that take several frames to leave and to come in, as animated ones do.
class SlowPopup : public PopupBase {
public:
    int showFrames = 0;
    int closeFrames = 0;
    // Waits before calling the base, so the task the host awaits lasts showFrames frames longer.
    // With 0 it behaves like the base alone.
    engine::Task<> Show(std::vector<std::any> args) override {
        for (int i = 0; i < showFrames; ++i) co_await engine::Yield();
        co_await PopupBase::Show(std::move(args));
    }
    // The base's closing work starts closeFrames frames late, which leaves room for another popup
    // to be pushed in between.
    engine::Task<> Close() override {
        for (int i = 0; i < closeFrames; ++i) co_await engine::Yield();
        co_await PopupBase::Close();
    }
};

TEST(DialogCanvasHost, AClosingPopupThatLeavesAfterTheNextOneIsPushedKeepsTheBackKeyBlockedUntilItIsShown) {
    PopupWorld w;
    engine::AssetCatalog& catalog = engine::AssetCatalog::Current();
    catalog.RegisterPrefab("PopupRate", [] {
        engine::GameObject* root = engine::GameObject::Create("SlowToClose");
        root->AddComponent<SlowPopup>()->closeFrames = 3;
        return root;
    });
    catalog.RegisterPrefab("PopupRemoveAds", [] {
        engine::GameObject* root = engine::GameObject::Create("SlowToShow");
        root->AddComponent<SlowPopup>()->showFrames = 10;
        return root;
    });
    DialogCanvas& host = *DialogCanvas::Instance;
    host.ShowPopupRate().Forget();
    w.SettlePopups();
    host.TaskCallCloseDialog().Forget();
    host.ShowPopupRemoveAds(nullptr);
    // Six frames outlast the 3-frame close but not the 10-frame show. The close therefore ends
    // inside the loop, and must not lift the block that now belongs to the popup still coming in.
    for (int frame = 0; frame < 6; ++frame) {
        SCOPED_TRACE(frame);
        w.world.Step();
        EXPECT_TRUE(host.isBlockBack);
    }
    ASSERT_EQ(host.stackDialogs.size(), 1u);
    EXPECT_EQ(host.stackDialogs.back()->gameObject()->name(), "SlowToShow");
    w.SettlePopups();
    EXPECT_FALSE(host.isBlockBack);
}

TEST(DialogCanvasHost, IsThePopupHostAndOpensTheWarningWithItsValues) {
    testing::LevelWorld w;
    engine::AssetCatalog::Current().RegisterPrefab("PopupWarning", [&w] {
        auto* root = engine::GameObject::Create<engine::RectTransform>("PopupWarning");
        auto* popup = root->AddComponent<testing::RecordedPopup>();
        popup->key = "PopupWarning";
        popup->log = &w.popups;
        return root;
    });
    PopupHost* host = PopupHost::Get();
    ASSERT_EQ(host, static_cast<PopupHost*>(DialogCanvas::Instance.get()));
    int oks = 0;
    host->ShowDialogWarning(PopupWarningType::OK, "No video yet", [&oks] { ++oks; }, nullptr);
    w.SettlePopups();
    ASSERT_EQ(w.Opened("PopupWarning"), 1);
    const std::vector<std::any>& args = w.popups.back().args;
    ASSERT_EQ(args.size(), 4u);
    EXPECT_EQ(std::any_cast<PopupWarningType>(args[0]), PopupWarningType::OK);
    // any_cast throws unless the stored type matches exactly, so this also pins that the text is
    // passed as a std::string and not as a character pointer.
    EXPECT_EQ(std::any_cast<std::string>(args[1]), "No video yet");
    std::any_cast<engine::Action<>>(args[2])();
    EXPECT_EQ(oks, 1);
    // The null callback still takes its place in the list, as an empty Action, so the argument
    // count stays at four.
    EXPECT_FALSE(std::any_cast<engine::Action<>>(args[3]));

    engine::Object::Destroy(DialogCanvas::Instance->gameObject());
    w.world.Step();
    EXPECT_EQ(PopupHost::Get(), nullptr);
}

}  // namespace
}  // namespace game
