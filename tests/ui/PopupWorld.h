/*
 * Builds popup templates in code and registers them under the catalog keys by which popups are
 * asked for. A template is a function: when a popup is opened it creates a new object tree, adds
 * the popup component and points the component's fields at the parts. PopupWorld installs the
 * templates on top of the level world, and tests then act through Press, look at the open popup
 * through Top and follow a scene change with FinishLoading. Parts that start inactive, transparent
 * or not interactable are left that way so that a test can see the popup change them.
 */
#pragma once
// The level world of the core tests with the game's popups in place of the recorders, each on a
// small template that holds every part its code reaches, a loading screen, and the level scenes
// and "Menu" that the popups' ways out load.

#include <string>
#include <utility>

#include "core/startup/SceneLoader.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/object/GameObject.h"
#include "engine/render/PlaceholderSprites.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/core/level/LevelWorld.h"
#include "tests/core/startup/LoadingScreen.h"
#include "ui/popups/PopupGiveUp.h"
#include "ui/popups/PopupHint.h"
#include "ui/popups/PopupLevelCompleted.h"
#include "ui/popups/PopupLevelLose.h"
#include "ui/popups/PopupMoreBooster.h"
#include "ui/popups/PopupNetwork.h"
#include "ui/popups/PopupNewBooster.h"
#include "ui/popups/PopupPause.h"
#include "ui/popups/PopupRate.h"
#include "ui/popups/PopupRemoveAds.h"
#include "ui/popups/PopupSetting.h"
#include "ui/popups/PopupTimeOut.h"

