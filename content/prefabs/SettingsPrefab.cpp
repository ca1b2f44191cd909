/*
 * Builds the settings popup from a localized shell and points the PopupSetting component at the
 * parts as they are made. The switch rows go into a node inside the panel, while the language list
 * is a second panel directly under the root, made after the first and left inactive. Registration
 * hands the catalog the build function, which looks up its sprites in the current catalog when it
 * runs.
 */
#include "content/prefabs/SettingsPrefab.h"

#include <string>

#include "content/LanguageNames.h"
#include "content/prefabs/PopupShell.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/popups/PopupSetting.h"

namespace game::content {
namespace {

// The cast is unchecked: the part must belong to a UI node, whose transform is a RectTransform.
engine::RectTransform* Rect(engine::Component* part) { return static_cast<engine::RectTransform*>(part->transform()); }

engine::GameObject* BuildSetting() {
    Shell shell = LocalizedShell("PopupSetting", "key_settings", {800, 1100});
    auto* popup = shell.root->gameObject()->AddComponent<PopupSetting>();
    AnchorPanel(*popup, shell);
    ButtonPopupSetting& ui = popup->buttonPopupSetting;
    engine::AssetCatalog& catalog = engine::AssetCatalog::Current();
    ui.sprStatusOn = catalog.Get<engine::Sprite>("spr-switch-on");
    ui.sprStatisOff = catalog.Get<engine::Sprite>("spr-switch-off");
    // The rows' heights count from this node's middle, 400 above the panel's: the row at -130
    // therefore lies at 270 in the panel. Rows follow every 130 units and are 110 high or less.
    ui.rectSetting = Node("Settings", shell.panel, {.position = {0, 400}, .size = {700, 700}});
    ui.rectBtnVibrate = SwitchRow("Vibrate", ui.rectSetting.get(), -130, "key_vibration", ui.imgStatusVibarate);
    ui.rectSound = SwitchRow("Sound", ui.rectSetting.get(), -260, "key_sound", ui.imgStatusSound);
    ui.rectBtnMusic = SwitchRow("Music", ui.rectSetting.get(), -390, "key_music", ui.imgStatusMusic);
    ui.rectBtnRestorePurchse = Rect(LabelledButton("Restore", ui.rectSetting.get(), {.position = {0, -520}, .size = {420, 100}}, ""));
    popup->btnLanguage = LocalizedButton("Language", shell.panel, {.position = {0, -300}, .size = {420, 110}}, "key_language");
    engine::Button* close = LocalizedButton("Close", shell.panel, {.position = {0, -430}, .size = {420, 110}}, "key_close");
    close->onClick.AddListener(engine::Action<>::Bind(popup, &PopupSetting::CallClose));

    // Over the settings: a button per language, the chosen one marked.
    LocalizePanel& languages = popup->localizePanel;
    engine::Image* panel = ImageNode("Languages", shell.root, {.size = {900, 1500}}, "spr-popup-panel");
    languages.gobPanelLanguage = panel->gameObject();
    languages.cvg = panel->gameObject()->AddComponent<engine::CanvasGroup>();
    // The list is hidden twice, by this alpha and by the inactive object below; both have to
    // change before it can be seen.
    languages.cvg->alpha = 0;
    LocalizedText("Title", panel->transform(), {.position = {0, 650}, .size = {800, 100}}, "key_language", 60,
                  engine::Color(0.35f, 0.2f, 0.1f));
    for (int32_t i = 0; i < LocalizePanel::kLanguages; ++i) {
        const float x = i % 2 == 0 ? -210.0f : 210.0f;
        // Two columns, filled row by row; the integer division gives both buttons of a pair the
        // same height. Button 3 lands at x 210, y 500 - 150 = 350.
        const float y = 500.0f - 150.0f * static_cast<float>(i / 2);
        // The label is plain text with no string key, so it stays the same when the language
        // changes. kLanguageNames needs an entry for every index below kLanguages.
        engine::Button* button = LabelledButton("Language" + std::to_string(i), panel->transform(), {.position = {x, y}, .size = {400, 120}},
                                                std::string(kLanguageNames[i]));
        languages.btnLanguages[i] = button;
        engine::Image* mark = ImageNode("Mark", button->transform(), {.position = {170, 0}, .size = {40, 40}}, "spr-white");
        mark->raycastTarget = false;
        // The button and its mark share the index i, which is also the index of the language's
        // name.
        languages.imgStatus[i] = mark;
    }
    languages.btnClose = LocalizedButton("Close", panel->transform(), {.position = {0, -640}, .size = {380, 110}}, "key_close");
    panel->gameObject()->SetActive(false);
    return shell.root->gameObject();
}

}  // namespace

void RegisterSettingsPrefab(engine::AssetCatalog& catalog) { catalog.RegisterPrefab("PopupSetting", BuildSetting); }

}  // namespace game::content
