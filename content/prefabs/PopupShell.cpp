/*
 * Builds the frame of a popup template and the pieces that go into it: the root, the panel with
 * its title, localized texts and buttons, and switch rows. A template makes its Shell first, adds
 * its popup component to the root, then calls AnchorPanel so that the popup's animation works on
 * the panel made here. Localized pieces are created with empty text and then passed to Localize,
 * which binds them to a string key.
 */
#include "content/prefabs/PopupShell.h"

#include "core/language/LocalizeCustom.h"
#include "core/statics/Static.h"
#include "engine/localization/LocalizeStringEvent.h"
#include "engine/object/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/popups/PopupBase.h"

namespace game::content {

namespace {
constexpr float kFirstRowY = -120;
constexpr float kRowStep = -150;
}  // namespace

// Row 0 lies at y -120 and row 2 at -120 - 2 * 150 = -420; the rows are 120 high, so 30 units stay
// free between them.
Place Row(int index) { return {.position = {0, kFirstRowY + kRowStep * static_cast<float>(index)}, .size = {420, 120}}; }

Shell PopupShell(const std::string& key, const std::string& title, engine::Vector2 size) {
    engine::RectTransform* root = Stretch(key, nullptr);
    engine::RectTransform* panel = ImageNode("Panel", root, {.size = size}, "spr-popup-panel")->rectTransform();
    panel->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0;
    // The title's middle is 120 below the panel's top edge: for a height of 900 it lies at y 330.
    // Its width leaves 40 units on either side.
    engine::Text* text = TextNode("Title", panel, {.position = {0, size.y / 2 - 120}, .size = {size.x - 80, 120}}, title, 64,
                                  engine::Color(0.35f, 0.2f, 0.1f));
    return {root, panel, text};
}

Shell LocalizedShell(const std::string& key, const std::string& titleKey, engine::Vector2 size) {
    Shell shell = PopupShell(key, "", size);
    Localize(shell.title, titleKey);
    return shell;
}

void Localize(engine::Text* text, const std::string& key) {
    const engine::LocalizedString entry(Static::LocalizeTable, key);
    auto* binding = text->gameObject()->AddComponent<engine::LocalizeStringEvent>();
    binding->SetStringReference(entry);
    auto* localize = text->gameObject()->AddComponent<LocalizeCustom>();
    // The binding and LocalizeCustom get the same entry, so a key changed later has to be changed
    // in both.
    localize->m_StringReference = entry;
    localize->txtLocalize = text;
    localize->localizeStringEvent = binding;
}

engine::Text* LocalizedText(const std::string& name, engine::Transform* parent, const Place& place, const std::string& key,
                            int fontSize, engine::Color color) {
    engine::Text* text = TextNode(name, parent, place, "", fontSize, color);
    Localize(text, key);
    return text;
}

engine::Button* LocalizedButton(const std::string& name, engine::Transform* parent, const Place& place, const std::string& key) {
    engine::Button* button = LabelledButton(name, parent, place, "");
    // A button without a text below it is returned unlocalized.
    if (auto* label = button->GetComponentInChildren<engine::Text>()) Localize(label, key);
    return button;
}

engine::RectTransform* SwitchRow(const std::string& name, engine::Transform* parent, float y, const std::string& key,
                                 engine::Ref<engine::Image>& status) {
    engine::Button* button = ButtonNode(name, parent, {.position = {0, y}, .size = {600, 110}}, "spr-button-wide");
    LocalizedText("Label", button->transform(), {.position = {-90, 0}, .size = {380, 80}}, key, 40);
    status = ImageNode("Status", button->transform(), {.position = {210, 0}, .size = {130, 70}}, "spr-switch-on");
    // The picture lies over the button, so it must not take the pointer itself.
    status->raycastTarget = false;
    return static_cast<engine::RectTransform*>(button->transform());
}

void AnchorPanel(PopupBase& popup, const Shell& shell) {
    // Finds the canvas group that PopupShell put on the panel, so the shell has to come from
    // there.
    popup.forceAnchor.cgDialog = shell.panel->gameObject()->GetComponent<engine::CanvasGroup>();
    popup.forceAnchor.rectPanel = shell.panel;
}

}  // namespace game::content
