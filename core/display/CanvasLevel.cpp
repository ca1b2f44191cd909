/*
 * Connects the in-level UI to the game's state: Awake subscribes to state changes, and the handler
 * shows, starts or hides levelUI's parts accordingly. Start adds a per-frame step for the progress
 * display in chapter 1 levels other than level 0. Static calls reach the current canvas through
 * ins and do nothing without one. Booster calls are routed by currency type to the matching
 * widget, and collected stars are flown to the counter by a coroutine that outlasts its caller.
 */
#include "core/display/CanvasLevel.h"

#include "core/data/GameData.h"
#include "core/display/StarFlyController.h"
#include "core/levelmap/LevelManager.h"
#include "foundation/assets/HAddressable.h"
#include "foundation/host/HEvent.h"

namespace game {

namespace {
constexpr const char* kStarFlightKey = "StarRewardFlyVFX";

bool IsTutorial() { return LevelManager::ins && LevelManager::ins->isLevelTutorial; }
}  // namespace

void CanvasLevel::Awake() {
    HEvent::AddListener(ToString(KeyAction::Evt_GamePlayChangeState),
                        HEvent::Event::Bind(this, &CanvasLevel::Evt_GamePlayChangeState));
    ins = this;
    levelUI.Init();
}

void CanvasLevel::Start() {
    if (LevelManager::chapterCurrent == 1 && LevelManager::levelCurrent != 0)
        HEvent::AddActionLastFrame(engine::Action<>::Bind(this, &CanvasLevel::TimeStep));
}

// Both hooks are bound to this object, so they must be gone before it is. The frame action is
// removed even when Start added none.
void CanvasLevel::OnDestroy() {
    levelUI.Destroy();
    HEvent::RemoveActionLastFrame(engine::Action<>::Bind(this, &CanvasLevel::TimeStep));
    HEvent::RemoveListener(ToString(KeyAction::Evt_GamePlayChangeState),
                           HEvent::Event::Bind(this, &CanvasLevel::Evt_GamePlayChangeState));
}

void CanvasLevel::Evt_GamePlayChangeState(const std::vector<std::any>& args) {
    // The event's first argument must be exactly a GameState; an empty list or another type
    // throws.
    switch (std::any_cast<GameState>(args.at(0))) {
        case GameState::ReadyPlay:
            // The tutorial is tested before the flag is set, so a ReadyPlay during the tutorial
            // doesn't use up the single activation. After that, repeated ReadyPlay events are
            // ignored.
            if (IsTutorial() || isListenedReady) return;
            isListenedReady = true;
            levelUI.ActiveUI();
            return;
        case GameState::Playing:
            if (IsTutorial() || LevelManager::levelCurrent == 0) return;
            levelUI.ActiveProgress();
            return;
        // Hiding has no tutorial or level 0 exception, unlike the two states above.
        case GameState::PrepairEnd:
        case GameState::End:
            levelUI.HideUI();
            return;
        default:
            return;
    }
}

void CanvasLevel::TimeStep() { levelUI.progressUI.TimeStep(); }

void CanvasLevel::ShowProcessing(float fraction) {
    if (ins) ins->levelUI.progressUI.ShowProcess(fraction);
}

void CanvasLevel::HidenUI() {
    if (ins) ins->levelUI.HideUI();
}

void CanvasLevel::ButtonHideVisibleMKT() {
    if (!GameData::ins || GameData::ins->cheatMode != CheatMode::CheatForMKT) return;
    // The flag records what this button last did; the state handler shows and hides the UI without
    // touching it.
    if (isActiveUI) {
        isActiveUI = false;
        HidenUI();
    } else {
        isActiveUI = true;
        levelUI.ActiveUI();
    }
}

// BoosterHint is served by the widget named boosterMoveTarget. Types without a booster widget are
// ignored, so any currency may be passed.
void CanvasLevel::RefreshUIBooster(CurrencyType type) {
    switch (type) {
        case CurrencyType::BoosterHint: levelUI.boosterMoveTarget.RefreshUI(); break;
        case CurrencyType::BoosterFrozenTime: levelUI.boosterFreezeTime.RefreshUI(); break;
        case CurrencyType::BoosterCompass: levelUI.boosterCompass.RefreshUI(); break;
        default: break;
    }
}

void CanvasLevel::StartBoosterByUser(CurrencyType type) {
    if (type == CurrencyType::BoosterCompass) levelUI.boosterCompass.StartBoosterByUser();
}

void CanvasLevel::EndBoosterByGamePlay(CurrencyType type) {
    if (type == CurrencyType::BoosterCompass) levelUI.boosterCompass.EndBoosterByGamePlay();
}

void CanvasLevel::BoosterFly(CurrencyType boosterType, engine::Vector2 position) {
    switch (boosterType) {
        case CurrencyType::BoosterFrozenTime:
            levelUI.boosterFreezeTime.BoosterFly(position, sfxBoosterFirstAppear.get());
            break;
        case CurrencyType::BoosterCompass: levelUI.boosterCompass.BoosterFly(position, sfxBoosterFirstAppear.get()); break;
        case CurrencyType::BoosterHint: levelUI.boosterMoveTarget.BoosterFly(position); break;
        default: break;
    }
}

// One star flies whatever the number collected, and the caller doesn't wait for it.
void CanvasLevel::CollectStar(engine::Vector2 position, int32_t /*num*/) { FlyStar(position).Forget(); }

engine::Task<> CanvasLevel::FlyStar(engine::Vector2 position) {
    // The canvas may be destroyed while the template loads, so a Ref is taken before the wait and
    // tested after it, before any member is used. The position is a by-value parameter and so
    // lives in the coroutine's own frame.
    const engine::Ref<CanvasLevel> self = this;
    // A template that cannot be loaded drops this flight; the counter catches up at its next refresh.
    engine::Ref<engine::GameObject> flight = co_await HAddressable::Instance(kStarFlightKey, transform(), true);
    if (!self || !flight) co_return;
    auto* controller = flight->GetComponent<StarFlyController>();
    if (!controller) co_return;
    // The target is read after the load, so the star heads for where the counter is now, not where
    // it was at the call.
    controller->Init({position.x, position.y, 0}, levelUI.starCurrentUIInGame.rectStar->position());
}

}  // namespace game
