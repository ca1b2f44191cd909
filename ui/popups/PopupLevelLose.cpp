#include "ui/popups/PopupLevelLose.h"

#include "core/levelmap/LevelManager.h"
#include "ui/popups/DialogCanvas.h"
#include "ui/popups/PopupActions.h"

namespace game {

void PopupLevelLose::Awake() {
    btnRetry->onClick.AddListener(engine::Action<>::Bind(this, &PopupLevelLose::OnRetry));
    btnHome->onClick.AddListener(engine::Action<>::Bind(this, &PopupLevelLose::OnHome));
}

void PopupLevelLose::OnRetry() {
    if (!isShown()) return;
    Retry().Forget();
}

engine::Task<> PopupLevelLose::Retry() {
    if (LevelManager::ins) LevelManager::ins->starTempAddByMultiLevel -= LevelManager::ins->starTempAddByLevel;
    if (DialogCanvas::Instance) co_await DialogCanvas::Instance->CloseDialog();
    LevelManager::PlayLevel(LevelManager::levelCurrent);
}

void PopupLevelLose::OnHome() {
    if (!isShown()) return;
    popup_actions::ReturnHomeAction();
}

}  // namespace game
