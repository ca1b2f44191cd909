#include "ui/popups/PopupTimeOut.h"

#include "core/config/RemoteConfigManager.h"
#include "core/data/GameData.h"
#include "core/level/LevelRoomBase.h"
#include "services/ads/AdsManager.h"
#include "ui/popups/DialogCanvas.h"

namespace game {

void PopupTimeOut::Awake() {
    btnGold->onClick.AddListener(engine::Action<>::Bind(this, &PopupTimeOut::OnGold));
    btnFree->onClick.AddListener(engine::Action<>::Bind(this, &PopupTimeOut::OnFree));
    btnGiveUp->onClick.AddListener(engine::Action<>::Bind(this, &PopupTimeOut::OnGiveUp));
}

void PopupTimeOut::OnGold() {
    if (!isShown() || isSaving_) return;
    const int32_t cost = RemoteConfigManager::GetValue(TypeRemoteConfig::saveme_cost_gold);
    if (GameData::GetCurrencyCount(CurrencyType::Gold) < cost) return;
    GameData::ChangeCurrency(CurrencyType::Gold, -cost, "saveme");
    SaveMeSuccess().Forget();
}

void PopupTimeOut::OnFree() {
    if (!isShown() || isSaving_) return;
    SaveMeSuccess().Forget();
}

void PopupTimeOut::OnGiveUp() {
    if (!isShown()) return;
    if (LevelRoomBase::instance) LevelRoomBase::instance->CallGameLose();
}

engine::Task<> PopupTimeOut::SaveMeSuccess() {
    isSaving_ = true;
    AdsManager::ShowBanner(BannerPos::GamePlay);
    if (DialogCanvas::Instance) co_await DialogCanvas::Instance->CloseDialog();
    if (!LevelRoomBase::instance) co_return;
    LevelRoomBase::instance->CallSaveMe();
    LevelRoomBase::instance->CallGamePlaying();
}

}  // namespace game
