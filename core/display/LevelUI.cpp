/*
 * Passes each display step on to the parts: Init binds them, ActiveUI and ActiveProgress show
 * them, HideUI hides them and Destroy tears down the booster buttons. The pause button answers
 * once Init has added its listener. The progress bar has its own call, guarded by a flag that
 * HideUI leaves set. A pause press checks the room's state and hands the level number to the popup
 * host.
 */
#include "core/display/LevelUI.h"

#include <string>

#include "core/data/GameData.h"
#include "core/facades/PopupHost.h"
#include "core/level/LevelRoomBase.h"
#include "core/levelmap/LevelManager.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "foundation/text/HString.h"

namespace game {

void LevelUI::Init() {
    zoomUI.Init();
    boosterMoveTarget.Init(CurrencyType::BoosterHint);
    boosterFreezeTime.Init(CurrencyType::BoosterFrozenTime);
    boosterCompass.Init(CurrencyType::BoosterCompass);
    progressUI.Init();
    removeAdsUI.Init();
    starCurrentUIInGame.Init();
    btnPause->onClick.AddListener(engine::Action<>::Bind(this, &LevelUI::OnClickPause));
}

void LevelUI::ActiveUI() {
    engine::Log::Info("ActiveUI");
    zoomUI.ActiveUI();
    removeAdsUI.ActiveUI();
    starCurrentUIInGame.ActiveUI();
    // A new player meets the boosters only after the first levels.
    const bool boostersWait = LevelManager::levelCurrent == 1 && GameData::GetTotalLevelCampaignCompleted() < 2;
    // With 0 or 1 campaign levels completed, level 1 leaves the booster buttons as they are rather
    // than hiding them; with 2 completed, a replay of level 1 shows them.
    if (!boostersWait) {
        boosterMoveTarget.ActiveUI();
        boosterCompass.ActiveUI();
        boosterFreezeTime.ActiveUI();
    }
    btnPause->gameObject()->SetActive(true);
}

void LevelUI::ActiveProgress() {
    if (isActiveProgress) return;
    isActiveProgress = true;
    progressUI.ActiveUI();
}

void LevelUI::HideUI() {
    zoomUI.HideUI();
    boosterMoveTarget.HideUI();
    boosterCompass.HideUI();
    boosterFreezeTime.HideUI();
    progressUI.HideUI();
    removeAdsUI.HideUI();
    starCurrentUIInGame.HideUI();
    btnPause->gameObject()->SetActive(false);
}

void LevelUI::Destroy() {
    boosterMoveTarget.Destroy();
    boosterFreezeTime.Destroy();
    boosterCompass.Destroy();
}

void LevelUI::OnClickPause() {
    const LevelRoomBase* room = LevelRoomBase::instance.get();
    if (!room) return;
    const GameState state = room->gameState().state;
    if (state != GameState::Playing && state != GameState::FreezeTime) return;
    const int32_t level = LevelManager::levelCurrent;
    engine::Log::Error(HString::Joint(" PauseClick : ", level, " : ", state));
    const bool earlyLevel = level == 2 || level == 4 || level == 6;
    // Level 4 at duration 0.6 ignores the press and at 1 accepts it; level 3 accepts it at 0.6
    // too.
    if (earlyLevel && room->gameState().duration < 1) return;
    if (PopupHost* popups = PopupHost::Get()) popups->ShowPopupPause(level);
}

}  // namespace game
