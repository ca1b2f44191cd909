#include "ui/popups/PopupPause.h"

#include "core/data/GameData.h"
#include "core/level/LevelRoomBase.h"
#include "core/levelmap/LevelManager.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "services/ads/AdsManager.h"
#include "ui/popups/DialogCanvas.h"
#include "ui/popups/PopupActions.h"
#include "ui/popups/PopupAnim.h"

namespace game {

using popup_anim::MoveX;
using popup_anim::MoveY;
using popup_anim::Wire;

namespace {

constexpr int32_t kCheatAmount = 100;
const char* const kCheatSource = "cheat";

bool HostTakesClose() { return DialogCanvas::Instance && !DialogCanvas::Instance->isBlockBack; }

}  // namespace

void ButtonPopupPause::Setup(PopupPause& popup, int32_t level) {
    popup_ = &popup;
    level_ = level;
    SetupSwitches();
    Wire(rectHome, engine::Action<>::Bind(this, &ButtonPopupPause::Home));
    Wire(rectReplay, engine::Action<>::Bind(this, &ButtonPopupPause::Replay));
}

void ButtonPopupPause::MoveIn() {
    MoveY(rectSetting, 295, easeMoveButton, true);
    MoveX(rectHome, -150, easeMoveButton, true);
    MoveX(rectReplay, 150, easeMoveButton, true);
}

void ButtonPopupPause::MoveOut() {
    MoveY(rectSetting, 495, easeMoveButton, true);
    MoveX(rectHome, -500, easeMoveButton, true);
    MoveX(rectReplay, 500, easeMoveButton, true);
}

void ButtonPopupPause::Replay() {
    const engine::Ref<PopupPause> popup = popup_;
    if (!popup || popup->isLeaving()) return;
    // The level stays paused until the next one loads; its stars stay in both counters.
    popup->KeepPausedOnClose();
    AdsManager::ShowInter(RewardPos::ReplayButton, [level = level_] { popup_actions::CloseThenPlayLevel(level).Forget(); });
}

void ButtonPopupPause::Home() {
    const engine::Ref<PopupPause> popup = popup_;
    // Home with stars closes this popup first: that close must not be lost to a busy host.
    if (!popup || popup->isLeaving() || !HostTakesClose()) return;
    popup->KeepPausedOnClose();
    if (!LevelManager::ins || LevelManager::ins->starTempAddByLevel <= 0) {
        AdsManager::ShowInter(RewardPos::HomeButton, [] { popup_actions::ReturnHomeAction(); });
        return;
    }
    AskGiveUp().Forget();
}

engine::Task<> ButtonPopupPause::AskGiveUp() {
    DialogCanvas* host = DialogCanvas::Instance.get();
    if (!host) co_return;
    const engine::Ref<DialogCanvas> hostRef = host;
    // The level stays paused under the give-up popup; continuing there resumes it.
    co_await host->CloseDialog();
    if (!hostRef) co_return;
    hostRef->ShowPopupGiveUp([] {
        if (LevelRoomBase::instance) LevelRoomBase::instance->CallUnPause();
    });
}

engine::Task<> PopupPause::Show(std::vector<std::any> args) {
    const int32_t level = !args.empty() && args[0].type() == typeid(int32_t) ? std::any_cast<int32_t>(args[0]) : 0;
    if (LevelRoomBase::instance) LevelRoomBase::instance->CallPause();
    AdsManager::ShowBanner(BannerPos::Pause);
    buttonPopupPause.Setup(*this, level);
    buttonPopupPause.MoveIn();
    const bool cheats = (GameData::ins && GameData::ins->cheatMode != CheatMode::Final) ||
                        engine::Application::platform() == engine::RuntimePlatform::Editor;
    if (gobCheat) gobCheat->SetActive(cheats);
    co_await PopupBase::Show(std::move(args));
}

engine::Task<> PopupPause::Close() {
    AdsManager::ShowBanner(BannerPos::GamePlay);
    buttonPopupPause.MoveOut();
    // Every dismissal comes through here, the back key's too: the level resumes once.
    if (resumeOnClose_ && LevelRoomBase::instance) LevelRoomBase::instance->CallUnPause();
    resumeOnClose_ = false;
    co_await PopupBase::Close();
}

void PopupPause::CallClose() {
    if (isLeaving()) return;
    if (forceAnchor.cgDialog) forceAnchor.cgDialog->interactable = false;
    engine::Log::Info("unpause");
    // The close resumes the level; while the host is busy it waits rather than being dropped.
    if (DialogCanvas::Instance) DialogCanvas::Instance->CloseWhenFree(this).Forget();
}

engine::Task<> PopupPause::CloseThen(engine::Action<> then) {
    const engine::Ref<PopupPause> self = this;
    KeepPausedOnClose();
    const engine::Ref<DialogCanvas> host = DialogCanvas::Instance;
    if (host && co_await host->CloseWhenFree(self) && then) then();
}

void PopupPause::CheatWin() {
    if (isLeaving()) return;
    // The pause popup goes first, so that nothing is left on the stack under what follows.
    CloseThen([] {
        if (LevelRoomBase::instance) LevelRoomBase::instance->CallGameWin();
    }).Forget();
}

void PopupPause::CheatLose() {
    if (isLeaving()) return;
    CloseThen([] {
        if (LevelRoomBase::instance) LevelRoomBase::instance->CallGameTimeOut();
    }).Forget();
}

void PopupPause::CheatGold() { GameData::ChangeCurrency(CurrencyType::Gold, kCheatAmount, kCheatSource); }

void PopupPause::CheatStar() { GameData::ChangeCurrency(CurrencyType::Star, kCheatAmount, kCheatSource); }

void PopupPause::CheatHint() { GameData::ChangeCurrency(CurrencyType::BoosterHint, kCheatAmount, kCheatSource); }

}  // namespace game
