#include "content/prefabs/PopupPrefabs.h"

#include <string>

#include "content/scenes/UiBuild.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/popups/PopupLevelCompleted.h"
#include "ui/popups/PopupLevelLose.h"
#include "ui/popups/PopupMoreBooster.h"
#include "ui/popups/PopupNewBooster.h"
#include "ui/popups/PopupPause.h"
#include "ui/popups/PopupRate.h"
#include "ui/popups/PopupRemoveAds.h"
#include "ui/popups/PopupTimeOut.h"

namespace game::content {
namespace {

// Button rows from the panel's middle down, in canvas units.
constexpr float kFirstRowY = -120;
constexpr float kRowStep = -150;

Place Row(int index) { return {.position = {0, kFirstRowY + kRowStep * static_cast<float>(index)}, .size = {420, 120}}; }

struct Shell {
    engine::RectTransform* root;
    engine::RectTransform* panel;
};

// A popup fills its parent; its panel takes the taps that miss the buttons.
Shell PopupShell(const std::string& key, const std::string& title) {
    engine::RectTransform* root = Node(key, nullptr, {.size = {0, 0}});
    root->SetAnchorMin({0, 0});
    root->SetAnchorMax({1, 1});
    engine::RectTransform* panel = ImageNode("Panel", root, {.size = {800, 900}}, "spr-popup-panel")->rectTransform();
    TextNode("Title", panel, {.position = {0, 330}, .size = {720, 120}}, title, 64, engine::Color(0.35f, 0.2f, 0.1f));
    return {root, panel};
}

engine::GameObject* BuildLevelComplete() {
    Shell shell = PopupShell("PopupLevelComplete", "LEVEL COMPLETE");
    auto* popup = shell.root->gameObject()->AddComponent<PopupLevelCompleted>();
    popup->btnNextLevel = LabelledButton("Next", shell.panel, Row(0), "NEXT");
    popup->btnMenu = LabelledButton("Menu", shell.panel, Row(1), "HOME");
    return shell.root->gameObject();
}

engine::GameObject* BuildLevelLose() {
    Shell shell = PopupShell("PopupLevelLose", "LEVEL FAILED");
    auto* popup = shell.root->gameObject()->AddComponent<PopupLevelLose>();
    popup->btnRetry = LabelledButton("Retry", shell.panel, Row(0), "RETRY");
    popup->btnHome = LabelledButton("Home", shell.panel, Row(1), "HOME");
    return shell.root->gameObject();
}

engine::GameObject* BuildTimeOut() {
    Shell shell = PopupShell("PopupTimeOut", "TIME'S UP");
    auto* popup = shell.root->gameObject()->AddComponent<PopupTimeOut>();
    popup->btnGold = LabelledButton("Gold", shell.panel, Row(0), "MORE TIME: GOLD");
    popup->btnFree = LabelledButton("Free", shell.panel, Row(1), "MORE TIME: VIDEO");
    popup->btnGiveUp = LabelledButton("GiveUp", shell.panel, Row(2), "GIVE UP");
    return shell.root->gameObject();
}

engine::GameObject* BuildRate() {
    Shell shell = PopupShell("PopupRate", "ENJOYING THE GAME?");
    shell.root->gameObject()->AddComponent<PopupRate>()->btnClose = LabelledButton("Close", shell.panel, Row(0), "LATER");
    return shell.root->gameObject();
}

engine::GameObject* BuildPause() {
    Shell shell = PopupShell("PopupPause", "PAUSED");
    auto* popup = shell.root->gameObject()->AddComponent<PopupPause>();
    popup->btnClose = LabelledButton("Close", shell.panel, Row(0), "RESUME");
    popup->btnHome = LabelledButton("Home", shell.panel, Row(1), "HOME");
    return shell.root->gameObject();
}

engine::GameObject* BuildRemoveAds() {
    Shell shell = PopupShell("PopupRemoveAds", "REMOVE ADS");
    auto* popup = shell.root->gameObject()->AddComponent<PopupRemoveAds>();
    popup->btnBuy = LabelledButton("Buy", shell.panel, Row(0), "BUY");
    popup->btnClose = LabelledButton("Close", shell.panel, Row(1), "CLOSE");
    return shell.root->gameObject();
}

engine::Image* BoosterIcon(engine::RectTransform* panel) {
    engine::Image* icon = ImageNode("Icon", panel, {.position = {0, 150}, .size = {180, 180}}, "spr-booster-hint");
    icon->raycastTarget = false;
    return icon;
}

engine::GameObject* BuildMoreBooster() {
    Shell shell = PopupShell("PopupMoreBooster", "MORE BOOSTERS");
    auto* popup = shell.root->gameObject()->AddComponent<PopupMoreBooster>();
    popup->imgIcon = BoosterIcon(shell.panel);
    popup->txtNumberAdd = TextNode("Amount", shell.panel, {.position = {0, 20}, .size = {400, 80}}, "x1", 50);
    popup->btnBuyGold = LabelledButton("BuyGold", shell.panel, Row(1), "BUY");
    popup->txtCost = TextNode("Cost", popup->btnBuyGold->transform(), {.position = {0, -80}, .size = {400, 50}}, "", 36);
    popup->btnFree = LabelledButton("Free", shell.panel, Row(2), "FREE");
    return shell.root->gameObject();
}

engine::GameObject* BuildNewBooster() {
    Shell shell = PopupShell("PopupNewBooster", "NEW BOOSTER");
    auto* popup = shell.root->gameObject()->AddComponent<PopupNewBooster>();
    popup->imgIcon = BoosterIcon(shell.panel);
    popup->txtName = TextNode("Name", shell.panel, {.position = {0, 20}, .size = {700, 70}}, "", 50);
    popup->txtDesc = TextNode("Desc", shell.panel, {.position = {0, -50}, .size = {700, 70}}, "", 32);
    popup->txtNum = TextNode("Num", shell.panel, {.position = {0, -110}, .size = {300, 60}}, "", 44);
    popup->btnClaim = LabelledButton("Claim", shell.panel, Row(2), "CLAIM");
    return shell.root->gameObject();
}

}  // namespace

void RegisterPopupPrefabs(engine::AssetCatalog& catalog) {
    catalog.RegisterPrefab("PopupLevelComplete", BuildLevelComplete);
    catalog.RegisterPrefab("PopupLevelLose", BuildLevelLose);
    catalog.RegisterPrefab("PopupTimeOut", BuildTimeOut);
    catalog.RegisterPrefab("PopupRate", BuildRate);
    catalog.RegisterPrefab("PopupPause", BuildPause);
    catalog.RegisterPrefab("PopupRemoveAds", BuildRemoveAds);
    catalog.RegisterPrefab("PopupMoreBooster", BuildMoreBooster);
    catalog.RegisterPrefab("PopupNewBooster", BuildNewBooster);
}

}  // namespace game::content
