#include "ui/popups/PopupLevelCompleted.h"

#include "core/config/RemoteConfigManager.h"
#include "core/data/GameData.h"
#include "core/statics/Static.h"
#include "ui/popups/DialogCanvas.h"
#include "ui/popups/PopupActions.h"

namespace game {

void PopupLevelCompleted::Awake() {
    btnNextLevel->onClick.AddListener(engine::Action<>::Bind(this, &PopupLevelCompleted::OnNextLevel));
    btnMenu->onClick.AddListener(engine::Action<>::Bind(this, &PopupLevelCompleted::OnMenu));
}

void PopupLevelCompleted::OnNextLevel() {
    // Once only: the gold is paid at the first press.
    if (!isShown() || !btnNextLevel->interactable()) return;
    btnNextLevel->SetInteractable(false);
    GameData::ChangeCurrency(CurrencyType::Gold, RemoteConfigManager::GetValue(TypeRemoteConfig::gold_claim_levelcomplete),
                             Static::key_tracking_pass_level);
    if (DialogCanvas::Instance) DialogCanvas::Instance->TaskCallCloseDialog().Forget();
    popup_actions::PlayNextLevelOrHome();
}

void PopupLevelCompleted::OnMenu() {
    if (!isShown()) return;
    popup_actions::ReturnHomeAction();
}

}  // namespace game
