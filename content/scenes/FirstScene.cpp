/*
 * Builds the camera, the managers, the loading screen, the popup host and the toasts. The camera's
 * is the one root object here without KeepAcrossScenes, so the rest carries on into the scenes
 * loaded later. The builders hand their components direct pointers to the nodes they make, and
 * those pointers are what ties the parts together. The canvases stack by sorting order: popups at
 * 50, toasts at 80 and the loading screen at 100, so a toast covers a popup and a load covers
 * both.
 */
#include "content/scenes/FirstScene.h"
#include "content/scenes/SceneCamera.h"

#include <string>

#include "content/scenes/UiBuild.h"
#include "core/config/RemoteConfigManager.h"
#include "core/data/GameData.h"
#include "core/language/CoroutineManager.h"
#include "core/language/DeeplinkHandle.h"
#include "core/language/LanguageDefault.h"
#include "core/levelmap/LevelManager.h"
#include "core/startup/KeepAcrossScenes.h"
#include "core/startup/LoadingManager.h"
#include "core/startup/SceneLoader.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/audio/AudioManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MaxAdsManager.h"
#include "services/analytics/TrackingManager.h"
#include "services/purchases/IAPManager.h"
#include "services/update/InAppUpdateManager.h"
#include "ui/popups/DialogCanvas.h"
#include "ui/popups/DialogCanvasTop.h"
#include "ui/popups/ToastManager.h"

