/*
 * Builds the message box and the star chest popup and registers a builder for each. Both start
 * from a shell with a fixed title, add the popup component to its root, anchor the panel and then
 * store the created nodes in the component's fields. The chest popup splits its parts over two
 * structs, one for the chest and its progress and one for the rewards, and the two share the claim
 * button. Parts that belong to a later stage are created inactive.
 */
#include "content/prefabs/MenuPopupPrefabs.h"

#include <string>

#include "content/art/PlaceholderArt.h"
#include "content/assets/ChestSkeleton.h"
#include "content/prefabs/PopupShell.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/object/GameObject.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/popups/PopupChest.h"
#include "ui/popups/PopupWarning.h"

namespace game::content {
namespace {

const engine::Color kInk(0.35f, 0.2f, 0.1f);

// The message text starts empty and is kept in txtWarning, so one template serves different
// messages.
engine::GameObject* BuildWarning() {
    Shell shell = PopupShell("PopupWarning", "NOTICE", {800, 700});
    auto* popup = shell.root->gameObject()->AddComponent<PopupWarning>();
    AnchorPanel(*popup, shell);
    popup->txtWarning = TextNode("Message", shell.panel, {.position = {0, 60}, .size = {700, 220}}, "", 44, kInk);
    popup->btnOK = LabelledButton("OK", shell.panel, {.position = {0, -130}, .size = {420, 120}}, "OK");
    popup->btnCancel = LabelledButton("Cancel", shell.panel, {.position = {0, -270}, .size = {420, 110}}, "CANCEL");
    popup->btnCancel->GetComponent<engine::Image>()->color = engine::Color(0.6f, 0.6f, 0.65f);
    return shell.root->gameObject();
}

// Takes the object itself and returns it, so that hiding can be part of the assignment to a field.
engine::GameObject* Hidden(engine::GameObject* object) {
    object->SetActive(false);
    return object;
}

// A reward of the chest: its big icon and what it gives, laid out by the popup from the chest.
engine::GameObject* Reward(const std::string& name, engine::RectTransform* panel, const std::string& icon,
                           const std::string& label) {
    engine::Image* image = ImageNode(name, panel, {.position = {0, -40}, .size = {160, 160}}, icon);
    image->raycastTarget = false;
    // The label is a child and shrinks with the icon: at 0.3 the 160 icon measures 48 and the 260
    // wide label 78. Raising the scale to 1 brings both to full size together.
    image->transform()->SetLocalScale({0.3f, 0.3f, 0.3f});
    TextNode("Label", image->transform(), {.position = {0, -100}, .size = {260, 50}}, label, 36, kInk);
    return Hidden(image->gameObject());
}

engine::GameObject* BuildChest() {
    Shell shell = PopupShell("PopupOpenChest", "STAR CHEST", {800, 1000});
    auto* popup = shell.root->gameObject()->AddComponent<PopupChest>();
    AnchorPanel(*popup, shell);
    PopupChestUI& progress = popup->chestProgress;
    PopupChestRewardUI& reward = popup->chestRewardUI;
    engine::RectTransform* panel = shell.panel;

    progress.gobChestShadow =
        Hidden(ImageNode("Shadow", panel, {.position = {0, -130}, .size = {300, 50}}, "spr-bar-back")->gameObject());
    // The rewards rise from the chest to their slots above it.
    auto* chest = Node("Chest", panel, {.position = {0, -50}, .size = {300, 300}})->gameObject()->AddComponent<engine::SkeletonGraphic>();
    // Looked up while the popup is built, so the chest skeleton must be in the current catalog by
    // then.
    chest->skeletonDataAsset = engine::AssetCatalog::Current().Get<engine::SkeletonDataAsset>(std::string(kChestSkeletonKey));
    chest->raycastTarget = false;
    progress.skeChest = chest;
    progress.txtDesc = TextNode("Desc", panel, {.position = {0, -200}, .size = {700, 60}}, "COLLECT STARS TO OPEN THE CHEST", 34, kInk);

    engine::RectTransform* bar = Node("Progress", panel, {.position = {-30, -280}, .size = {520, 56}});
    ImageNode("Back", bar, {.size = {520, 56}}, "spr-bar-back");
    engine::Image* fill = ImageNode("Fill", bar, {.size = {520, 56}}, "spr-bar-fill");
    // A filled image keeps its 520 width and shows only a part of itself, from 0 for nothing to 1
    // for all, so the art is not squeezed at low progress.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->SetFillAmount(0);
    progress.imgProgress = fill;
    progress.txtProgress = TextNode("Count", bar, {.size = {520, 56}}, "0/0", 36);
    // Made before the icon and therefore drawn behind it. Both share a centre, and 110 by 95
    // against 90 by 75 leaves a rim of 10 on each side.
    progress.gobChestIconOutline =
        Hidden(ImageNode("IconOutline", bar, {.position = {300, 0}, .size = {110, 95}}, "spr-chest-outline")->gameObject());
    progress.gobChestIcon = ImageNode("Icon", bar, {.position = {300, 0}, .size = {90, 75}}, "spr-chest")->gameObject();

    // The four rewards are all built, at the same place and inactive; the labels are fixed texts,
    // so a change in what the chest gives must be made here too.
    reward.gold = Reward("Gold", panel, "IconGoldBig", "+100 GOLD");
    reward.boosterHint = Reward("Hint", panel, "IconBoosterHintBig", "+1 HINT");
    reward.boosterFrozen = Reward("Frozen", panel, "IconBoosterFrozenTimeBig", "+1 FROZEN TIME");
    reward.boosterCompass = Reward("Compass", panel, "IconBoosterCompassBig", "+1 COMPASS");

    // In front of everything but the claim, which must stay tappable after the opening.
    auto* block = Stretch("BlockInteract", panel)->gameObject();
    // Clear but still an image, so once active it can catch taps without being seen. It starts
    // inactive, or it would cover the panel from the beginning.
    block->AddComponent<engine::Image>()->color = engine::Color(0, 0, 0, 0);
    progress.gobBlockInterac = Hidden(block);
    // Continue and Claim have the same place and size and both start inactive. Show one at a time:
    // Claim is created later and would cover Continue.
    progress.btnContinue = LabelledButton("Continue", panel, {.position = {0, -400}, .size = {420, 110}}, "CONTINUE");
    Hidden(progress.btnContinue->gameObject());
    engine::Button* claim = LabelledButton("Claim", panel, {.position = {0, -400}, .size = {420, 110}}, "CLAIM");
    Hidden(claim->gameObject());
    // Both structs point to the same button, so hiding it or adding a listener through one is seen
    // through the other.
    progress.btnClaim = claim;
    reward.btnClaim = claim;
    return shell.root->gameObject();
}

}  // namespace

// The keys match the names the builders give their shells; anyone opening these popups has to use
// the same strings.
void RegisterMenuPopupPrefabs(engine::AssetCatalog& catalog) {
    catalog.RegisterPrefab("PopupWarning", BuildWarning);
    catalog.RegisterPrefab("PopupOpenChest", BuildChest);
}

}  // namespace game::content
