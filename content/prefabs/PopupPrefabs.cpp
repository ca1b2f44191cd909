#include "content/prefabs/PopupPrefabs.h"

#include <string>

#include "content/prefabs/PopupShell.h"
#include "content/scenes/UiBuild.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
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

namespace game::content {
namespace {

engine::GameObject* BuildLevelComplete() {
    Shell shell = PopupShell("PopupLevelComplete", "LEVEL COMPLETE");
    auto* popup = shell.root->gameObject()->AddComponent<PopupLevelCompleted>();
    AnchorPanel(*popup, shell);
    popup->btnNextLevel = LabelledButton("Next", shell.panel, Row(0), "NEXT");
    popup->btnMenu = LabelledButton("Menu", shell.panel, Row(1), "HOME");
    return shell.root->gameObject();
}

engine::GameObject* BuildLevelLose() {
    Shell shell = PopupShell("PopupLevelLose", "LEVEL FAILED");
    auto* popup = shell.root->gameObject()->AddComponent<PopupLevelLose>();
    AnchorPanel(*popup, shell);
    popup->btnRetry = LabelledButton("Retry", shell.panel, Row(0), "RETRY");
    popup->btnHome = LabelledButton("Home", shell.panel, Row(1), "HOME");
    return shell.root->gameObject();
}

engine::GameObject* BuildTimeOut() {
    Shell shell = PopupShell("PopupTimeOut", "TIME'S UP");
    auto* popup = shell.root->gameObject()->AddComponent<PopupTimeOut>();
    AnchorPanel(*popup, shell);
    popup->btnGold = LabelledButton("Gold", shell.panel, Row(0), "MORE TIME: GOLD");
    popup->btnFree = LabelledButton("Free", shell.panel, Row(1), "MORE TIME: VIDEO");
    popup->btnGiveUp = LabelledButton("GiveUp", shell.panel, Row(2), "GIVE UP");
    return shell.root->gameObject();
}

// A stand-in that only closes, with its button's label.
template <typename P>
engine::GameObject* BuildCloseOnly(const std::string& key, const std::string& title, const std::string& label) {
    Shell shell = PopupShell(key, title);
    auto* popup = shell.root->gameObject()->AddComponent<P>();
    AnchorPanel(*popup, shell);
    popup->btnClose = LabelledButton("Close", shell.panel, Row(0), label);
    return shell.root->gameObject();
}

// Shown over the dimmer and never closed: no panel to animate.
engine::GameObject* BuildLoading() {
    engine::RectTransform* root = Stretch("DialogLoading", nullptr);
    root->gameObject()->AddComponent<PopupBase>();
    ImageNode("Spinner", root, {.size = {160, 160}}, "spr-loading")->raycastTarget = false;
    TextNode("Label", root, {.position = {0, -140}, .size = {600, 80}}, "LOADING...", 48);
    return root->gameObject();
}

engine::GameObject* BuildPause() {
    Shell shell = PopupShell("PopupPause", "PAUSED");
    auto* popup = shell.root->gameObject()->AddComponent<PopupPause>();
    AnchorPanel(*popup, shell);
    popup->btnClose = LabelledButton("Close", shell.panel, Row(0), "RESUME");
    popup->btnHome = LabelledButton("Home", shell.panel, Row(1), "HOME");
    return shell.root->gameObject();
}

engine::GameObject* BuildRemoveAds() {
    Shell shell = PopupShell("PopupRemoveAds", "REMOVE ADS");
    auto* popup = shell.root->gameObject()->AddComponent<PopupRemoveAds>();
    AnchorPanel(*popup, shell);
    popup->btnBuy = LabelledButton("Buy", shell.panel, Row(0), "BUY");
    popup->btnClose = LabelledButton("Close", shell.panel, Row(1), "CLOSE");
    return shell.root->gameObject();
}

engine::Image* BoosterIcon(engine::RectTransform* panel) {
    engine::Image* icon = ImageNode("Icon", panel, {.position = {0, 150}, .size = {180, 180}}, "spr-booster-icon");
    icon->raycastTarget = false;
    return icon;
}

engine::GameObject* BuildMoreBooster() {
    Shell shell = PopupShell("PopupMoreBooster", "MORE BOOSTERS");
    auto* popup = shell.root->gameObject()->AddComponent<PopupMoreBooster>();
    AnchorPanel(*popup, shell);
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
    AnchorPanel(*popup, shell);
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
    catalog.RegisterPrefab("PopupRate", [] { return BuildCloseOnly<PopupRate>("PopupRate", "ENJOYING THE GAME?", "LATER"); });
    catalog.RegisterPrefab("PopupSetting", [] { return BuildCloseOnly<PopupSetting>("PopupSetting", "SETTINGS", "CLOSE"); });
    catalog.RegisterPrefab("PopUpHint", [] { return BuildCloseOnly<PopupHint>("PopUpHint", "HINT", "CLOSE"); });
    catalog.RegisterPrefab("PopupNetwork", [] { return BuildCloseOnly<PopupNetwork>("PopupNetwork", "NO CONNECTION", "OK"); });
    catalog.RegisterPrefab("DialogLoading", BuildLoading);
    catalog.RegisterPrefab("PopupPause", BuildPause);
    catalog.RegisterPrefab("PopupRemoveAds", BuildRemoveAds);
    catalog.RegisterPrefab("PopupMoreBooster", BuildMoreBooster);
    catalog.RegisterPrefab("PopupNewBooster", BuildNewBooster);
}

}  // namespace game::content
