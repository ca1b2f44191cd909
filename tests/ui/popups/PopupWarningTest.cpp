/*
 * Checks the warning popup, whose type decides which buttons it shows, and the toasts, short texts
 * that rise and fade by themselves. Templates are registered in the catalog after the world
 * exists; warnings then go through the popup host, toasts through a manager that the test builds
 * itself. Presses count only once the host has released its hold, and each button runs its action
 * once before the popup closes.
 */
#include "ui/popups/PopupWarning.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/ui/MenuWorld.h"
#include "ui/popups/DialogCanvas.h"
#include "ui/popups/ToastManager.h"

namespace game {
namespace {

using testing::MenuWorld;
using testing::menu_detail::Node;

void RegisterWarning() {
    engine::AssetCatalog::Current().RegisterPrefab("PopupWarning", [] {
        engine::GameObject* root = Node("PopupWarning");
        auto* popup = root->AddComponent<PopupWarning>();
        // Both buttons start active here, so a button found hidden was switched off by the popup.
        popup->txtWarning = Node("Text", root)->AddComponent<engine::Text>();
        popup->btnOK = Node("OK", root)->AddComponent<engine::Button>();
        popup->btnCancel = Node("Cancel", root)->AddComponent<engine::Button>();
        return root;
    });
}

// Null when the stack is empty or another kind of popup is on top.
PopupWarning* Top() {
    const auto& stack = DialogCanvas::Instance->stackDialogs;
    return stack.empty() ? nullptr : dynamic_cast<PopupWarning*>(stack.back().get());
}

TEST(PopupWarning, ItsTypeChoosesTheButtonsAndEachButtonRunsItsActionThenCloses) {
    struct Case {
        PopupWarningType type;
        bool ok;
        bool cancel;
    };
    for (const Case c : {Case{PopupWarningType::None, false, false}, Case{PopupWarningType::OK, true, false},
                         Case{PopupWarningType::OKCancel, true, true}}) {
        // Each type is tried with both buttons, and a button the type does not show ends its round
        // after the visibility checks.
        for (const bool pressOK : {true, false}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + (pressOK ? " OK" : " Cancel"));
            MenuWorld w;
            RegisterWarning();
            int oks = 0;
            int cancels = 0;
            w.host().ShowDialogWarning(c.type, "Are you sure?", [&oks] { ++oks; }, [&cancels] { ++cancels; });
            w.Settle();
            PopupWarning* warning = Top();
            ASSERT_NE(warning, nullptr);
            EXPECT_EQ(warning->txtWarning->text, "Are you sure?");
            EXPECT_EQ(warning->btnOK->gameObject()->activeSelf(), c.ok);
            EXPECT_EQ(warning->btnCancel->gameObject()->activeSelf(), c.cancel);
            if (!(pressOK ? c.ok : c.cancel)) continue;
            (pressOK ? warning->btnOK : warning->btnCancel)->onClick.Invoke();
            (pressOK ? warning->btnOK : warning->btnCancel)->onClick.Invoke();  // a second press, as it closes
            w.Settle();
            // Two presses were made, so a count of 1 shows that the closing popup ignored the
            // second, and the other action must not have run at all.
            EXPECT_EQ(oks, pressOK ? 1 : 0);
            EXPECT_EQ(cancels, pressOK ? 0 : 1);
            EXPECT_TRUE(w.host().isDialogClear());
        }
    }
}

TEST(PopupWarning, TheHostIsHeldHalfASecondOfRealTimeAndPressesBeforeThenDoNothing) {
    MenuWorld w;
    RegisterWarning();
    int oks = 0;
    // With game time stopped, the hold can only end if it runs on real time.
    engine::Time::SetTimeScale(0);
    w.host().ShowDialogWarning(PopupWarningType::OK, "No video", [&oks] { ++oks; }, nullptr);
    w.world.StepSeconds(0.3);
    ASSERT_NE(Top(), nullptr);
    EXPECT_TRUE(w.host().isBlockBack);
    // At 0.3 s the popup is already on the stack but still held, so the press is dropped, not
    // saved for later. At 0.55 s the same press runs the action at once.
    Top()->btnOK->onClick.Invoke();
    EXPECT_EQ(oks, 0);
    w.world.StepSeconds(0.25);
    EXPECT_FALSE(w.host().isBlockBack);
    Top()->btnOK->onClick.Invoke();
    EXPECT_EQ(oks, 1);
    w.Settle();
    EXPECT_TRUE(w.host().isDialogClear());
}

TEST(PopupWarning, AWarningWithoutButtonsClosesWithTheBackKey) {
    MenuWorld w;
    RegisterWarning();
    w.host().ShowDialogWarning(PopupWarningType::None, "Wait", nullptr, nullptr);
    w.Settle();
    ASSERT_NE(Top(), nullptr);
    // This type shows neither button, so the back key is the way out, and closing has to work with
    // both actions null.
    w.world.PressBack();
    w.Settle();
    EXPECT_TRUE(w.host().isDialogClear());
}

// The node names matter: ToastTexts finds the toasts by a "Text" under a "Toast".
void RegisterToast() {
    engine::AssetCatalog::Current().RegisterPrefab("Pref_Toast", [] {
        engine::GameObject* root = Node("Toast");
        engine::Text* text = Node("Text", root)->AddComponent<engine::Text>();
        // Starts invisible, so any alpha seen later comes from the toast's own fade.
        text->SetAlpha(0);
        return root;
    });
}

ToastManager* BuildToasts() {
    // The scope stays open until the return, so the manager gets its parent node while the build
    // is still going on.
    engine::BuildScope build;
    engine::GameObject* root = Node("Toasts");
    auto* toasts = root->AddComponent<ToastManager>();
    toasts->toastParent = Node("Parent", root)->transform();
    return toasts;
}

std::vector<engine::Text*> ToastTexts() {
    std::vector<engine::Text*> texts;
    // The parent's name is needed too, because the warning popup also has a child called "Text".
    for (engine::Text* text : engine::GameObject::FindObjectsOfType<engine::Text>(true))
        if (text->gameObject()->name() == "Text" && text->transform()->parent()->gameObject()->name() == "Toast")
            texts.push_back(text);
    return texts;
}

TEST(Toasts, TwoInOneFrameRiseTogetherFadeInAndOutAndAreGoneAfterAboutASecondAndAHalf) {
    MenuWorld w;
    RegisterToast();
    BuildToasts();
    ASSERT_NE(ToastFacade::Get(), nullptr);
    ToastFacade::Get()->Show("Purchase successful!");
    ToastManager::Show("Come back tomorrow");
    w.world.Step();
    std::vector<engine::Text*> texts = ToastTexts();
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0]->text, "Purchase successful!");
    EXPECT_EQ(texts[1]->text, "Come back tomorrow");
    // The root carries the movement while the text below it carries the alpha. The cast is
    // unchecked and relies on Node making a RectTransform.
    auto* rise = static_cast<engine::RectTransform*>(texts[0]->transform()->parent());
    EXPECT_NEAR(rise->anchoredPosition().y, -100, 5);
    // The toast climbs from y -100 to 100: at 0.6 s it is on its way and fully visible, at 1.18 s
    // it is at the top and nearly clear, and by 1.28 s it is gone.
    w.world.StepSeconds(0.6);
    EXPECT_NEAR(texts[0]->alpha(), 1, 0.05);
    EXPECT_GT(rise->anchoredPosition().y, -100);
    w.world.StepSeconds(0.58);
    EXPECT_NEAR(rise->anchoredPosition().y, 100, 2);
    EXPECT_LT(texts[0]->alpha(), 0.1);
    w.world.StepSeconds(0.1);
    // Searched afresh, since the pointers in `texts` belong to toasts that no longer exist.
    EXPECT_TRUE(ToastTexts().empty());
}

TEST(Toasts, WithoutAManagerNothingShows) {
    MenuWorld w;
    // The template is there, so what keeps the toast from showing is the lack of a manager, and
    // the static Show has to accept that quietly.
    RegisterToast();
    EXPECT_EQ(ToastFacade::Get(), nullptr);
    ToastManager::Show("lost");
    w.world.StepSeconds(0.5);
    EXPECT_TRUE(ToastTexts().empty());
}

}  // namespace
}  // namespace game
