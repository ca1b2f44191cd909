/*
 * Builds the in-level display on one canvas and fills the LevelUI inside CanvasLevel with pointers
 * to its parts. The parts directly under the canvas are made inactive, so the display can show
 * them one by one. BuildTopBar has to run before BuildBoosters, because the Frozen Time button
 * puts an outline on the clock text that the top bar creates. Parts made later draw over earlier
 * ones, which sets the order of creation inside both builders.
 */
#include "content/scenes/LevelUiScene.h"

#include <string>

#include "content/art/PlaceholderArt.h"
#include "content/assets/FrostSkeleton.h"
#include "content/assets/SoundClips.h"
#include "content/scenes/UiBuild.h"
#include "core/display/CanvasLevel.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/object/GameObject.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game::content {
namespace {

using engine::Vector2;

// Shared by the press area, the icon, the flying copy and the refill overlay, so that they cover
// one another exactly.
constexpr Vector2 kBoosterSize{160, 160};

// The dark sweep over a booster's icon: a radial fill that can be wound round by its fill amount.
// It is added after BoosterParts has finished, so it draws over the icon, and it ignores touches
// so that the press still reaches the button.
engine::Image* FillOverlay(engine::Transform* parent) {
    engine::Image* fill = ImageNode("FillRefresh", parent, {.size = kBoosterSize}, "spr-booster-fill");
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Radial360;
    fill->color.a = 0.6f;
    fill->raycastTarget = false;
    fill->gameObject()->SetActive(false);
    return fill;
}

// The parts every booster button has; its root (cvg) starts hidden.
engine::RectTransform* BoosterParts(BoosterButton& button, const std::string& name, engine::Transform* parent,
                                    Vector2 position, const std::string& icon) {
    // Wires the fields shared by the boosters into the button passed in. The children give up
    // their raycasts, so a tap anywhere on the icon lands on this root.
    engine::Button* root = ButtonNode(name, parent, {.anchor = {0.5f, 0}, .position = position, .size = kBoosterSize},
                                      "spr-booster-border-empty");
    root->GetComponent<engine::Image>()->color.a = 0;  // the press area; the icon draws the button
    button.btn = root;
    button.cvg = root->gameObject()->AddComponent<engine::CanvasGroup>();
    button.imageIcon = ImageNode("Icon", root->transform(), {.size = kBoosterSize}, icon);
    button.imageIcon->raycastTarget = false;

    // The badge is centred near the lower right corner. It spans 23 to 87 from the middle, while
    // the button ends at 80, so it sticks out by 7 units.
    engine::Image* badge =
        ImageNode("BoosterExits", root->transform(), {.position = {55, -55}, .size = {64, 64}}, "spr-booster-border-empty");
    badge->raycastTarget = false;
    button.gobBoosterExits = badge->gameObject();
    button.txtBoosterTotal = TextNode("Total", badge->transform(), {.size = {64, 64}}, "+", 45);
    button.outlineBoosterTotal = button.txtBoosterTotal->gameObject()->AddComponent<engine::Outline>();
    // The order counts: the empty border is element 0, the full one element 1.
    button.sprBorderBooster = {Art("spr-booster-border-empty"), Art("spr-booster-border-full")};

    // The lock, like the badge, stays active in itself and so appears together with the root
    // unless the button turns it off. The flying copy below is the one child that starts inactive.
    engine::Image* lock = ImageNode("Lock", root->transform(), {.size = {80, 80}}, "spr-booster-lock");
    lock->raycastTarget = false;
    button.gobBoosterLock = lock->gameObject();

    engine::Image* fly = ImageNode("BoosterFly", root->transform(), {.size = kBoosterSize}, icon);
    fly->raycastTarget = false;
    fly->gameObject()->SetActive(false);
    button.gobBoosterFly = fly->gameObject();
    // The cast is unchecked but holds, since UiBuild creates its objects with a RectTransform. The
    // root is still active at this point; callers switch it off after wiring their extra parts.
    return static_cast<engine::RectTransform*>(root->transform());
}

// Builds pause, remove-ads, progress, clock, stars and zoom, each anchored to its own edge or
// corner so that it stays there on other screen shapes. A 120-unit button centred 90 units from an
// edge leaves a margin of 30.
void BuildTopBar(LevelUI& ui, engine::Transform* canvas) {
    engine::Button* pause = ButtonNode("Pause", canvas, {.anchor = {0, 1}, .position = {90, -90}, .size = {120, 120}},
                                       "spr-pause");
    pause->gameObject()->SetActive(false);
    ui.btnPause = pause;

    engine::Button* removeAds = ButtonNode(
        "RemoveAds", canvas, {.anchor = {0, 1}, .position = {90, -230}, .size = {120, 120}}, "spr-remove-ads");
    removeAds->gameObject()->SetActive(false);
    ui.removeAdsUI.btnRemoveAds = removeAds;

    engine::RectTransform* progress = Node("Progress", canvas, {.anchor = {0.5f, 1}, .position = {0, -80}, .size = {600, 40}});
    ImageNode("Back", progress, {.size = {600, 40}}, "spr-progress-back")->raycastTarget = false;
    engine::Image* fill = ImageNode("Fill", progress, {.size = {600, 40}}, "spr-progress-fill");
    // The fill amount takes effect only in the Filled type. With the origin at the left, the bar
    // grows from left to right as the amount goes from 0 to 1.
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->fillOrigin = static_cast<int>(engine::Image::OriginHorizontal::Left);
    fill->SetFillAmount(0);
    fill->raycastTarget = false;
    progress->gameObject()->SetActive(false);
    ui.progressUI.gobProgress = progress->gameObject();
    ui.progressUI.imgProcessing = fill;

    engine::Image* clock = ImageNode("Time", canvas, {.anchor = {0.5f, 1}, .position = {0, -160}, .size = {260, 90}},
                                     "spr-clock-back");
    clock->raycastTarget = false;
    engine::Text* clockText = TextNode("TimeText", clock->transform(), {.size = {260, 90}}, "00:00", 60);
    clockText->color.a = 0;  // fades in when the clock is first revealed
    clock->gameObject()->SetActive(false);
    ui.progressUI.gobTime = clock->gameObject();
    ui.progressUI.txtTimeGamePlay = clockText;

    engine::RectTransform* stars = Node("StarCurrency", canvas, {.anchor = {1, 1}, .position = {-150, -90}, .size = {220, 100}});
    // Within the 220-unit box the star spans -100 to -20 and the count -20 to 100, so the two
    // touch but don't overlap.
    engine::Image* star = ImageNode("Star", stars, {.position = {-60, 0}, .size = {80, 80}}, "spr-star");
    star->raycastTarget = false;
    ui.starCurrentUIInGame.rectStar = star->rectTransform();
    ui.starCurrentUIInGame.txtStar = TextNode("Count", stars, {.position = {40, 0}, .size = {120, 80}}, "0", 50);
    stars->gameObject()->SetActive(false);
    ui.starCurrentUIInGame.gobStarCurrency = stars->gameObject();

    engine::Button* zoom = ButtonNode("Zoom", canvas, {.anchor = {1, 1}, .position = {-90, -230}, .size = {120, 120}},
                                      "spr-zoom-in");
    zoom->gameObject()->SetActive(false);
    ui.zoomUI.btnZoom = zoom;
    // The button's own image is the one whose sprite changes, so it starts with the zoom-in art
    // and both sprites are kept beside it.
    ui.zoomUI.imgZoom = zoom->GetComponent<engine::Image>();
    ui.zoomUI.sprZoomIn = Art("spr-zoom-in");
    ui.zoomUI.sprZoomOut = Art("spr-zoom-out");
}

// Needs ui.progressUI.txtTimeGamePlay to be set already. The three buttons stand at x -250, 0 and
// 250 from the bottom centre; at 160 wide they leave gaps of 90. Frozen Time and Compass get a
// refill overlay, the hint doesn't.
void BuildBoosters(LevelUI& ui, engine::Transform* canvas) {
    // Drawn over the room, under the buttons; the Frozen Time button shows it while it runs.
    auto* frost = Stretch("FrostEffect", canvas)->gameObject()->AddComponent<engine::SkeletonGraphic>();
    frost->skeletonDataAsset = engine::AssetCatalog::Current().Get<engine::SkeletonDataAsset>(std::string(kFrostSkeletonKey));
    frost->raycastTarget = false;
    frost->gameObject()->SetActive(false);

    BoosterParts(ui.boosterMoveTarget, "BoosterHint", canvas, {-250, 200}, "spr-booster-hint")->gameObject()->SetActive(false);
    engine::RectTransform* frozen =
        BoosterParts(ui.boosterFreezeTime, "BoosterFrozenTime", canvas, {0, 200}, "spr-booster-frozen");
    ui.boosterFreezeTime.imgFillRefresh = FillOverlay(frozen);
    ui.boosterFreezeTime.skeFrozenTime = frost;
    // This outline lives on the clock's text object, not on the booster, so the button can mark
    // the clock through it.
    ui.boosterFreezeTime.outLineTextTimeGamePlay =
        ui.progressUI.txtTimeGamePlay->gameObject()->AddComponent<engine::Outline>();
    frozen->gameObject()->SetActive(false);
    engine::RectTransform* compass =
        BoosterParts(ui.boosterCompass, "BoosterCompass", canvas, {250, 200}, "spr-booster-compass");
    ui.boosterCompass.imgFillRefresh = FillOverlay(compass);
    compass->gameObject()->SetActive(false);
}

}  // namespace

// Order 10 puts the display over the menu's canvas at 5 and under the popups at 50.
void BuildLevelUiScene() {
    engine::Canvas* canvas = ScreenCanvas("CanvasLevel", 10);
    auto* display = canvas->gameObject()->AddComponent<CanvasLevel>();
    display->sfxBoosterFirstAppear = engine::AssetCatalog::Current().Get<engine::AudioClip>(std::string(kBoosterAppearClip));
    BuildTopBar(display->levelUI, canvas->transform());
    BuildBoosters(display->levelUI, canvas->transform());
}

}  // namespace game::content
