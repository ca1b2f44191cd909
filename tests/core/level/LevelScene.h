/*
 * Builds a small running game and lets a test drive it. The constructor writes the stored prefs,
 * subscribes to state changes, registers assets, builds the objects that outlive scene loads and
 * runs one frame; that order matters, because each step uses what the earlier ones left.
 * StartLevel then picks the level and loads the room, and room(), display(), ui() and state() read
 * the live objects through static instances, so they are valid only after it. Results gather in
 * three lists: log, published and popups, the last filled by RecordedPopup, which the prefab
 * factories point at it.
 */
#pragma once
// A level as the game runs it, for the tests and benchmarks of the level base, the in-level
// display and the booster buttons: the kept data managers and popup host, a camera, a trivial
// level controller in the scene "Room" and the shared scene "Level" with a display whose parts
// are plain objects. Popups are recorders that note their template key and arguments when shown.

#include <any>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/config/RemoteConfigManager.h"
#include "core/data/GameData.h"
#include "core/display/CanvasLevel.h"
#include "core/display/StarFlyController.h"
#include "core/level/LevelRoomBase.h"
#include "core/levelmap/LevelManager.h"
#include "core/levelmap/LevelMapSO.h"
#include "core/statics/GameStatic.h"
#include "core/statics/Static.h"
#include "core/vocabulary/GameEnums.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/input/InputDriver.h"
#include "engine/object/ObjectWorld.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSystem.h"
#include "engine/skeleton/SkeletonDataAsset.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/host/HEvent.h"
#include "ui/popups/DialogCanvas.h"
#include "ui/popups/PopupBase.h"

namespace game::testing {

/// Chapter 1: the home room 100, then levels 1 to 6 as 101 to 106.
inline const std::string kLevelMap = "1-0-100-120,1-1-101-180,1-2-102-180,1-3-103-200,1-4-104-200,1-5-105-200,1-6-106-200";

/// A level controller whose room reports what a test sets.
class TestRoom : public LevelRoomBase {
public:
    // Four items remain by default, two small, one medium and one big. A test changes the map
    // before the game asks for it.
    std::map<ItemSize, int32_t> itemsLeft{{ItemSize::Small, 2}, {ItemSize::Medium, 1}, {ItemSize::Big, 1}};
    float lastItemTime = 0;
    int zoomIns = 0;
    int zoomOuts = 0;

    // Returns a copy, so a caller that edits the result leaves itemsLeft as the test set it.
    std::map<ItemSize, int32_t> ReturnItemsFailed() override { return itemsLeft; }
    float LastTimeItemSuccess() override { return lastItemTime; }
    // Zooming only counts calls; the camera stays as it was built, so tests compare the counters
    // instead of a view.
    void ZoomIn() override { ++zoomIns; }
    void ZoomOut() override { ++zoomOuts; }
};

// The arguments stay type-erased, so a test must any_cast each one to the exact type the game
// passed.
struct OpenedPopup {
    std::string key;
    std::vector<std::any> args;
};

/// Notes its key and arguments in the test's log when the host shows it.
class RecordedPopup : public PopupBase {
public:
    std::string key;
    // Not owned: it points at LevelScene::popups and is set when the prefab is built. While it is
    // null, showing the popup records nothing.
    std::vector<OpenedPopup>* log = nullptr;
    engine::Task<> Show(std::vector<std::any> args) override;
};

// Read only while LevelScene is being constructed; changing a copy afterwards has no effect on the
// running game.
struct LevelOptions {
    CheatMode cheatMode = CheatMode::Final;
    /// Keys of the key-value store set before the managers wake, e.g. {"UnlockFreezeTime", 1}.
    std::map<std::string, int32_t> prefs;
    // String values, written at the same time as prefs. A map stored under "level_map_v2" would
    // replace kLevelMap on the first frame, and with it the level ids and time limits.
    std::map<std::string, std::string> textPrefs;
    /// Without it no popup host is installed and no popup opens.
    bool popupHost = true;
};

// Owns the world and the record of one run. Tests normally go StartLevel, then Ready or Play, then
// step the world and inspect the lists.
class LevelScene {
public:
    explicit LevelScene(LevelOptions options = {});
    // The event listener and the popup factories capture this object's address, so a copy would
    // leave them writing to the first one.
    LevelScene(const LevelScene&) = delete;
    LevelScene& operator=(const LevelScene&) = delete;

