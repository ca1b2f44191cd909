/*
 * Checks how PanelManager creates, finds, opens, closes and forgets panels, using small panels
 * built in code. The fixture registers a builder for each template name and gives the manager a
 * canvas to hang panels on; the manager then makes them through tasks that need frames to finish.
 * Tests hold panels as Ref, which turns false once the object is destroyed, and so can tell a
 * panel that has left the registry from one that is gone. Lookups by name take the first created,
 * while the back key starts from the last.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/input/InputDriver.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "frameworks/kestrum/PanelManager.h"
#include "tests/core/level/LevelScene.h"

namespace game {
namespace {

using kestrum::Panel;
using kestrum::PanelManager;

// Builds the smallest hierarchy that a panel of type T needs. The popup part is under if constexpr
// because its fields belong to PopupPanel; with an ordinary if, the function would not compile for
// a plain Panel.
template <typename T>
engine::GameObject* BuildPanel(const char* name) {
    engine::GameObject* root = engine::GameObject::Create<engine::RectTransform>(name);
    auto* panel = root->AddComponent<T>();
    panel->_canvasGroup = root->AddComponent<engine::CanvasGroup>();
    if constexpr (std::is_base_of_v<kestrum::PopupPanel, T>) {
        engine::GameObject* dim = engine::GameObject::Create<engine::RectTransform>("Background", root->transform());
        panel->_background = dim->AddComponent<engine::Image>();
        engine::GameObject* card = engine::GameObject::Create<engine::RectTransform>("Card", root->transform());
        panel->_popupCanvasGroup = card->AddComponent<engine::CanvasGroup>();
        panel->_popupTransform = card->transform();
    }
    return root;
}

class KestrumPanelTest : public ::testing::Test {
protected:
    KestrumPanelTest() {
        // Templates are registered as functions, so nothing is built here. The names must match
        // the keys passed to CreatePanel, and PausePanel is also the name under which the pause
        // button's popup is looked up.
        engine::AssetCatalog& catalog = engine::AssetCatalog::Current();
        catalog.RegisterPrefab("PausePanel", [] { return BuildPanel<kestrum::PausePanel>("PausePanel"); });
        catalog.RegisterPrefab("Shop", [] { return BuildPanel<Panel>("Shop"); });
        catalog.RegisterPrefab("Hud", [] { return BuildPanel<kestrum::InGamePanel>("Hud"); });
        engine::GameObject* canvas = engine::GameObject::Create<engine::RectTransform>("Panels");
        canvas->AddComponent<engine::Canvas>();
        manager()->_panelHolderTF = canvas->transform();
    }

    static PanelManager* manager() { return PanelManager::Instance(); }

    /// Runs the creation to its end and returns the panel, as a Ref so that the test can see it go.
    template <typename T>
    engine::Ref<Panel> Create(const std::string& key, bool canBack) {
        engine::Task<engine::Ref<Panel>> task = manager()->CreatePanel<T>(key, canBack, {}, true);
        // Creation takes frames, so the world is stepped until the task is done. The limit of ten
        // frames stops a creation that never finishes from hanging the run.
        for (int i = 0; i < 10 && !task.IsCompleted(); ++i) scene.world.Step();
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }

    // Declared before log, which binds to a member of it; members are initialised in the order of
    // declaration.
    testing::LevelScene scene;
    /// Every log line of the test.
    engine::LogCapture& log = scene.log;
};

TEST_F(KestrumPanelTest, APanelIsMadeFromItsTemplateRegisteredAndFadedIn) {
    engine::Ref<Panel> shop = Create<Panel>("Shop", true);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->PanelName(), "Shop");
    EXPECT_TRUE(shop->CanBack());
    EXPECT_EQ(shop->transform()->parent(), manager()->_panelHolderTF.get());
    EXPECT_TRUE(log.Contains("[PanelManager] Created Shop in "));
    EXPECT_TRUE(log.Contains("ms (frame: "));
    // A new panel takes no input until its fade-in is over, so this is checked before the
    // animation time is stepped.
    EXPECT_FALSE(shop->_canvasGroup->interactable);
    scene.world.StepSeconds(shop->OpenAnimDuration() + 0.05);
    EXPECT_FLOAT_EQ(shop->_canvasGroup->alpha, 1);
    EXPECT_TRUE(shop->_canvasGroup->interactable);
    EXPECT_STREQ(manager()->CurrentPanelType(), "Panel");
    EXPECT_EQ(manager()->GetPanel<Panel>("shop"), nullptr) << "names match exactly";
}

TEST_F(KestrumPanelTest, ByNameTheFirstCreatedPanelIsFoundOpenedAndClosed) {
    engine::Ref<Panel> first = Create<Panel>("Shop", true);
    engine::Ref<Panel> second = Create<Panel>("Shop", true);
    EXPECT_EQ(manager()->GetPanel<Panel>("Shop"), first.get());
    // Forget drops the task without waiting for it. The panel loses its input at once but exists
    // until the closing animation ends, hence the wait before the Ref is checked.
    manager()->ClosePanel("Shop", false, false).Forget();
    EXPECT_FALSE(first->_canvasGroup->interactable);
    scene.world.StepSeconds(first->CloseAnimDuration() + 0.1);
    EXPECT_FALSE(first);
    EXPECT_TRUE(second);
    // The closed panel's entry is gone with it: the name now finds the second.
    EXPECT_EQ(manager()->GetPanel<Panel>("Shop"), second.get());
    EXPECT_EQ(manager()->Panels().size(), 1u);
}

TEST_F(KestrumPanelTest, TheBackKeyClosesTheLastCreatedPanelThatAllowsItAndPassesOverDestroyedOnes) {
    engine::Ref<Panel> shop = Create<Panel>("Shop", true);
    engine::Ref<Panel> pause = Create<kestrum::PausePanel>("PausePanel", true);
    // Shop is opened again after PausePanel was created, so that order of creation and order of
    // opening disagree about which panel the back key should close.
    manager()->OpenPanel("Shop", false).Forget();
    engine::InputDriver::Current().PressBack();
    scene.world.StepFrames(2);
    EXPECT_TRUE(log.Contains("[PanelManager] Close PausePanel")) << "the last created, not the last opened";
    // The entry leaves the registry as soon as closing begins, while the panel itself is checked
    // for only after its animation has had time to run.
    EXPECT_EQ(manager()->GetPanel<Panel>("PausePanel"), nullptr);
    scene.world.StepSeconds(1);
    EXPECT_FALSE(pause);

    engine::Ref<Panel> hud = Create<kestrum::InGamePanel>("Hud", false);
    // With true as the second argument the panel is gone after a single frame, without the
    // animation time needed elsewhere.
    manager()->ClosePanel("Hud", true, false).Forget();
    scene.world.Step();
    EXPECT_FALSE(hud);
    engine::InputDriver::Current().PressBack();
    scene.world.StepFrames(2);
    // Hud was created with canBack false, so the back key would have logged this line had it
    // stopped there. It goes on to Shop instead.
    EXPECT_FALSE(log.Contains("[PanelManager Cannot back]")) << "the destroyed panel is passed over";
    EXPECT_EQ(manager()->GetPanel<Panel>("Shop"), nullptr);
    scene.world.StepSeconds(1);
    EXPECT_FALSE(shop);
}

TEST_F(KestrumPanelTest, UnknownNamesAnEmptyRegistryAndAPanelWithoutBackAreWarnedAbout) {
    manager()->CloseCurrentPanel();
    EXPECT_TRUE(log.Contains("[PanelManager Stack is empty]"));
    manager()->OpenPanel("Nowhere", false).Forget();
    EXPECT_TRUE(log.Contains("[PanelManager] Cannot find panel Nowhere"));
    engine::Ref<Panel> hud = Create<kestrum::InGamePanel>("Hud", false);
    manager()->CloseCurrentPanel();
    EXPECT_TRUE(log.Contains("[PanelManager Cannot back]"));
    // A refused close leaves the panel alive. ReleasePanel below then takes it out of the registry
    // whatever its canBack says.
    EXPECT_TRUE(hud);
    manager()->ReleasePanel(hud.get());
    EXPECT_TRUE(log.Contains("[PanelManager] Released Hud"));
    EXPECT_TRUE(manager()->Panels().empty());
    EXPECT_EQ(manager()->CurrentPanelType(), nullptr);
}

TEST_F(KestrumPanelTest, ATemplateThatCannotBeMadeRegistersNothing) {
    engine::Task<engine::Ref<Panel>> task = manager()->CreatePanel<Panel>("Missing", true);
    for (int i = 0; i < 10 && !task.IsCompleted(); ++i) scene.world.Step();
    ASSERT_TRUE(task.IsCompleted());
    // The failure is kept in the task and thrown when the result is read, so the task still counts
    // as completed.
    EXPECT_THROW((void)task.GetResult(), std::runtime_error);
    EXPECT_TRUE(manager()->Panels().empty());
}

TEST_F(KestrumPanelTest, ThePauseButtonOpensThePopupWhoseCardAndBackgroundGrowInAndWhichTheBackKeyCloses) {
    auto* hud = static_cast<kestrum::InGamePanel*>(Create<kestrum::InGamePanel>("Hud", false).get());
    hud->OnPauseButton();
    // The button handler gives back no task to wait on, so a few frames are stepped for the popup
    // to be created and registered.
    scene.world.StepFrames(3);
    engine::Ref<kestrum::PopupPanel> pause = manager()->GetPanel<kestrum::PopupPanel>("PausePanel");
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE(pause->CanBack());
    scene.world.StepFrames(1);
    // Early in the animation the card's scale lies between its start of 0.5 and its full size of
    // 1.
    EXPECT_LT(pause->_popupTransform->localScale().x, 1.0f);
    EXPECT_GE(pause->_popupTransform->localScale().x, 0.5f);
    scene.world.StepSeconds(pause->OpenAnimDuration() + 0.05);
    EXPECT_FLOAT_EQ(pause->_popupTransform->localScale().x, 1);
    // The background stops at half opacity while the card grows to full size.
    EXPECT_FLOAT_EQ(pause->_background->alpha(), 0.5f);
    engine::InputDriver::Current().PressBack();
    scene.world.StepFrames(2);
    EXPECT_TRUE(log.Contains("[PanelManager] Close PausePanel"));
    scene.world.StepSeconds(pause->CloseAnimDuration() + 0.1);
    EXPECT_FALSE(pause);
}

}  // namespace
}  // namespace game