namespace game::content {
namespace {

// Makes a root object with KeepAcrossScenes already on it; the caller adds its own components to
// what comes back. Children need no mark of their own, since they hang under the kept root.
engine::GameObject* KeptObject(const std::string& name) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->AddComponent<KeepAcrossScenes>();
    return go;
}

void BuildCamera() { BuildSceneCamera("Main Camera", engine::Color(0.98f, 0.85f, 0.62f), true); }

// Music and effects get separate sources so that music can loop while an effect plays once. Both
// sources are children of the kept object and so go along with it. The two fields are filled after
// AddComponent has returned, so code that runs inside that call must not count on them.
void BuildAudio() {
    engine::GameObject* go = KeptObject("AudioManager");
    auto* audio = go->AddComponent<AudioManager>();
    auto* music = engine::GameObject::Create("Music", go->transform())->AddComponent<engine::AudioSource>();
    music->loop = true;
    auto* sfx = engine::GameObject::Create("Sfx", go->transform())->AddComponent<engine::AudioSource>();
    audio->audioMusic = music;
    audio->audioSfx = sfx;
}

// Network 2 (the ad-mediation network) serves every format; medium rectangles show on the
// end-of-level and pause popups.
AdsNetworkConfig AuthoredAdNetworks() {
    AdsNetworkConfig table;
    table.reward = 2;
    table.inters = 2;
    table.mrecPos = {BannerPos::WinGame, BannerPos::LoseGame, BannerPos::Timeout, BannerPos::Pause};
    // One entry goes in per position. A position added to BannerPos has no network in this table
    // until it is listed here too.
    for (BannerPos pos : {BannerPos::Menu, BannerPos::GamePlay, BannerPos::WinGame, BannerPos::Timeout,
                          BannerPos::LoseGame, BannerPos::Pause, BannerPos::Setting, BannerPos::MoreBooster,
                          BannerPos::NewBooster})
        table.bannerNetworks.push_back({pos, 2});
    for (AOAPos pos : {AOAPos::FO, AOAPos::AppOpen, AOAPos::SwitchApp}) table.aoaNetworks.push_back({pos, 2});
    return table;
}

// Puts each manager on a kept object of its own, apart from the four small services, which share
// one. The Android and iOS tables are built by separate calls, so one can be changed without
// touching the other.
void BuildManagers() {
    BuildAudio();
    KeptObject("LevelManager")->AddComponent<LevelManager>();
    auto* remote = KeptObject("RemoteConfigManager")->AddComponent<RemoteConfigManager>();
    remote->remoteAdsNetWorkContent.netAndroid = AuthoredAdNetworks();
    remote->remoteAdsNetWorkContent.netIOS = AuthoredAdNetworks();
    KeptObject("GameData")->AddComponent<GameData>()->cheatMode = CheatMode::Final;
    KeptObject("TrackingManager")->AddComponent<TrackingManager>();
    KeptObject("AdsManager")->AddComponent<AdsManager>();
    KeptObject("MaxAdsManager")->AddComponent<MaxAdsManager>();
    KeptObject("IAPManager")->AddComponent<IAPManager>();
    engine::GameObject* services = KeptObject("Services");
    services->AddComponent<CoroutineManager>();
    services->AddComponent<DeeplinkHandle>();
    services->AddComponent<LanguageDefault>();
    services->AddComponent<InAppUpdateManager>();
}

// The loading screen, over everything else; hidden between loads.
void BuildSceneLoader() {
    // SceneLoader and LoadingManager go on the canvas object, not on the "Loading" screen below
    // it. The screen is switched off at the end, while its owners stay on an active object and can
    // switch it on again.
    engine::Canvas* canvas = ScreenCanvas("SceneLoader", 100);
    canvas->gameObject()->AddComponent<KeepAcrossScenes>();
    engine::RectTransform* screen = Stretch("Loading", canvas->transform());
    auto* group = screen->gameObject()->AddComponent<engine::CanvasGroup>();
    group->alpha = 0;
    ImageNode("Background", screen, {.size = {1080, 1920}}, "spr-loading-back");
    // The loader drops the logo from its origin to 371 units lower, just above the middle.
    engine::Image* logo = ImageNode("Logo", screen, {.anchor = {0.5f, 0.75f}, .size = {360, 360}}, "spr-logo");
    logo->color.a = 0;
    // The bar is two images of the same size, the fill made after the back so that it draws on
    // top. The fill is revealed from 0 by its fill amount and keeps its 600 units of width.
    engine::RectTransform* bar = Node("ProgressBar", screen, {.anchor = {0.5f, 0.2f}, .size = {600, 40}});
    ImageNode("Back", bar, {.size = {600, 40}}, "spr-progress-back");
    engine::Image* fill = ImageNode("Fill", bar, {.size = {600, 40}}, "spr-progress-fill");
    fill->type = engine::Image::Type::Filled;
    fill->fillMethod = engine::Image::FillMethod::Horizontal;
    fill->SetFillAmount(0);

    auto* loader = canvas->gameObject()->AddComponent<SceneLoader>();
    loader->gobLoading = screen->gameObject();
    loader->cvg = group;
    loader->loadSceneProgress = fill;
    loader->imageLogo2 = logo;

    // Test builds mark the loading screen so that testers know which build they hold.
    engine::Text* cheat =
        TextNode("CheatTester", screen, {.anchor = {0.5f, 0.1f}, .size = {600, 60}}, "TEST BUILD", 40);
    // Off by default; LoadingManager gets the object through gobCheat and so can show it. It hangs
    // under the screen, so it is seen only while the screen is active as well.
    cheat->gameObject()->SetActive(false);
    canvas->gameObject()->AddComponent<LoadingManager>()->gobCheat = cheat->gameObject();
    screen->gameObject()->SetActive(false);
}

// Builds one counter of the popup top bar and returns its text, which the caller keeps for
// updates. Measured from the pill's middle, the icon spans -150 to -70 and the count -70 to 130,
// so they meet without overlapping. Pill and icon are no raycast targets, so they don't catch taps
// meant for what lies under the bar.
engine::Text* TopBarCount(const std::string& name, engine::Transform* bar, float x, const std::string& icon) {
    engine::Image* pill = ImageNode(name, bar, {.position = {x, 0}, .size = {300, 90}}, "spr-widget-pill");
    pill->raycastTarget = false;
    ImageNode("Icon", pill->transform(), {.position = {-110, 0}, .size = {80, 80}}, icon)->raycastTarget = false;
    return TextNode("Count", pill->transform(), {.position = {30, 0}, .size = {200, 80}}, "0", 48);
}

// The popup host: the dimmer and the popups share one parent, the dimmer kept behind the top one.
void BuildDialogCanvas() {
    engine::Canvas* canvas = ScreenCanvas("DialogCanvas", 50);
    canvas->gameObject()->AddComponent<KeepAcrossScenes>();
    engine::RectTransform* parent = Stretch("Dialogs", canvas->transform());
    engine::Image* dim = ImageNode("DimmedBackground", parent, {.size = {1080, 1920}}, "spr-dim");
    // Anchored to the parent's corners, the image takes its size from the parent, and the size
    // delta is added to that. It has to go back to zero here, or the 1080x1920 given above would
    // come on top of the full screen.
    dim->rectTransform()->SetAnchorMin({0, 0});
    dim->rectTransform()->SetAnchorMax({1, 1});
    dim->rectTransform()->SetSizeDelta({0, 0});
    dim->color.a = 0;
    dim->gameObject()->SetActive(false);
    // The gold and star bar over the popups that show it; clear until then.
    engine::RectTransform* bar = Node("TopBar", canvas->transform(), {.anchor = {0.5f, 1}, .position = {0, -90}, .size = {700, 100}});
    auto* barGroup = bar->gameObject()->AddComponent<engine::CanvasGroup>();
    barGroup->alpha = 0;
    barGroup->blocksRaycasts = false;
    auto* top = canvas->gameObject()->AddComponent<DialogCanvasTop>();
    top->cvgroup = barGroup;
    // With pills 300 wide, centres at -170 and 170 give -320 to -20 and 20 to 320: a gap of 40,
    // inside the bar's 700.
    top->txtGold = TopBarCount("Gold", bar, -170, "IconGold");
    top->txtStar = TopBarCount("Stars", bar, 170, "IconStar");

    auto* host = canvas->gameObject()->AddComponent<DialogCanvas>();
    host->imgBG = dim;
    host->trDialogParent = parent;
    host->dialogCanvasTop = top;
}

// Toasts rise over everything, the popups included.
void BuildToasts() {
    engine::Canvas* canvas = ScreenCanvas("Toasts", 80);
    canvas->gameObject()->AddComponent<KeepAcrossScenes>();
    engine::RectTransform* parent = Node("ToastParent", canvas->transform(), {.anchor = {0.5f, 0.5f}, .size = {1080, 400}});
    canvas->gameObject()->AddComponent<ToastManager>()->toastParent = parent;
}

}  // namespace

void BuildFirstScene() {
    BuildCamera();
    BuildManagers();
    BuildSceneLoader();
    BuildDialogCanvas();
    BuildToasts();
}

}  // namespace game::content