    /// Every log line of the run.
    engine::LogCapture log;
    // Declared after log, so it is built later and destroyed sooner; lines written while the world
    // goes down can still be captured.
    engine::testing::World world;
    /// Every "Evt_GamePlayChangeState" published, in order.
    std::vector<GameState> published;
    // Each popup shown, in order. Entries stay after a popup closes, so this is a history and not
    // the set now open.
    std::vector<OpenedPopup> popups;

    /// Loads the room of chapter 1's `level` and runs until it has published Loading (0.2 s after
    /// its first frame); the display is built by then.
    void StartLevel(int32_t level, const std::string& scene = "Room");
    /// The room's intro has ended.
    void Ready() { room().CallGameReady(); }
    /// Ready, then the first touch.
    void Play();
    /// A finger down for one frame (away from every button), then lifted.
    void Touch();

    // Casts without a check: the live level controller must be a TestRoom, which the scene "Room"
    // provides.
    TestRoom& room();
    CanvasLevel& display();
    LevelUI& ui() { return display().levelUI; }
    [[nodiscard]] GameState state();
    /// How many popups of this template have been shown.
    [[nodiscard]] int Opened(const std::string& key) const;
    /// Runs frames until the popup host has no opener or close under way.
    void SettlePopups();

    /// The frost skeleton's animation on track 1 ("" when none) and whether it loops.
    [[nodiscard]] std::string FrostAnimation();
    // Also false when track 1 plays nothing, so check FrostAnimation to tell a single run from no
    // animation.
    [[nodiscard]] bool FrostLoops();

private:
    // Must run before BuildKeptObjects, which fetches "StaticSO" from the catalog.
    void RegisterAssets();
    void BuildKeptObjects(const LevelOptions& options);
};

namespace detail {

using engine::GameObject;

// RegisterAssets makes a recorder prefab for each key. A new popup needs its key here and the
// array size raised with it: too small a size does not compile, and too large a one leaves a null
// key.
constexpr std::array<const char*, 8> kPopupKeys{"PopupLevelComplete", "PopupLevelLose", "PopupTimeOut", "PopupRate",
                                                "PopupPause",         "PopupRemoveAds", "PopupMoreBooster",
                                                "PopupNewBooster"};

// Two animations' worth of motion is enough: the tests read which animation track 1 plays.
constexpr std::string_view kFrostJson = R"json({
  "name": "frost",
  "bones": [{"name": "root"}],
  "animations": [
    {"name": "0-start", "duration": 1.0, "bones": [{"bone": "root", "rotate": [{"time": 0, "angle": 0}, {"time": 1.0, "angle": 1}]}]},
    {"name": "1-loop", "duration": 2.0, "bones": [{"bone": "root", "rotate": [{"time": 0, "angle": 0}, {"time": 2.0, "angle": 1}]}]},
    {"name": "3-loop-10s-left", "duration": 6.3, "bones": [{"bone": "root", "rotate": [{"time": 0, "angle": 0}, {"time": 6.3, "angle": 1}]}]},
    {"name": "4-end", "duration": 0.7, "bones": [{"bone": "root", "rotate": [{"time": 0, "angle": 0}, {"time": 0.7, "angle": 1}]}]}
  ]
})json";

// The active flag is set before the object is returned, so components that callers add to an
// inactive child arrive when it is already off.
inline GameObject* Child(const char* name, GameObject* parent, bool active = true) {
    GameObject* go = GameObject::Create<engine::RectTransform>(name, parent->transform());
    go->SetActive(active);
    return go;
}

// Makes a new texture and sprite on each call, so a test can tell two sprites, such as zoom in and
// zoom out, apart by pointer.
inline engine::Sprite* MakeSprite() {
    return engine::Sprite::Create(engine::Texture2D::Create(4, 4), engine::Rect{0, 0, 4, 4}, {0.5f, 0.5f});
}

