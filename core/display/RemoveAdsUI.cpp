#include "core/display/RemoveAdsUI.h"

#include "core/level/LevelRoomBase.h"
#include "engine/object/GameObject.h"
#include "services/ads/AdsManager.h"
#include "ui/popups/DialogCanvas.h"

namespace game {

void RemoveAdsUI::Init() {
    btnRemoveAds->onClick.AddListener(engine::Action<>::Bind(this, &RemoveAdsUI::OnClickRemoveAds));
}

void RemoveAdsUI::ActiveUI() { btnRemoveAds->gameObject()->SetActive(!AdsManager::isRemoveAds()); }

void RemoveAdsUI::HideUI() { btnRemoveAds->gameObject()->SetActive(false); }

void RemoveAdsUI::OnClickRemoveAds() {
    if (AdsManager::isRemoveAds()) {
        HideUI();
        return;
    }
    if (LevelRoomBase::instance) LevelRoomBase::instance->CallPause();
    if (!DialogCanvas::Instance) return;
    DialogCanvas::Instance->ShowPopupRemoveAds([] {
        if (LevelRoomBase::instance) LevelRoomBase::instance->CallUnPause();
    });
}

}  // namespace game
