/*
 * Runs the home room either as the tutorial or as the menu's backdrop, a choice CheckRoom makes
 * once the data and the display exist. In the tutorial, placements and removals move a counter for
 * the progress, and CheckWin looks for the win. Win starts CheckRoom again, so a fresh win and a
 * later visit turn into the backdrop through the same code. That branch ends by starting
 * RevealAddOns, which brings in the animals and then hands over to the menu camera and the star
 * flight.
 */
#include "frameworks/home/Leve495.h"

#include "core/data/GameData.h"
#include "core/facades/AnalyticsFacade.h"
#include "core/facades/HomeScreen.h"
#include "core/display/CanvasLevel.h"
#include "core/levelmap/LevelManager.h"
#include "core/statics/Static.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Waits.h"
#include "foundation/assets/HAddressable.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/host/HEvent.h"

namespace game {

namespace {
// The home room is level 0 of chapter 1.
constexpr int32_t kChapter = 1;
constexpr int32_t kLevel = 0;

bool RoomPassed() { return GameData::isPassLevel(kChapter, kLevel); }
}  // namespace

void Leve495::Awake() {
    CorvadLevelBase::Awake();
    cameraFunction.Setup(cameraGamePlay.get());
}

void Leve495::Start() {
    CorvadLevelBase::Start();
    StartCoroutine(CheckRoom());
}

void Leve495::OnDestroy() {
    CorvadLevelBase::OnDestroy();
    StopAllCoroutines();
}

void Leve495::LoadingState() {
    HAddressable::LoadAS<engine::PrefabAsset>("VFXStarTrueItem", true).Forget();
    dictBoosterUsedInGame = Static::NewDictBooster();
}

int32_t Leve495::RetryTime() {
    return GameData::GetLevelRetryTime(LevelManager::modeCurrent, LevelManager::chapterCurrent, LevelManager::levelCurrent);
}

engine::Routine Leve495::CheckRoom() {
    // The pass test below reads GameData and HidenUI concerns the display, so neither is reached
    // before its instance is there.
    co_await engine::Until([] { return static_cast<bool>(GameData::ins); });
    co_await engine::Until([] { return static_cast<bool>(CanvasLevel::ins); });
    CanvasLevel::HidenUI();
    if (!RoomPassed()) {
        if (gobBoxUnpack) gobBoxUnpack->SetActive(true);
        if (tutorialControll) tutorialControll->SetUptutorial(true);
        if (AnalyticsFacade* analytics = AnalyticsFacade::Get()) analytics->StartTutorial();
        if (AnalyticsFacade* analytics = AnalyticsFacade::Get()) analytics->LevelStart(RetryTime());
        co_return;
    }
    isBackdrop_ = true;
    if (HomeScreen* screen = HomeScreen::Get()) screen->OpenCameraMenu();
    if (gobBoxUnpack) gobBoxUnpack->SetActive(false);
    // The tutorial removes itself at its end; its faded background is left as it is then.
    if (tutorialControll) tutorialControll->SetUptutorial(false);
    for (const engine::Ref<SlotBase>& slot : slotBases)
        if (slot) slot->Completed();
    // After a win this is the second call, Win having made the first; on a later visit it is the
    // only one.
    gameState().PrepairEndState();
    StartCoroutine(RevealAddOns());
}

engine::Routine Leve495::RevealAddOns() {
    for (ItemAddMoreConfig& config : itemAddMoreConfigs) config.Init();
    level495Data = Level495Data::Load();
    bool someAppear = false;
    for (ItemAddMoreConfig& config : itemAddMoreConfigs) {
        // A non-zero record means the animal was shown before, so it stands in place without an
        // entrance. One that is earned but still at 0 only sets the flag here, because its
        // entrance has to wait for the camera effect.
        if (level495Data->Get(config.itemName) != 0)
            config.Actived();
        else if (GameData::isPassLevelID(config.levelRequired))
            someAppear = true;
    }
    if (!isFirstOpenMenu) {
        isFirstOpenMenu = true;
        co_await engine::Seconds(1);
    }
    if (HomeScreen* screen = HomeScreen::Get()) co_await screen->ShowCameraMenuEffect();
    if (someAppear) {
        co_await engine::Seconds(0.5f);
        for (ItemAddMoreConfig& config : itemAddMoreConfigs) {
            if (level495Data->Get(config.itemName) != 0 || !GameData::isPassLevelID(config.levelRequired)) continue;
            // Stored before it shows, so a home screen left mid-appearance still counts it.
            level495Data->Set(config.itemName);
            config.Appear();
            co_await engine::Seconds(0.8f);
        }
        // Two new animals delay the camera move by 0.5 + 2 × 0.8 + 0.8 = 2.9 s after the effect;
        // with none the delay is 0.5 s.
        co_await engine::Seconds(0.8f);
    } else {
        co_await engine::Seconds(0.5f);
    }
    if (HomeScreen* screen = HomeScreen::Get()) screen->MoveCameraMenu();
    if (StarFlight* flight = levelMenuExtension.get()) StartCoroutine(flight->ShowStarForChest());
}

// With the default total, 3 placed objects give 3 / 6 = 0.5.
void Leve495::UpdateProgress() { CallUpdateProgess(static_cast<float>(itemTrue) / totalItem); }

void Leve495::CheckWin() {
    ++itemTrue;
    UpdateProgress();
    // The counter only feeds the progress; the win depends on each slot's own answer, so a full
    // count with a wrongly placed object does not win. Null entries are skipped and cannot block
    // it.
    for (const engine::Ref<SlotBase>& slot : slotBases)
        if (slot && !slot->isSlotTrue()) return;
    Win();
}

void Leve495::ItemLeftSlot(ItemBase& /*item*/) {
    --itemTrue;
    UpdateProgress();
}

void Leve495::Win() {
    // Its first wait is tested only at the next routine step, by when the room counts as passed.
    StartCoroutine(CheckRoom());
    gameState().PrepairEndState();
    // CheckRoom relies on the pass being recorded before its next step: if RoomPassed were still
    // false then, it would open the box and start the tutorial again.
    if (!RoomPassed()) HEvent::Invoke(ToString(KeyAction::Evt_LevelCompleted), {});
    cameraFunction.ZoomOutCameraWithManual();
    AudioManager::StopAllSFX();
    AudioManager::StopMusic();
    // Skipped while analytics is absent, like every other report of the room.
    if (AnalyticsFacade* analytics = AnalyticsFacade::Get()) {
        // The cast drops the fraction, so a duration of 42.9 is reported as 42.
        analytics->LevelComplete(RetryTime(), static_cast<int32_t>(gameState().duration), dictBoosterUsedInGame);
        analytics->CompletedTutorial();
    }
}

void Leve495::ShowGameTimeOut() {
    if (isBackdrop_) return;
    CorvadLevelBase::ShowGameTimeOut();
}

}  // namespace game