// Fills the parts shared by the boosters and returns the inactive root, so that the caller can
// hang extra parts, such as the refresh fill, under it.
inline GameObject* BuildBooster(BoosterButton& button, const char* name, GameObject* canvas) {
    GameObject* root = Child(name, canvas, false);
    button.cvg = root->AddComponent<engine::CanvasGroup>();
    button.btn = root->AddComponent<engine::Button>();
    button.imageIcon = Child("Icon", root)->AddComponent<engine::Image>();
    GameObject* badge = Child("Badge", root);
    badge->AddComponent<engine::Image>();
    button.gobBoosterExits = badge;
    button.gobBoosterLock = Child("Lock", root, false);
    GameObject* count = Child("Count", root);
    button.txtBoosterTotal = count->AddComponent<engine::Text>();
    button.outlineBoosterTotal = count->AddComponent<engine::Outline>();
    // Hangs from the canvas and not from the button's root, so it can be shown while the button
    // itself is hidden.
    button.gobBoosterFly = Child("Fly", canvas, false);
    button.sprBorderBooster = {MakeSprite(), MakeSprite()};
    return root;
}

// Runs each time the scene "Level" is built. The direct children of the canvas start inactive, so
// whatever a test finds visible was switched on by the game.
inline void BuildDisplay() {
    GameObject* canvas = GameObject::Create<engine::RectTransform>("CanvasLevel");
    canvas->AddComponent<engine::Canvas>();
    auto* display = canvas->AddComponent<CanvasLevel>();
    LevelUI& ui = display->levelUI;

    ui.btnPause = Child("Pause", canvas, false)->AddComponent<engine::Button>();
    GameObject* zoom = Child("Zoom", canvas, false);
    ui.zoomUI.btnZoom = zoom->AddComponent<engine::Button>();
    ui.zoomUI.imgZoom = zoom->AddComponent<engine::Image>();
    ui.zoomUI.sprZoomIn = MakeSprite();
    ui.zoomUI.sprZoomOut = MakeSprite();
    ui.removeAdsUI.btnRemoveAds = Child("RemoveAds", canvas, false)->AddComponent<engine::Button>();

    GameObject* stars = Child("Stars", canvas, false);
    ui.starCurrentUIInGame.gobStarCurrency = stars;
    GameObject* starIcon = Child("StarIcon", stars);
    starIcon->transform()->SetLocalPosition({300, 800, 0});
    ui.starCurrentUIInGame.rectStar = static_cast<engine::RectTransform*>(starIcon->transform());
    ui.starCurrentUIInGame.txtStar = Child("StarText", stars)->AddComponent<engine::Text>();

    GameObject* progress = Child("Progress", canvas, false);
    ui.progressUI.gobProgress = progress;
    ui.progressUI.imgProcessing = Child("Fill", progress)->AddComponent<engine::Image>();
    GameObject* clock = Child("Clock", canvas, false);
    ui.progressUI.gobTime = clock;
    GameObject* clockText = Child("ClockText", clock);
    auto* clockLabel = clockText->AddComponent<engine::Text>();
    // The label is transparent and its parent Clock is inactive, so both must change before the
    // time can be seen.
    clockLabel->SetAlpha(0);
    ui.progressUI.txtTimeGamePlay = clockLabel;
    auto* clockOutline = clockText->AddComponent<engine::Outline>();

    BuildBooster(ui.boosterMoveTarget, "Hint", canvas);
    GameObject* frozen = BuildBooster(ui.boosterFreezeTime, "FrozenTime", canvas);
    ui.boosterFreezeTime.imgFillRefresh = Child("FillRefresh", frozen, false)->AddComponent<engine::Image>();
    // This outline sits on the clock's text, not on the booster, so a colour the freeze booster
    // gives it shows on the game clock.
    ui.boosterFreezeTime.outLineTextTimeGamePlay = clockOutline;
    auto* frost = Child("Frost", canvas, false)->AddComponent<engine::SkeletonGraphic>();
    // Looked up when the scene is built, so the skeleton must already be in the catalog; the
    // constructor registers it long before a level loads.
    frost->skeletonDataAsset = engine::AssetCatalog::Current().Get<engine::SkeletonDataAsset>("ske-frost-test");
    ui.boosterFreezeTime.skeFrozenTime = frost;
    GameObject* compass = BuildBooster(ui.boosterCompass, "Compass", canvas);
    ui.boosterCompass.imgFillRefresh = Child("FillRefresh", compass, false)->AddComponent<engine::Image>();
}

