/*
 * Leads out of a level by closing popups and then loading a level or the menu. Only
 * CloseThenPlayLevel waits for the close; the others start it and go on at once.
 */
#include "ui/popups/PopupActions.h"

#include "core/levelmap/LevelManager.h"
#include "core/startup/SceneLoader.h"
#include "services/ads/AdsManager.h"
#include "ui/popups/DialogCanvas.h"

namespace game::popup_actions {

void ReturnHomeAction() {
    if (DialogCanvas::Instance) DialogCanvas::Instance->CloseAllPopup();
    AdsManager::ShowBanner(BannerPos::Menu);
    if (SceneLoader::ins) SceneLoader::ins->Load("Menu").Forget();
}

engine::Task<> CloseThenPlayLevel(int32_t level) {
    if (DialogCanvas::Instance) co_await DialogCanvas::Instance->CloseDialog();
    LevelManager::PlayLevel(level);
}

void LeaveAfterWin(int32_t level) {
    AdsManager::ShowBanner(BannerPos::GamePlay);
    if (DialogCanvas::Instance) DialogCanvas::Instance->TaskCallCloseDialog().Forget();
    // If MAX_LVL were 10, winning level 8 would lead to 9, and winning 9 would lead home.
    if (level + 1 < LevelManager::MAX_LVL)
        LevelManager::PlayLevel(level + 1);
    else
        ReturnHomeAction();
}

}  // namespace game::popup_actions
