/*
 * Shows the button according to the saved remove-ads state and, on a press, holds the room paused
 * while the popup is open.
 */
#include "core/display/RemoveAdsUI.h"

#include "core/data/GameData.h"
#include "core/facades/PopupHost.h"
#include "core/level/LevelRoomBase.h"
#include "engine/object/GameObject.h"

namespace game {

void RemoveAdsUI::Init() {
    btnRemoveAds->onClick.AddListener(engine::Action<>::Bind(this, &RemoveAdsUI::OnClickRemoveAds));
}

void RemoveAdsUI::ActiveUI() { btnRemoveAds->gameObject()->SetActive(!GameData::isRemoveAds()); }

void RemoveAdsUI::HideUI() { btnRemoveAds->gameObject()->SetActive(false); }

void RemoveAdsUI::OnClickRemoveAds() {
    // Ads may have been removed since ActiveUI showed the button, so the press checks again and
    // just hides it.
    if (GameData::isRemoveAds()) {
        HideUI();
        return;
    }
    if (LevelRoomBase::instance) LevelRoomBase::instance->CallPause();
    PopupHost* popups = PopupHost::Get();
    if (!popups) return;
    popups->ShowPopupRemoveAds([] {
        if (LevelRoomBase::instance) LevelRoomBase::instance->CallUnPause();
    });
}

}  // namespace game