namespace game::testing {

namespace detail {

// The key doubles as the object's name, which is what lets tests look for an open popup with
// GameObject::Find.
inline engine::GameObject* PopupRoot(const char* key) { return engine::GameObject::Create<engine::RectTransform>(key); }

// The base of the other part builders. The cast holds because the object is created with a
// RectTransform as its transform; an object created without one must not be cast this way.
inline engine::RectTransform* RectOn(engine::GameObject* root, const char* name, bool active = true) {
    auto* go = engine::GameObject::Create<engine::RectTransform>(name, root->transform());
    go->SetActive(active);
    return static_cast<engine::RectTransform*>(go->transform());
}

// An inactive button ignores Press, so a test can't use it before the popup has switched it on.
inline engine::Button* ButtonOn(engine::GameObject* root, const char* name, bool active = true) {
    return RectOn(root, name, active)->gameObject()->AddComponent<engine::Button>();
}

inline engine::Image* ImageOn(engine::GameObject* root, const char* name, bool active = true) {
    return RectOn(root, name, active)->gameObject()->AddComponent<engine::Image>();
}

inline engine::Text* TextOn(engine::GameObject* root, const char* name) {
    return RectOn(root, name)->gameObject()->AddComponent<engine::Text>();
}

/// A rectangle with a button and a canvas group, as the claims and the popups' buttons are.
inline engine::RectTransform* ButtonRect(engine::GameObject* root, const char* name, bool active = true) {
    engine::RectTransform* rect = RectOn(root, name, active);
    rect->gameObject()->AddComponent<engine::Button>();
    // Starts transparent, so a nonzero alpha later on means that the popup has faded the button
    // in.
    rect->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0;
    return rect;
}

inline engine::SkeletonGraphic* SkeletonOn(engine::GameObject* root, const char* name, bool active = true) {
    return RectOn(root, name, active)->gameObject()->AddComponent<engine::SkeletonGraphic>();
}

// Most parts hang directly on the root. The claim buttons sit under "Claims" and the gift parts
// under "RewardPanel", so switching one of those parents on or off takes its children along.
inline engine::GameObject* BuildLevelComplete() {
    auto* root = PopupRoot("PopupLevelComplete");
    auto* popup = root->AddComponent<PopupLevelCompleted>();
    // A reference into the component, not a copy: assignments to ui land in the popup itself. It
    // stays usable here because the component lives as long as the root.
    ButtonPopupLevelCompleted& ui = popup->btnPopupLevelCompleted;
    ui.rectTitle = RectOn(root, "Title");
    ui.rectTitle->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0;
    ui.skeGiftBox = SkeletonOn(root, "GiftBox", false);
    ui.rectGifBox = RectOn(root, "GiftProgress", false);
    ui.imgProgressGifBox = RectOn(root, "GiftFill");
    ui.rectSlide = RectOn(root, "Slide", false);
    ui.rectSlideContent = RectOn(ui.rectSlide->gameObject(), "Marker");
    // Puts the marker 300 units left of its anchor, so it has a known starting position on the
    // slide.
    ui.rectSlideContent->SetAnchoredPosition({-300, 0});
    ui.rectButton = RectOn(root, "Claims");
    ui.rectClaimAds = ButtonRect(ui.rectButton->gameObject(), "ClaimAds");
    ui.rectClaimNormal = ButtonRect(ui.rectButton->gameObject(), "ClaimNormal");
    ui.textClaimTime = TextOn(root, "Multiplier");
    ui.textClaimMoneyAds = TextOn(root, "GoldAds");
    ui.textClaimMoneyNormal = TextOn(root, "Gold");
    ui.gobImageInteract = ImageOn(root, "Interact", false)->gameObject();
    // The panel starts inactive and hides what is under it. "GiftBoxBig" shows as soon as the
    // panel does, while the other parts below are inactive themselves and must also be switched on
    // one by one.
    ui.gobRewardPanel = RectOn(root, "RewardPanel", false)->gameObject();
    ui.skeGiftBox2 = SkeletonOn(ui.gobRewardPanel.get(), "GiftBoxBig");
    ui.btnRewardBox = ButtonOn(ui.gobRewardPanel.get(), "OpenBox", false);
    // The field holds a rectangle, but the object is made with ImageOn so that an Image is found
    // on it as well.
    ui.rectRewardBooster = ImageOn(ui.gobRewardPanel.get(), "RewardBooster", false)->rectTransform();
    ui.rectRewardGold = ImageOn(ui.gobRewardPanel.get(), "RewardGold", false)->rectTransform();
    ui.btnClaimGiftBoxX2 = ButtonOn(ui.gobRewardPanel.get(), "ClaimGiftX2", false);
    ui.btnClaimGiftBox = ButtonOn(ui.gobRewardPanel.get(), "ClaimGift", false);
    ui.txtBoosterGiftBox = TextOn(root, "BoosterAmount");
    ui.txtGoldGiftBox = TextOn(root, "GoldAmount");
    return root;
}

// The three choices are rectangles that carry a button and a transparent canvas group, so a test
// presses them through the Press overload for rectangles.
inline engine::GameObject* BuildTimeOut() {
    auto* root = PopupRoot("PopupTimeOut");
    ButtonPopupTimeOut& ui = root->AddComponent<PopupTimeOut>()->buttonPopupTimeOut;
    ui.txtTimeSaveMe = TextOn(root, "Time");
    ui.txtStarLoss = TextOn(root, "Stars");
    ui.txtGoldCost = TextOn(root, "Cost");
    ui.rectGold = ButtonRect(root, "Gold");
    ui.rectBtnFree = ButtonRect(root, "Free");
    ui.rectBtnGiveUp = ButtonRect(root, "GiveUp");
    return root;
}

// The title and both buttons start inactive. A press on Retry or Home does nothing until the popup
// has brought them in.
inline engine::GameObject* BuildLevelLose() {
    auto* root = PopupRoot("PopupLevelLose");
    ButtonPopupLevelLose& ui = root->AddComponent<PopupLevelLose>()->popupLevelLose;
    ui.rectTitleFailed = RectOn(root, "Title", false);
    ui.skeWumba = SkeletonOn(root, "Wumba");
    ui.rectBoxUnpack = RectOn(root, "Box");
    ui.rectButtonRetry = ButtonRect(root, "Retry", false);
    ui.rectButtonHome = ButtonRect(root, "Home", false);
    return root;
}

// Uses plain buttons, without canvas groups. Note that the object names differ from the fields:
// btnClose is on "Continue" and btnBGContinue on "Backdrop".
inline engine::GameObject* BuildGiveUp() {
    auto* root = PopupRoot("PopupGiveUp");
    GiveUpUI& ui = root->AddComponent<PopupGiveUp>()->giveUpUI;
    ui.txtDesc = TextOn(root, "Desc");
    ui.txtStarTemp = TextOn(root, "Stars");
    ui.btnGiveUp = ButtonOn(root, "GiveUp");
    ui.btnClose = ButtonOn(root, "Continue");
    ui.btnBGContinue = ButtonOn(root, "Backdrop");
    return root;
}

inline engine::GameObject* BuildPause() {
    auto* root = PopupRoot("PopupPause");
    auto* popup = root->AddComponent<PopupPause>();
    ButtonPopupPause& ui = popup->buttonPopupPause;
    ui.rectSetting = RectOn(root, "Settings");
    ui.rectBtnVibrate = ButtonRect(root, "Vibrate");
    ui.rectSound = ButtonRect(root, "Sound");
    ui.rectBtnMusic = ButtonRect(root, "Music");
    ui.imgStatusVibarate = ImageOn(root, "VibrateStatus");
    ui.imgStatusSound = ImageOn(root, "SoundStatus");
    ui.imgStatusMusic = ImageOn(root, "MusicStatus");
    // Both sprites are fetched when the popup is built, not when the template is registered, so
    // the two icons must be in the catalog before a pause popup is opened.
    ui.sprStatusOn = engine::AssetCatalog::Current().Get<engine::Sprite>("test-switch-on");
    ui.sprStatisOff = engine::AssetCatalog::Current().Get<engine::Sprite>("test-switch-off");
    ui.rectHome = ButtonRect(root, "Home");
    ui.rectReplay = ButtonRect(root, "Replay");
    popup->gobCheat = RectOn(root, "Cheat", false)->gameObject();
    // The panel is a separate child beside "Settings". Its canvas group and rectangle go into
    // forceAnchor, which the other templates here leave unset.
    auto* panel = RectOn(root, "Panel")->gameObject();
    popup->forceAnchor.cgDialog = panel->AddComponent<engine::CanvasGroup>();
    popup->forceAnchor.rectPanel = static_cast<engine::RectTransform*>(panel->transform());
    return root;
}

}  // namespace detail

// Registering a key again replaces its template. That is how these entries take over from the
// recorders, and how a test can put its own version in place after building the world.
inline void RegisterPopupTemplates() {
    using detail::ButtonOn;
    using detail::ImageOn;
    using detail::PopupRoot;
    using detail::TextOn;
    engine::AssetCatalog& catalog = engine::AssetCatalog::Current();
    // The sprites are plain circles, since tests need them to exist and not to look right. The
    // loader captures the icon's pointer by value; that holds for later calls because the names
    // are string literals, which last for the whole program.
    for (const char* icon : {"IconGoldBig", "IconBoosterHintBig", "IconBoosterFrozenTimeBig", "IconBoosterCompassBig",
                             "IconBoosterHint", "IconBoosterFrozenTime", "IconBoosterCompass", "test-switch-on",
                             "test-switch-off"})
        catalog.Register(icon, [icon] { return engine::PlaceholderSprites::Circle(icon, {}); });
    // The key and the class name differ here: "PopupLevelComplete" builds a PopupLevelCompleted.
    // Lookups go by the key, so the spelling has to stay as it is.
    catalog.RegisterPrefab("PopupLevelComplete", detail::BuildLevelComplete);
    catalog.RegisterPrefab("PopupTimeOut", detail::BuildTimeOut);
    catalog.RegisterPrefab("PopupLevelLose", detail::BuildLevelLose);
    catalog.RegisterPrefab("PopupGiveUp", detail::BuildGiveUp);
    catalog.RegisterPrefab("PopupPause", detail::BuildPause);
    catalog.RegisterPrefab("PopupRate", [] {
        auto* root = PopupRoot("PopupRate");
        UIPopupRate& ui = root->AddComponent<PopupRate>()->uiPopupRate;
        ui.rectPopupRate = detail::RectOn(root, "Panel");
        // The star buttons are five separate fields while the filled images are an array.
        // Collecting the fields' addresses lets one loop fill both in step, so btnStar1 goes with
        // imgStar[0] and btnStar5 with imgStar[4].
        engine::Ref<engine::Button>* stars[] = {&ui.btnStar1, &ui.btnStar2, &ui.btnStar3, &ui.btnStar4, &ui.btnStar5};
        for (int i = 0; i < 5; ++i) {
            *stars[i] = ButtonOn(root, "Star");
            // The filled stars start hidden, so a test can tell how many stars have been given
            // from the images that are active.
            ui.imgStar[i] = ImageOn(root, "Filled", false);
        }
        ui.btnRate = ButtonOn(root, "Rate");
        // Press skips a button that is not interactable, so rating has no effect until the popup
        // enables this one.
        ui.btnRate->SetInteractable(false);
        ui.gobThanks = detail::RectOn(root, "Thanks", false)->gameObject();
        ui.gobDesc = detail::RectOn(root, "Desc")->gameObject();
        ui.gobWumba = detail::RectOn(root, "Wumba")->gameObject();
        ui.gobStars = detail::RectOn(root, "Stars")->gameObject();
        ui.imgBG = ImageOn(root, "Backdrop");
        // As long as this is off, the backdrop does not take part in pointer hits.
        ui.imgBG->raycastTarget = false;
        return root;
    });
    catalog.RegisterPrefab("PopupRemoveAds", [] {
        auto* root = PopupRoot("PopupRemoveAds");
        auto* popup = root->AddComponent<PopupRemoveAds>();
        popup->btnBuy = ButtonOn(root, "Buy");
        popup->btnClose = ButtonOn(root, "Close");
        popup->txtCost = TextOn(root, "Cost");
        return root;
    });
    catalog.RegisterPrefab("PopupSetting", [] {
        auto* root = PopupRoot("PopupSetting");
        auto* popup = root->AddComponent<PopupSetting>();
        ButtonPopupSetting& ui = popup->buttonPopupSetting;
        ui.rectSetting = detail::RectOn(root, "Settings");
        ui.rectBtnVibrate = detail::ButtonRect(root, "Vibrate");
        ui.rectSound = detail::ButtonRect(root, "Sound");
        ui.rectBtnMusic = detail::ButtonRect(root, "Music");
        ui.rectBtnRestorePurchse = detail::ButtonRect(root, "Restore");
        ui.imgStatusVibarate = ImageOn(root, "VibrateStatus");
        ui.imgStatusSound = ImageOn(root, "SoundStatus");
        ui.imgStatusMusic = ImageOn(root, "MusicStatus");
        popup->btnLanguage = ButtonOn(root, "Language");
        LocalizePanel& languages = popup->localizePanel;
        // The language panel starts both inactive and transparent, so opening it takes two
        // changes: switching the object on and raising the group's alpha.
        languages.gobPanelLanguage = detail::RectOn(root, "Languages", false)->gameObject();
        languages.cvg = languages.gobPanelLanguage->AddComponent<engine::CanvasGroup>();
        languages.cvg->alpha = 0;
        // Button i and mark i belong to the same language. The bound comes from LocalizePanel, so
        // the template keeps up when a language is added.
        for (int i = 0; i < LocalizePanel::kLanguages; ++i) {
            languages.btnLanguages[i] = ButtonOn(languages.gobPanelLanguage.get(), "Language");
            languages.imgStatus[i] = ImageOn(languages.gobPanelLanguage.get(), "Mark");
        }
        // This closes the language panel and hangs under it, so it can't be pressed while the
        // panel is hidden.
        languages.btnClose = ButtonOn(languages.gobPanelLanguage.get(), "Close");
        return root;
    });
    catalog.RegisterPrefab("PopupNetwork", [] {
        auto* root = PopupRoot("PopupNetwork");
        root->AddComponent<PopupNetwork>()->btnOK = ButtonOn(root, "OK");
        return root;
    });
    // The key is spelled with a capital U, unlike the class PopupHint. Changing it to match the
    // class would leave requests for "PopUpHint" without this template.
    catalog.RegisterPrefab("PopUpHint", [] {
        auto* root = PopupRoot("PopUpHint");
        auto* popup = root->AddComponent<PopupHint>();
        popup->imgHint = ImageOn(root, "Picture");
        popup->rectHint = detail::RectOn(root, "Hint");
        // The hint starts 200 units above its anchor, a known offset against which a movement can
        // be measured.
        popup->rectHint->SetAnchoredPosition({0, 200});
        return root;
    });
    // Offers two buttons, one for gold and one for free, both transparent at first. The icon and
    // the four texts start without content, so what they show later comes from the popup.
    catalog.RegisterPrefab("PopupMoreBooster", [] {
        auto* root = PopupRoot("PopupMoreBooster");
        ButtonPopupMoreBooster& ui = root->AddComponent<PopupMoreBooster>()->buttonPopupMoreBooster;
        ui.rectMoreBooster = detail::RectOn(root, "Panel");
        ui.rectButtonBuyGold = detail::ButtonRect(root, "BuyGold");
        ui.rectButtonFree = detail::ButtonRect(root, "Free");
        ui.imgIcon = ImageOn(root, "Icon");
        ui.txtName = TextOn(root, "Name");
        ui.txtDesc = TextOn(root, "Desc");
        ui.txtNumberAdd = TextOn(root, "Amount");
        ui.txtCost = TextOn(root, "Cost");
        return root;
    });
    // Its panel goes into a field called rectMoreBooster as well, but the struct is a different
    // one, and there is a single claim button in place of the two choices.
    catalog.RegisterPrefab("PopupNewBooster", [] {
        auto* root = PopupRoot("PopupNewBooster");
        ButtonPopupNewBooster& ui = root->AddComponent<PopupNewBooster>()->buttonPopupNewBooster;
        ui.rectMoreBooster = detail::RectOn(root, "Panel");
        ui.rectButtonClaim = detail::ButtonRect(root, "Claim");
        ui.imgIcon = ImageOn(root, "Icon");
        ui.txtName = TextOn(root, "Name");
        ui.txtDesc = TextOn(root, "Desc");
        ui.txtNum = TextOn(root, "Amount");
        return root;
    });
}

/// A level world whose popups are the game's, with a loading screen and the scenes "Level101" to
/// "Level106" (each the test room) and "Menu".
class PopupWorld : public LevelWorld {
public:
    // The base class is built first, so the world and its catalog exist by the time the templates
    // are registered over the recorders.
    explicit PopupWorld(LevelOptions options = {}) : LevelWorld(std::move(options)) {
        RegisterPopupTemplates();
        BuildLoadingScreen();
        // The new-booster popup traces its opening at error level.
        allowedErrors.push_back("PopupNewBooster ");
        // Registers six scenes, "Level101" to "Level106", with the number also passed as the
        // scene's id. Each makes the same test room, so a test tells them apart by scene name and
        // not by content.
        for (int id = 101; id <= 106; ++id)
            world.app().scenes().Register("Level" + std::to_string(id), id, [] {
                engine::GameObject::Create("Room")->AddComponent<TestRoom>();
            });
        world.app().scenes().Register("Menu", 50, [] { engine::GameObject::Create("MenuRoot"); });
        // Runs one frame so that what was built above has been through an update before the test
        // body starts.
        world.Step();
    }