// The mover starts inactive, and the star and trail inside it are off as well, so showing the
// mover alone reveals neither.
inline GameObject* BuildStarFlight() {
    GameObject* root = GameObject::Create<engine::RectTransform>("StarRewardFlyVFX");
    auto* controller = root->AddComponent<StarFlyController>();
    GameObject* mover = Child("Mover", root, false);
    controller->starFlyParent = static_cast<engine::RectTransform*>(mover->transform());
    controller->rectStar = static_cast<engine::RectTransform*>(Child("Star", mover, false)->transform());
    controller->parStarFly = Child("Trail", mover, false);
    return root;
}

}  // namespace detail

inline engine::Task<> RecordedPopup::Show(std::vector<std::any> args) {
    // Recorded before the base class is awaited, so a popup counts as opened while its Show is
    // still under way. The arguments are copied here because the next line moves them away.
    if (log) log->push_back({key, args});
    co_await PopupBase::Show(std::move(args));
}

inline LevelScene::LevelScene(LevelOptions options) {
    // Written before any manager exists, since the managers load their data from the store on
    // waking and in their first frame.
    for (const auto& [key, value] : options.prefs) engine::Prefs::SetInt(key, value);
    for (const auto& [key, value] : options.textPrefs) engine::Prefs::SetString(key, value);
    // Added before any scene loads, so the first state a room publishes is caught. at(0) and
    // any_cast throw if the event comes without a GameState as its first argument.
    HEvent::AddListener(ToString(KeyAction::Evt_GamePlayChangeState), [this](const std::vector<std::any>& args) {
        published.push_back(std::any_cast<GameState>(args.at(0)));
    });
    RegisterAssets();
    BuildKeptObjects(options);
    world.app().scenes().Register("Room", 1, [] { engine::GameObject::Create("Room")->AddComponent<TestRoom>(); });
    // StartLevel asks for the room alone; this scene is only registered here, and loading it is
    // left to the game.
    world.app().scenes().Register("Level", 2, [] { detail::BuildDisplay(); });
    world.Step();  // the managers' first frame: data loaded, defaults in place, map ready
}

inline void LevelScene::RegisterAssets() {
    engine::AssetCatalog& catalog = engine::AssetCatalog::Current();
    catalog.Register("levelMapSO", [] {
        auto asset = std::make_unique<LevelMapSO>("levelMapSO");
        asset->levelString = kLevelMap;
        return asset;
    });
    catalog.Register("StaticSO", [] {
        auto asset = std::make_unique<GameStatic>("StaticSO");
        // The colours within each list differ, so a test can tell from a colour which entry was
        // used.
        asset->colorOutLineTimeGamePlay = {engine::Color::black(), engine::Color::cyan()};
        asset->colorTextBoosterExits = {engine::Color::white(), engine::Color::black(), engine::Color::yellow(),
                                        engine::Color::red()};
        return asset;
    });
    engine::SkeletonDataAsset::Register(catalog, "ske-frost-test", detail::kFrostJson);
    catalog.RegisterPrefab("StarRewardFlyVFX", detail::BuildStarFlight);
    for (const char* key : detail::kPopupKeys) {
        // The key is captured by value and points at a string literal, so it stays valid after the
        // loop. The captured this must live as long as prefabs are built.
        catalog.RegisterPrefab(key, [this, key] {
            engine::GameObject* root = engine::GameObject::Create<engine::RectTransform>(key);
            auto* popup = root->AddComponent<RecordedPopup>();
            popup->key = key;
            popup->log = &popups;
            return root;
        });
    }
}

