/*
 * Fills the current asset catalog with factories for eight popups, where a popup is a bare root,
 * its component and the widgets assigned to its fields, with no layout or art. StandInPopupWorld
 * lets LevelWorld build itself first, then registers the popups, the loading screen and the
 * scenes, and runs one step. After that a test opens popups through the game's own code, which
 * gets them from these factories. Top reads what is open from the stack of DialogCanvas, so a test
 * can press the popup's buttons and read its texts.
 */
#pragma once
// The level world of the core tests with the real stand-in popups in place of the recorders,
// a loading screen, and the level scenes and "Menu" that the popups' ways out load.

#include <string>
#include <utility>

#include "engine/assets/AssetCatalog.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/core/level/LevelWorld.h"
#include "tests/core/startup/LoadingScreen.h"
#include "ui/popups/PopupLevelCompleted.h"
#include "ui/popups/PopupLevelLose.h"
#include "ui/popups/PopupMoreBooster.h"
#include "ui/popups/PopupNewBooster.h"
#include "ui/popups/PopupPause.h"
#include "ui/popups/PopupRate.h"
#include "ui/popups/PopupRemoveAds.h"
#include "ui/popups/PopupTimeOut.h"

namespace game::testing {

namespace detail {

// The key serves here as the object's name. The catalog takes its key separately in
// RegisterPrefab, so a renamed popup needs both strings changed.
inline engine::GameObject* PopupRoot(const char* key) { return engine::GameObject::Create<engine::RectTransform>(key); }

// Parents the new child to root and returns the component rather than the object, so that a
// factory can assign the result straight to a popup field.
inline engine::Button* ButtonOn(engine::GameObject* root, const char* name) {
    return engine::GameObject::Create<engine::RectTransform>(name, root->transform())->AddComponent<engine::Button>();
}

inline engine::Image* ImageOn(engine::GameObject* root, const char* name) {
    return engine::GameObject::Create<engine::RectTransform>(name, root->transform())->AddComponent<engine::Image>();
}

inline engine::Text* TextOn(engine::GameObject* root, const char* name) {
    return engine::GameObject::Create<engine::RectTransform>(name, root->transform())->AddComponent<engine::Text>();
}

}  // namespace detail

// Works on whichever catalog is current at the time of the call, so the world that owns the
// catalog has to be set up before this runs.
inline void RegisterStandInPopups() {
    using detail::ButtonOn;
    using detail::ImageOn;
    using detail::PopupRoot;
    using detail::TextOn;
    engine::AssetCatalog& catalog = engine::AssetCatalog::Current();
    // The key ends in "Complete" while the class is PopupLevelCompleted. The string is what the
    // catalog files the popup under, so it must not be adjusted to match the class.
    catalog.RegisterPrefab("PopupLevelComplete", [] {
        auto* root = PopupRoot("PopupLevelComplete");
        auto* popup = root->AddComponent<PopupLevelCompleted>();
        popup->btnNextLevel = ButtonOn(root, "Next");
        popup->btnMenu = ButtonOn(root, "Menu");
        return root;
    });
    catalog.RegisterPrefab("PopupLevelLose", [] {
        auto* root = PopupRoot("PopupLevelLose");
        auto* popup = root->AddComponent<PopupLevelLose>();
        popup->btnRetry = ButtonOn(root, "Retry");
        popup->btnHome = ButtonOn(root, "Home");
        return root;
    });
    catalog.RegisterPrefab("PopupTimeOut", [] {
        auto* root = PopupRoot("PopupTimeOut");
        auto* popup = root->AddComponent<PopupTimeOut>();
        popup->btnGold = ButtonOn(root, "Gold");
        popup->btnFree = ButtonOn(root, "Free");
        popup->btnGiveUp = ButtonOn(root, "GiveUp");
        return root;
    });
    catalog.RegisterPrefab("PopupRate", [] {
        auto* root = PopupRoot("PopupRate");
        // The right side of an assignment is evaluated first, so here the button child exists
        // before PopupRate is added. In the other factories the popup component comes first.
        root->AddComponent<PopupRate>()->btnClose = ButtonOn(root, "Close");
        return root;
    });
    catalog.RegisterPrefab("PopupPause", [] {
        auto* root = PopupRoot("PopupPause");
        auto* popup = root->AddComponent<PopupPause>();
        popup->btnClose = ButtonOn(root, "Close");
        popup->btnHome = ButtonOn(root, "Home");
        return root;
    });
    catalog.RegisterPrefab("PopupRemoveAds", [] {
        auto* root = PopupRoot("PopupRemoveAds");
        auto* popup = root->AddComponent<PopupRemoveAds>();
        popup->btnBuy = ButtonOn(root, "Buy");
        popup->btnClose = ButtonOn(root, "Close");
        return root;
    });
    catalog.RegisterPrefab("PopupMoreBooster", [] {
        auto* root = PopupRoot("PopupMoreBooster");
        auto* popup = root->AddComponent<PopupMoreBooster>();
        popup->btnBuyGold = ButtonOn(root, "BuyGold");
        popup->btnFree = ButtonOn(root, "Free");
        popup->imgIcon = ImageOn(root, "Icon");
        popup->txtNumberAdd = TextOn(root, "Amount");
        popup->txtCost = TextOn(root, "Cost");
        return root;
    });
    catalog.RegisterPrefab("PopupNewBooster", [] {
        auto* root = PopupRoot("PopupNewBooster");
        auto* popup = root->AddComponent<PopupNewBooster>();
        popup->btnClaim = ButtonOn(root, "Claim");
        popup->imgIcon = ImageOn(root, "Icon");
        popup->txtName = TextOn(root, "Name");
        popup->txtDesc = TextOn(root, "Desc");
        popup->txtNum = TextOn(root, "Amount");
        return root;
    });
}

/// A level world whose popups are the stand-ins, with a loading screen and the scenes
/// "Level101" to "Level106" (each the test room) and "Menu".
class StandInPopupWorld : public LevelWorld {
public:
    explicit StandInPopupWorld(LevelOptions options = {}) : LevelWorld(std::move(options)) {
        RegisterStandInPopups();
        BuildLoadingScreen();
        // The id gives both the scene's name and its number. Level n of the tests is scene 100 +
        // n: StartLevel(3) belongs to "Level103", and the level after it loads "Level104".
        for (int id = 101; id <= 106; ++id)
            world.app().scenes().Register("Level" + std::to_string(id), id, [] {
                engine::GameObject::Create("Room")->AddComponent<TestRoom>();
            });
        // The number 50 lies outside 101 to 106, so the menu cannot collide with a level scene.
        world.app().scenes().Register("Menu", 50, [] { engine::GameObject::Create("MenuRoot"); });
        world.Step();
    }

    /// The open popup of type T on top of the host's stack; null when the top is another.
    template <typename T>
    T* Top() {
        const auto& stack = DialogCanvas::Instance->stackDialogs;
        // back() on an empty stack is undefined, hence the check. The cast also gives null when
        // another popup lies on top, so a test should assert the result before using it, and can
        // use null to show that a popup is not the front one.
        return stack.empty() ? nullptr : dynamic_cast<T*>(stack.back().get());
    }
};

}  // namespace game::testing