    /// Runs until the loading screen has come up and has replaced the scenes.
    void FinishLoading() {
        // The loader may not have started yet when this is called. Without this first wait the
        // next loop would see isLoading() false and end at once, before the scenes were replaced.
        for (int i = 0; i < 60 && !SceneLoader::ins->isLoading(); ++i) world.Step();
        // Both loops are bounded, so a loader that never starts or never ends can't hang the test.
        // Running out of frames is not reported here; it shows in what the test checks next.
        for (int i = 0; i < 600 && SceneLoader::ins->isLoading(); ++i) world.Step();
        // Gives what follows the end of the loading, such as the screen's way out, half a second
        // to run.
        world.StepSeconds(0.5);
    }

    /// The open popup of type T on top of the host's stack; null when the top is another.
    template <typename T>
    T* Top() {
        const auto& stack = DialogCanvas::Instance->stackDialogs;
        // The empty check has to come first, because back() on an empty vector is undefined.
        return stack.empty() ? nullptr : dynamic_cast<T*>(stack.back().get());
    }
};

/// Presses a button as a finger would: nothing happens while it is hidden, off or not interactable.
inline void Press(const engine::Button* button) {
    // The button is dereferenced without a check, so it must exist. For the rectangle overload
    // this means a rectangle that has a Button on its own object, as those made by ButtonRect do.
    if (button->isActiveAndEnabled() && button->IsInteractable()) button->onClick.Invoke();
}
// Lets a test pass a popup's button field as it stands.
inline void Press(const engine::Ref<engine::Button>& button) { Press(button.get()); }
/// Presses the button on a popup's rectangle.
inline void Press(const engine::Ref<engine::RectTransform>& rect) { Press(rect->GetComponent<engine::Button>()); }

}  // namespace game::testing
