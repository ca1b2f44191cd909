/*
 * Builds the object trees of the five popups shown over a level and hands the catalog one builder
 * function for each. Each builder makes a localized shell, adds its popup component to the shell's
 * root, passes both to AnchorPanel and then stores the nodes it creates in the component's UI
 * struct, which is how the popup reaches its parts. Many parts start in the state from which they
 * are revealed: inactive, at alpha 0, scaled down or away from the middle. Skeletons and switch
 * sprites are looked up in the current catalog while a builder runs, so they must be available by
 * then.
 */
#include "content/prefabs/LevelPopupPrefabs.h"

#include <string>

#include "content/assets/PopupSkeletons.h"
#include "content/prefabs/PopupShell.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/math/AnimationCurve.h"
#include "engine/object/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/popups/PopupGiveUp.h"
#include "ui/popups/PopupLevelCompleted.h"
#include "ui/popups/PopupLevelLose.h"
#include "ui/popups/PopupPause.h"
#include "ui/popups/PopupTimeOut.h"

namespace game::content {
namespace {

// Passed for text that lies on the panel or on a bar. Button labels leave the colour out and take
// the helper's default.
const engine::Color kInk(0.35f, 0.2f, 0.1f);
// Alpha 0 makes an image invisible while its node stays active. That is how OpenBox and the
// give-up backdrop become tap areas that nobody sees.
const engine::Color kClear(0, 0, 0, 0);

// Switches the part's whole object off, children included, and returns the same pointer, so a call
// can wrap the creation inside an assignment. Being a template it keeps the static type: a hidden
// Button is still a Button to the caller. The part must not be null.
template <typename T>
T* Hidden(T* part) {
    part->gameObject()->SetActive(false);
    return part;
}

// The cast is unchecked, so pass only components that sit on UI nodes, whose transform really is a
// RectTransform.
engine::RectTransform* Rect(engine::Component* part) { return static_cast<engine::RectTransform*>(part->transform()); }

/// A part that the popup fades in: a canvas group at alpha 0.
engine::RectTransform* Faded(engine::RectTransform* rect) {
    // The group's alpha covers the children too, so a faded button hides its labels with it. A new
    // group is added on each call, so use it once per node.
    rect->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0;
    return rect;
}

// Makes a node and puts a skeleton on it, with its data fetched by key from the current catalog at
// this moment.
engine::SkeletonGraphic* Skeleton(const std::string& name, engine::Transform* parent, const Place& place, std::string_view key) {
    auto* skeleton = Node(name, parent, place)->gameObject()->AddComponent<engine::SkeletonGraphic>();
    skeleton->skeletonDataAsset = engine::AssetCatalog::Current().Get<engine::SkeletonDataAsset>(std::string(key));
    // Decoration only: it must not take taps meant for something it overlaps.
    skeleton->raycastTarget = false;
    return skeleton;
}

// An image that does not react to taps. Where an image's own raycast setting should stay as it is,
// as for the full-screen Interact backdrop, the code calls ImageNode directly.
engine::Image* Picture(const std::string& name, engine::Transform* parent, const Place& place, const std::string& art) {
    engine::Image* image = ImageNode(name, parent, place, art);
    image->raycastTarget = false;
    return image;
}

// Win: the title, the fragment bar with its small gift box, the multiplier bar, the two claims,
// and over everything the gift-box panel that five fragments open.
engine::GameObject* BuildLevelComplete() {
    Shell shell = LocalizedShell("PopupLevelComplete", "key_levelcomplete", {900, 1300});
    auto* popup = shell.root->gameObject()->AddComponent<PopupLevelCompleted>();
    // AnchorPanel takes the popup component, so the component has to be added to the root first.
    // The other builders keep the same order.
    AnchorPanel(*popup, shell);
    ButtonPopupLevelCompleted& ui = popup->btnPopupLevelCompleted;
    engine::RectTransform* panel = shell.panel;

    // The title stays active but starts unseen and at 60% of its size, ready to be faded in and
    // scaled up.
    ui.rectTitle = Faded(Rect(shell.title));
    ui.rectTitle->SetLocalScale({0.6f, 0.6f, 0.6f});

    ui.skeGiftBox = Hidden(Skeleton("GiftBox", panel, {.position = {-300, 330}, .size = {160, 160}}, kGiftBoxSkeletonKey));
    ui.rectGifBox = Hidden(Node("GiftProgress", panel, {.position = {60, 330}, .size = {445, 56}}));
    Picture("Back", ui.rectGifBox.get(), {.size = {445, 56}}, "spr-bar-back");
    // Hung from the bar's left end, so that a wider bar grows to the right.
    engine::Image* fill = Picture("Fill", ui.rectGifBox.get(), {.anchor = {0, 0.5f}, .size = {0, 56}}, "spr-gift-fill");
    Rect(fill)->SetPivot({0, 0.5f});
    // The fill starts 0 wide. At 445, the width of GiftProgress, it covers the whole bar.
    ui.imgProgressGifBox = Rect(fill);
    LocalizedText("Label", ui.rectGifBox.get(), {.position = {0, 60}, .size = {445, 50}}, "key_giftboxprogress", 32, kInk);

    ui.rectSlide = Hidden(Picture("Multiplier", panel, {.position = {0, 90}, .size = {660, 80}}, "spr-slide-bar")->rectTransform());
    // The bands mirror around the middle one, so the names "Bandx2" and "Bandx3" each occur twice
    // and a search by name would not be unique. Centres run from -240 in steps of 120: -240, -120,
    // 0, 120 and 240. At 110 wide, neighbours are 10 apart.
    const char* bands[] = {"x2", "x3", "x5", "x3", "x2"};
    for (int i = 0; i < 5; ++i)
        TextNode(std::string("Band") + bands[i], ui.rectSlide.get(), {.position = {-240.0f + 120.0f * i, 0}, .size = {110, 60}},
                 bands[i], 36, kInk);
    // The marker starts left of the first band, whose centre is at -240. It is made after the
    // bands and so is drawn over them, and at 110 high it stands out from the 80 high bar.
    ui.rectSlideContent = Picture("Marker", ui.rectSlide.get(), {.position = {-300, 0}, .size = {24, 110}}, "spr-slide-marker")
                              ->rectTransform();
    // Runs from 0 at time 0 to 1 at time 1, slow at both ends.
    ui.easeMoveSlide = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    ui.rectButton = Node("Claims", panel, {.position = {0, -250}, .size = {900, 200}});
    // The two claims start at mirrored places, -623 and 623, with their centres well beyond the
    // 450 that is half the width of Claims. They are also at alpha 0, so both position and alpha
    // have to change before they are in view.
    engine::Button* ads = ButtonNode("ClaimAds", ui.rectButton.get(), {.position = {-623, 0}, .size = {360, 170}}, "spr-button-video");
    ui.rectClaimAds = Faded(Rect(ads));
    ui.textClaimTime = TextNode("Multiplier", ads->transform(), {.position = {0, 40}, .size = {340, 60}}, "", 40);
    ui.textClaimMoneyAds = TextNode("Gold", ads->transform(), {.position = {0, -35}, .size = {340, 60}}, "", 44);
    engine::Button* normal = ButtonNode("ClaimNormal", ui.rectButton.get(), {.position = {623, 0}, .size = {360, 170}}, "spr-button-wide");
    ui.rectClaimNormal = Faded(Rect(normal));
    LocalizedText("Label", normal->transform(), {.position = {0, 40}, .size = {340, 60}}, "key_claim", 40);
    ui.textClaimMoneyNormal = TextNode("Gold", normal->transform(), {.position = {0, -35}, .size = {340, 60}}, "", 44);

    // Over the panel: the backdrop darkens, the big box drops in, opens and lays out its rewards.
    engine::Image* backdrop = ImageNode("Interact", shell.root, {.size = {1080, 1920}}, "spr-white");
    // Starts fully clear, so that switching it on changes nothing on screen until its alpha is
    // raised.
    backdrop->color = kClear;
    ui.gobImageInteract = Hidden(backdrop)->gameObject();
    // Created after the backdrop under the same root. Later siblings are drawn on top, so the
    // rewards stay bright while the backdrop darkens the panel behind them.
    engine::RectTransform* reward = Hidden(Stretch("RewardPanel", shell.root));
    ui.gobRewardPanel = reward->gameObject();
    ui.skeGiftBox2 = Skeleton("GiftBoxBig", reward, {.position = {-10, 121}, .size = {320, 320}}, kGiftBoxSkeletonKey);
    // Doubles the 320 square to 640 on screen. The box has no inactive flag of its own; it is
    // hidden through RewardPanel and appears together with it.
    ui.skeGiftBox2->transform()->SetLocalScale({2, 2, 2});
    engine::Button* open = ButtonNode("OpenBox", reward, {.position = {0, -200}, .size = {360, 360}}, "spr-white");
    open->GetComponent<engine::Image>()->color = kClear;
    LocalizedText("Label", open->transform(), {.position = {0, -230}, .size = {600, 70}}, "key_taptoopen", 44);
    // Off by its own flag as well as through RewardPanel, so showing the panel does not make the
    // box tappable yet. The button has to be switched on separately.
    ui.btnRewardBox = Hidden(open);
    // Builds one reward card. It returns the card's rect and writes the amount text through the
    // reference, so one call fills two fields of the popup. Both cards start at the same place,
    // inactive and at scale 0; they need an own position, activation and a scale before they can
    // be seen side by side.
    auto card = [reward](const std::string& name, const std::string& art, engine::Ref<engine::Text>& amount) {
        engine::Image* image = Picture(name, reward, {.position = {0, -200}, .size = {200, 200}}, art);
        image->transform()->SetLocalScale({0, 0, 0});
        amount = TextNode("Amount", image->transform(), {.position = {0, -140}, .size = {240, 70}}, "", 48);
        return Hidden(image)->rectTransform();
    };
    ui.rectRewardBooster = card("RewardBooster", "IconBoosterHintBig", ui.txtBoosterGiftBox);
    ui.rectRewardGold = card("RewardGold", "IconGoldBig", ui.txtGoldGiftBox);
    // Both claims are inactive in their own right too, so they stay away while the box is still
    // closed, even with RewardPanel showing.
    ui.btnClaimGiftBoxX2 = Hidden(LocalizedButton("ClaimGiftX2", reward, {.position = {0, -520}, .size = {460, 130}}, "key_claimx2"));
    ui.btnClaimGiftBox = Hidden(LocalizedButton("ClaimGift", reward, {.position = {0, -680}, .size = {420, 120}}, "key_claim"));
    return shell.root->gameObject();
}

// Time-out: the extra time and its two prices, the stars at stake, and giving up.
engine::GameObject* BuildTimeOut() {
    // No size is given here, so the panel gets the shell's default size.
    Shell shell = LocalizedShell("PopupTimeOut", "key_timeout");
    auto* popup = shell.root->gameObject()->AddComponent<PopupTimeOut>();
    AnchorPanel(*popup, shell);
    ButtonPopupTimeOut& ui = popup->buttonPopupTimeOut;
    engine::RectTransform* panel = shell.panel;
    ui.txtTimeSaveMe = TextNode("Time", panel, {.position = {0, 190}, .size = {500, 110}}, "", 90, kInk);
    LocalizedText("Desc", panel, {.position = {0, 90}, .size = {700, 80}}, "key_savemedesc", 36, kInk);
    Picture("Star", panel, {.position = {-60, 0}, .size = {70, 70}}, "spr-star");
    ui.txtStarLoss = TextNode("Stars", panel, {.position = {40, 0}, .size = {160, 70}}, "", 48, kInk);
    // Free and Gold start at mirrored places, 500 to the right and 500 to the left of the panel's
    // middle. The popup gets their rects, through which they can be moved.
    engine::Button* free = ButtonNode("Free", panel, {.position = {500, -150}, .size = {280, 130}}, "spr-button-video");
    LocalizedText("Label", free->transform(), {.size = {260, 80}}, "key_free", 44);
    ui.rectBtnFree = Rect(free);
    engine::Button* gold = ButtonNode("Gold", panel, {.position = {-500, -150}, .size = {280, 130}}, "spr-button-gold");
    ui.txtGoldCost = TextNode("Cost", gold->transform(), {.size = {260, 80}}, "", 44);
    ui.rectGold = Rect(gold);
    ui.rectBtnGiveUp = Rect(LocalizedButton("GiveUp", panel, {.position = {0, -320}, .size = {380, 110}}, "key_giveup"));
    // The colour tints the button's own image to grey, which sets giving up apart from the two
    // offers.
    ui.rectBtnGiveUp->GetComponent<engine::Image>()->color = engine::Color(0.6f, 0.6f, 0.65f);
    return shell.root->gameObject();
}

// Lose: the failed title, the mascot fading in, a box dropping in, then retry and home.
engine::GameObject* BuildLevelLose() {
    Shell shell = LocalizedShell("PopupLevelLose", "key_levelfailed", {800, 1000});
    auto* popup = shell.root->gameObject()->AddComponent<PopupLevelLose>();
    AnchorPanel(*popup, shell);
    ButtonPopupLevelLose& ui = popup->popupLevelLose;
    engine::RectTransform* panel = shell.panel;
    ui.rectTitleFailed = Faded(Rect(shell.title));
    ui.rectTitleFailed->SetLocalScale({0.6f, 0.6f, 0.6f});
    ui.skeWumba = Skeleton("Wumba", panel, {.position = {-120, 90}, .size = {240, 260}}, kMascotSkeletonKey);
    // The mascot fades through the alpha of its own colour, so it needs no canvas group. The white
    // leaves the skeleton's colours unchanged once the alpha rises.
    ui.skeWumba->color = engine::Color(1, 1, 1, 0);
    // At 2000 up, more than the 1920 height used for full-screen nodes here, the box waits out of
    // view above the panel.
    ui.rectBoxUnpack = Picture("Box", panel, {.position = {17, 2000}, .size = {200, 160}}, "spr-unpack-box")->rectTransform();
    // Both buttons are inactive, not just transparent, so neither can be tapped before it is
    // switched on.
    ui.rectButtonRetry = Rect(Hidden(LocalizedButton("Retry", panel, {.position = {0, -230}, .size = {420, 120}}, "key_retry")));
    ui.rectButtonHome = Rect(Hidden(LocalizedButton("Home", panel, {.position = {0, -380}, .size = {420, 110}}, "key_home")));
    return shell.root->gameObject();
}

// Give up: the question, the stars that would be dropped, give up or continue; the backdrop
// continues too.
engine::GameObject* BuildGiveUp() {
    Shell shell = LocalizedShell("PopupGiveUp", "key_giveuptitle", {800, 800});
    // Created after the shell's panel, so without the move to first sibling it would lie over the
    // dialog and take the taps meant for its buttons.
    engine::Button* backdrop = ButtonNode("Backdrop", shell.root, {.size = {1080, 1920}}, "spr-white");
    backdrop->GetComponent<engine::Image>()->color = kClear;
    // Behind the panel: a tap beside the dialog continues.
    backdrop->transform()->SetAsFirstSibling();
    auto* popup = shell.root->gameObject()->AddComponent<PopupGiveUp>();
    AnchorPanel(*popup, shell);
    GiveUpUI& ui = popup->giveUpUI;
    ui.btnBGContinue = backdrop;
    ui.txtDesc = LocalizedText("Desc", shell.panel, {.position = {0, 120}, .size = {700, 160}}, "key_giveupdesc", 36, kInk);
    Picture("Star", shell.panel, {.position = {-60, -20}, .size = {70, 70}}, "spr-star");
    ui.txtStarTemp = TextNode("Stars", shell.panel, {.position = {40, -20}, .size = {160, 70}}, "", 48, kInk);
    // The continue button is kept as btnClose, apart from btnBGContinue, so the popup has two
    // separate buttons that lead to the same answer.
    ui.btnClose = LocalizedButton("Continue", shell.panel, Row(1), "key_continue");
    ui.btnGiveUp = LocalizedButton("GiveUp", shell.panel, Row(2), "key_giveup");
    ui.btnGiveUp->GetComponent<engine::Image>()->color = engine::Color(0.6f, 0.6f, 0.65f);
    return shell.root->gameObject();
}

// Pause: the three setting switches, home, replay and resume, and an inactive row of cheat
// buttons.
engine::GameObject* BuildPause() {
    Shell shell = LocalizedShell("PopupPause", "key_paused", {800, 1100});
    auto* popup = shell.root->gameObject()->AddComponent<PopupPause>();
    AnchorPanel(*popup, shell);
    ButtonPopupPause& ui = popup->buttonPopupPause;
    engine::RectTransform* panel = shell.panel;
    engine::AssetCatalog& catalog = engine::AssetCatalog::Current();
    // Both looks of a switch are fetched once here, so the popup can swap a status image without
    // going back to the catalog.
    ui.sprStatusOn = catalog.Get<engine::Sprite>("spr-switch-on");
    ui.sprStatisOff = catalog.Get<engine::Sprite>("spr-switch-off");
    ui.rectSetting = Node("Settings", panel, {.position = {0, 495}, .size = {700, 400}});
    // The rows lie 130 apart, at -140, -270 and -400; a further row would follow the same step.
    ui.rectBtnVibrate = SwitchRow("Vibrate", ui.rectSetting.get(), -140, "key_vibration", ui.imgStatusVibarate);
    ui.rectSound = SwitchRow("Sound", ui.rectSetting.get(), -270, "key_sound", ui.imgStatusSound);
    ui.rectBtnMusic = SwitchRow("Music", ui.rectSetting.get(), -400, "key_music", ui.imgStatusMusic);
    ui.rectHome = Rect(LocalizedButton("Home", panel, {.position = {-500, -300}, .size = {280, 110}}, "key_home"));
    ui.rectReplay = Rect(LocalizedButton("Replay", panel, {.position = {500, -300}, .size = {280, 110}}, "key_replay"));
    engine::Button* resume = LocalizedButton("Close", panel, {.position = {0, -430}, .size = {420, 110}}, "key_resume");
    // Resume has no field in the UI struct, so its click is bound here, directly to the popup on
    // the same root.
    resume->onClick.AddListener(engine::Action<>::Bind(popup, &PopupPause::CallClose));

    // Hung from the root and not from the panel, so it does not move with the panel. It stays
    // inactive until something switches it on through gobCheat.
    engine::RectTransform* cheats = Hidden(Node("Cheat", shell.root, {.position = {0, -700}, .size = {1000, 100}}));
    popup->gobCheat = cheats->gameObject();
    struct Cheat {
        const char* label;
        void (PopupPause::*action)();
    };
    // Pairs each label with the popup method its button calls. The loop below runs to a literal 5,
    // so a change in the number of entries needs the loop changed with it, and the spacing too.
    constexpr Cheat kCheats[] = {{"WIN", &PopupPause::CheatWin},   {"TIME OUT", &PopupPause::CheatLose},
                                 {"+100 GOLD", &PopupPause::CheatGold}, {"+100 STARS", &PopupPause::CheatStar},
                                 {"+100 HINTS", &PopupPause::CheatHint}};
    // Centres run from -400 to 400 in steps of 200. With 190 wide buttons the row spans 990 and
    // just fits the 1000 wide node.
    for (int i = 0; i < 5; ++i) {
        engine::Button* button =
            LabelledButton(kCheats[i].label, cheats, {.position = {-400.0f + 200.0f * i, 0}, .size = {190, 90}}, kCheats[i].label);
        button->GetComponent<engine::Image>()->color = engine::Color(0.8f, 0.3f, 0.3f);
        button->onClick.AddListener(engine::Action<>::Bind(popup, kCheats[i].action));
    }
    return shell.root->gameObject();
}

}  // namespace

// The catalog receives functions, not finished trees, so the asset lookups happen when it calls
// them. Each key equals the name its builder gives the shell.
void RegisterLevelPopupPrefabs(engine::AssetCatalog& catalog) {
    catalog.RegisterPrefab("PopupLevelComplete", BuildLevelComplete);
    catalog.RegisterPrefab("PopupTimeOut", BuildTimeOut);
    catalog.RegisterPrefab("PopupLevelLose", BuildLevelLose);
    catalog.RegisterPrefab("PopupGiveUp", BuildGiveUp);
    catalog.RegisterPrefab("PopupPause", BuildPause);
}

}  // namespace game::content
