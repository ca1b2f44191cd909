/*
 * Builds the general popups, from loading and rating to hints and boosters, and registers a
 * builder for each. Apart from the loading dialog, each builder makes a localized shell, adds its
 * popup component to the root, anchors the panel and stores the parts it creates in the
 * component's fields. Close buttons that have no field are bound to the popup's CallClose on the
 * spot. Texts for prices, names and amounts are mostly created empty and kept in fields to be
 * filled later.
 */
#include "content/prefabs/PopupPrefabs.h"

#include <string>

#include "content/prefabs/PopupShell.h"
#include "content/scenes/UiBuild.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/popups/PopupHint.h"
#include "ui/popups/PopupMoreBooster.h"
#include "ui/popups/PopupNetwork.h"
#include "ui/popups/PopupNewBooster.h"
#include "ui/popups/PopupRate.h"
#include "ui/popups/PopupRemoveAds.h"

namespace game::content {
namespace {

// Shown over the dimmer and never closed: no panel to animate.
engine::GameObject* BuildLoading() {
    engine::RectTransform* root = Stretch("DialogLoading", nullptr);
    // The plain base class is enough here: there are no parts to store, and without a panel there
    // is nothing to pass to AnchorPanel.
    root->gameObject()->AddComponent<PopupBase>();
    ImageNode("Spinner", root, {.size = {160, 160}}, "spr-loading")->raycastTarget = false;
    TextNode("Label", root, {.position = {0, -140}, .size = {600, 80}}, "LOADING...", 48);
    return root->gameObject();
}

engine::GameObject* BuildRemoveAds() {
    Shell shell = LocalizedShell("PopupRemoveAds", "key_removeads");
    auto* popup = shell.root->gameObject()->AddComponent<PopupRemoveAds>();
    AnchorPanel(*popup, shell);
    engine::Image* bonus = ImageNode("GoldBonus", shell.panel, {.position = {0, 150}, .size = {200, 200}}, "IconGoldBig");
    bonus->raycastTarget = false;
    popup->rectGoldBonus = bonus->rectTransform();
    // A child of the bonus icon, so it moves and scales with rectGoldBonus. The amount is a fixed
    // text, so a change of the bonus has to be made here as well.
    TextNode("Bonus", bonus->transform(), {.position = {0, -130}, .size = {300, 60}}, "+800", 48, engine::Color(0.35f, 0.2f, 0.1f));
    LocalizedText("Desc", shell.panel, {.position = {0, -60}, .size = {700, 100}}, "key_removeadsdesc", 36,
                  engine::Color(0.35f, 0.2f, 0.1f));
    // The buy button has no fixed label: its only text is the cost, empty until the price is set
    // through txtCost.
    popup->btnBuy = ButtonNode("Buy", shell.panel, Row(1), "spr-button-gold");
    popup->txtCost = TextNode("Cost", popup->btnBuy->transform(), {.size = {400, 100}}, "", 44);
    popup->btnClose = LocalizedButton("Close", shell.panel, Row(2), "key_close");
    return shell.root->gameObject();
}

engine::GameObject* BuildHint() {
    Shell shell = LocalizedShell("PopUpHint", "key_hint", {800, 1000});
    auto* popup = shell.root->gameObject()->AddComponent<PopupHint>();
    AnchorPanel(*popup, shell);
    // The 640 frame leaves a margin of 20 around the 600 picture inside it. Moving or scaling
    // rectHint takes the picture along.
    popup->rectHint = Node("Hint", shell.panel, {.position = {0, 200}, .size = {640, 640}});
    popup->imgHint = ImageNode("Picture", popup->rectHint.get(), {.size = {600, 600}}, "spr-white");
    popup->imgHint->raycastTarget = false;
    engine::Button* close = LocalizedButton("Close", shell.panel, {.position = {0, -420}, .size = {380, 110}}, "key_close");
    // This button is not stored in the popup, so its click must be bound here or it would do
    // nothing.
    close->onClick.AddListener(engine::Action<>::Bind(popup, &PopupHint::CallClose));
    return shell.root->gameObject();
}

engine::GameObject* BuildNetwork() {
    Shell shell = LocalizedShell("PopupNetwork", "key_nonetwork", {800, 700});
    auto* popup = shell.root->gameObject()->AddComponent<PopupNetwork>();
    AnchorPanel(*popup, shell);
    LocalizedText("Desc", shell.panel, {.position = {0, 40}, .size = {700, 140}}, "key_nonetworkdesc", 38,
                  engine::Color(0.35f, 0.2f, 0.1f));
    // Kept in a field and left without a listener here, unlike the hint's close button, which is
    // bound where it is built.
    popup->btnOK = LocalizedButton("OK", shell.panel, {.position = {0, -170}, .size = {420, 120}}, "key_ok");
    return shell.root->gameObject();
}

// Rate: the mascot, the request, five stars to choose from, the rate button, and the thanks.
engine::GameObject* BuildRate() {
    Shell shell = LocalizedShell("PopupRate", "key_ratetitle", {860, 900});
    auto* popup = shell.root->gameObject()->AddComponent<PopupRate>();
    AnchorPanel(*popup, shell);
    UIPopupRate& ui = popup->uiPopupRate;
    const engine::Color ink(0.35f, 0.2f, 0.1f);
    ui.rectPopupRate = shell.panel;
    // The panel's own image serves as the background. The result is used unchecked on the next
    // line, so the shell's panel must carry an Image.
    ui.imgBG = shell.panel->GetComponent<engine::Image>();
    ui.imgBG->raycastTarget = false;
    ui.gobWumba = ImageNode("Wumba", shell.panel, {.position = {0, 200}, .size = {200, 200}}, "spr-avatar")->gameObject();
    ui.gobDesc = LocalizedText("Desc", shell.panel, {.position = {0, 50}, .size = {760, 80}}, "key_ratedesc", 38, ink)->gameObject();
    // Lies at the same place as the request text and starts inactive. When the thanks are shown,
    // gobDesc has to be hidden or the two texts overlap.
    engine::Text* thanks = LocalizedText("Thanks", shell.panel, {.position = {0, 50}, .size = {760, 80}}, "key_ratethanks", 40, ink);
    thanks->gameObject()->SetActive(false);
    ui.gobThanks = thanks->gameObject();
    engine::RectTransform* stars = Node("Stars", shell.panel, {.position = {0, -90}, .size = {760, 140}});
    ui.gobStars = stars->gameObject();
    // The popup has five separate button fields, so this table of their addresses lets the loop
    // fill them by index. The order matters: entry i must be the field of star i + 1.
    engine::Ref<engine::Button>* buttons[] = {&ui.btnStar1, &ui.btnStar2, &ui.btnStar3, &ui.btnStar4, &ui.btnStar5};
    for (int i = 0; i < 5; ++i) {
        // Star1 is at -280 and each next one 140 further, up to Star5 at 280. With 120 wide
        // buttons the gaps are 20.
        engine::Button* star = ButtonNode("Star" + std::to_string(i + 1), stars, {.position = {-280.0f + 140.0f * i, 0}, .size = {120, 120}},
                                          "spr-bar-back");
        *buttons[i] = star;
        // The lit star is a separate child over the button's dim background. Switching it on or
        // off changes the look only, and with raycastTarget off it leaves the tap to the button
        // beneath.
        engine::Image* filled = ImageNode("Filled", star->transform(), {.size = {110, 110}}, "spr-star");
        filled->raycastTarget = false;
        filled->gameObject()->SetActive(false);
        ui.imgStar[i] = filled;
    }
    ui.btnRate = LocalizedButton("Rate", shell.panel, {.position = {0, -290}, .size = {420, 120}}, "key_rate");
    // No star is lit at the start, so the rate button cannot be used until it is made
    // interactable.
    ui.btnRate->SetInteractable(false);
    return shell.root->gameObject();
}

// The icon shared by the two booster popups. It starts at alpha 0, to be faded in, and both
// callers then set their own position, (0, -120) within their Content node.
engine::Image* BoosterIcon(engine::RectTransform* panel) {
    engine::Image* icon = ImageNode("Icon", panel, {.position = {0, 150}, .size = {180, 180}}, "spr-booster-icon");
    icon->raycastTarget = false;
    icon->SetAlpha(0);
    return icon;
}

// The same brown that the builders above write out in full; as a constant it is visible only from
// here down.
const engine::Color kInk(0.35f, 0.2f, 0.1f);

engine::GameObject* BuildMoreBooster() {
    Shell shell = LocalizedShell("PopupMoreBooster", "key_morebooster", {800, 1000});
    auto* popup = shell.root->gameObject()->AddComponent<PopupMoreBooster>();
    AnchorPanel(*popup, shell);
    ButtonPopupMoreBooster& ui = popup->buttonPopupMoreBooster;
    // The icon, name, description and amount all hang from this one node, so they can be moved
    // together, while the buttons stay children of the panel.
    ui.rectMoreBooster = Node("Content", shell.panel, {.position = {0, 495}, .size = {760, 600}});
    engine::RectTransform* content = ui.rectMoreBooster.get();
    ui.imgIcon = BoosterIcon(content);
    ui.imgIcon->rectTransform()->SetAnchoredPosition({0, -120});
    ui.txtName = TextNode("Name", content, {.position = {0, -260}, .size = {700, 70}}, "", 50, kInk);
    ui.txtDesc = TextNode("Desc", content, {.position = {0, -330}, .size = {700, 70}}, "", 32, kInk);
    ui.txtNumberAdd = TextNode("Amount", content, {.position = {0, -400}, .size = {300, 60}}, "", 44, kInk);
    // Free and BuyGold start at mirrored places, 500 to either side. The popup gets the rects of
    // both buttons, not the buttons.
    engine::Button* free = ButtonNode("Free", shell.panel, {.position = {500, -330}, .size = {280, 120}}, "spr-button-video");
    LocalizedText("Label", free->transform(), {.size = {260, 80}}, "key_free", 44);
    ui.rectButtonFree = static_cast<engine::RectTransform*>(free->transform());
    engine::Button* gold = ButtonNode("BuyGold", shell.panel, {.position = {-500, -330}, .size = {280, 120}}, "spr-button-gold");
    ui.txtCost = TextNode("Cost", gold->transform(), {.size = {260, 80}}, "", 44);
    ui.rectButtonBuyGold = static_cast<engine::RectTransform*>(gold->transform());
    engine::Button* close = LocalizedButton("Close", shell.panel, {.position = {0, -450}, .size = {300, 90}}, "key_close");
    close->onClick.AddListener(engine::Action<>::Bind(popup, &PopupMoreBooster::CallClose));
    return shell.root->gameObject();
}

// Uses the same content layout as the popup above, but has a single claim button and builds no
// close button.
engine::GameObject* BuildNewBooster() {
    Shell shell = LocalizedShell("PopupNewBooster", "key_newbooster", {800, 1000});
    auto* popup = shell.root->gameObject()->AddComponent<PopupNewBooster>();
    AnchorPanel(*popup, shell);
    ButtonPopupNewBooster& ui = popup->buttonPopupNewBooster;
    ui.rectMoreBooster = Node("Content", shell.panel, {.position = {0, 495}, .size = {760, 600}});
    engine::RectTransform* content = ui.rectMoreBooster.get();
    ui.imgIcon = BoosterIcon(content);
    ui.imgIcon->rectTransform()->SetAnchoredPosition({0, -120});
    ui.txtName = TextNode("Name", content, {.position = {0, -260}, .size = {700, 70}}, "", 50, kInk);
    ui.txtDesc = TextNode("Desc", content, {.position = {0, -330}, .size = {700, 70}}, "", 32, kInk);
    ui.txtNum = TextNode("Num", content, {.position = {0, -400}, .size = {300, 60}}, "", 44, kInk);
    ui.rectButtonClaim = static_cast<engine::RectTransform*>(
        LocalizedButton("Claim", shell.panel, {.position = {500, -330}, .size = {420, 120}}, "key_claim")->transform());
    return shell.root->gameObject();
}

}  // namespace

// Registration order does not matter, but the keys must be spelled exactly: "PopUpHint" has a
// capital U, unlike the others, and matches the name of its shell.
void RegisterPopupPrefabs(engine::AssetCatalog& catalog) {
    catalog.RegisterPrefab("PopupRate", BuildRate);
    catalog.RegisterPrefab("PopUpHint", BuildHint);
    catalog.RegisterPrefab("PopupNetwork", BuildNetwork);
    catalog.RegisterPrefab("DialogLoading", BuildLoading);
    catalog.RegisterPrefab("PopupRemoveAds", BuildRemoveAds);
    catalog.RegisterPrefab("PopupMoreBooster", BuildMoreBooster);
    catalog.RegisterPrefab("PopupNewBooster", BuildNewBooster);
}

}  // namespace game::content