inline void LevelScene::BuildKeptObjects(const LevelOptions& options) {
    engine::GameObject* managers = nullptr;
    engine::GameObject* dialogs = nullptr;
    engine::GameObject* camera = nullptr;
    {
        // The objects are wired inside this scope, cheat mode and popup parent included. Their
        // pointers are declared outside it because they are needed again once it has closed.
        engine::BuildScope build;
        managers = engine::GameObject::Create("Managers");
        managers->AddComponent<LevelManager>();
        managers->AddComponent<RemoteConfigManager>();
        managers->AddComponent<GameData>()->cheatMode = options.cheatMode;

        dialogs = engine::GameObject::Create<engine::RectTransform>("Dialogs");
        dialogs->AddComponent<engine::Canvas>()->sortingOrder = 10;
        // The Dialogs object and its canvas exist either way; only the host component and its
        // children depend on the option.
        if (options.popupHost) {
            auto* host = dialogs->AddComponent<DialogCanvas>();
            engine::GameObject* parent = detail::Child("DialogParent", dialogs);
            host->trDialogParent = parent->transform();
            host->imgBG = detail::Child("Dimmer", parent, false)->AddComponent<engine::Image>();
        }

        camera = engine::GameObject::Create("Main Camera");
        camera->tag = "MainCamera";
        auto* lens = camera->AddComponent<engine::Camera>();
        lens->orthographic = true;
        lens->orthographicSize = 10;
        camera->transform()->SetPosition({0, 0, -10});
    }
    // StartLevel loads a new scene, which would otherwise destroy the managers, popup host and
    // camera along with the old one.
    for (engine::GameObject* kept : {managers, dialogs, camera}) engine::Object::DontDestroyOnLoad(kept);
    // The start hook's asset load, without the connectivity poll it also starts.
    Static::gameStatic = engine::AssetCatalog::Current().Get<GameStatic>("StaticSO");
}

inline void LevelScene::StartLevel(int32_t level, const std::string& scene) {
    // Set before the load, so the room finds its level when it starts. StartLevel(3) selects
    // chapter 1, level 3, which kLevelMap gives id 103 and 200 seconds; the scene loaded is still
    // the one named by the argument.
    LevelManager::chapterCurrent = 1;
    LevelManager::levelCurrent = level;
    LevelManager::modeCurrent = GameMode::Campaign;
    GameData::SetLevelPlayCurrent(GameMode::Campaign, 1, level);
    engine::SceneManager::LoadScene(scene);
    // Longer than the 0.2 s the room waits before publishing Loading, which leaves time for the
    // frames spent on loading.
    world.StepSeconds(0.5);
}

inline void LevelScene::Play() {
    Ready();
    Touch();
}

// The step between press and release lets one frame see the finger down. No step follows the
// release, so the game notices the lift only when the test next runs a frame.
inline void LevelScene::Touch() {
    engine::InputDriver::Current().Press({5, 5});
    world.Step();
    engine::InputDriver::Current().Release();
}

inline TestRoom& LevelScene::room() { return *static_cast<TestRoom*>(LevelRoomBase::instance.get()); }

inline CanvasLevel& LevelScene::display() { return *CanvasLevel::ins; }

inline GameState LevelScene::state() { return LevelRoomBase::instance->gameState().state; }

inline int LevelScene::Opened(const std::string& key) const {
    int count = 0;
    // Compares whole keys, and counts a template shown twice as two.
    for (const OpenedPopup& popup : popups) count += popup.key == key ? 1 : 0;
    return count;
}

inline void LevelScene::SettlePopups() {
    // Stops at once when there is no host. The limit of 120 frames keeps a stuck popup from
    // hanging the test, but reaching it is silent, so a test that depends on the outcome must
    // check it.
    for (int i = 0; i < 120 && DialogCanvas::Instance && DialogCanvas::Instance->isBlockBack; ++i) world.Step();
}

inline std::string LevelScene::FrostAnimation() {
    auto* state = ui().boosterFreezeTime.skeFrozenTime->AnimationState();
    // The animation state or the track entry may be null, before anything plays for instance; both
    // cases end as an empty name.
    const auto* entry = state ? state->GetCurrent(1) : nullptr;
    return entry ? entry->animation().name : std::string();
}

inline bool LevelScene::FrostLoops() {
    auto* state = ui().boosterFreezeTime.skeFrozenTime->AnimationState();
    const auto* entry = state ? state->GetCurrent(1) : nullptr;
    return entry && entry->loop;
}

}  // namespace game::testing
