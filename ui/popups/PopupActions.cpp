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

void PlayNextLevelOrHome() {
    const int32_t next = LevelManager::levelCurrent + 1;
    if (next < LevelManager::MAX_LVL)
        LevelManager::PlayLevel(next);
    else
        ReturnHomeAction();
}

}  // namespace game::popup_actions
