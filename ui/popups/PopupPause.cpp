#include "ui/popups/PopupPause.h"

#include "core/level/LevelRoomBase.h"
#include "services/ads/AdsManager.h"
#include "ui/popups/DialogCanvas.h"
#include "ui/popups/PopupActions.h"

namespace game {

void PopupPause::Awake() {
    btnClose->onClick.AddListener(engine::Action<>::Bind(this, &PopupPause::OnClose));
    btnHome->onClick.AddListener(engine::Action<>::Bind(this, &PopupPause::OnHome));
}

engine::Task<> PopupPause::Show(std::vector<std::any> args) {
    if (LevelRoomBase::instance) LevelRoomBase::instance->CallPause();
    AdsManager::ShowBanner(BannerPos::Pause);
    co_await PopupBase::Show(std::move(args));
}

engine::Task<> PopupPause::Close() {
    // Resuming here rather than in the button, so that the back key resumes too.
    if (resumeOnClose_ && LevelRoomBase::instance) LevelRoomBase::instance->CallUnPause();
    resumeOnClose_ = false;
    co_await PopupBase::Close();
}

void PopupPause::OnClose() {
    if (!isShown()) return;
    if (DialogCanvas::Instance) DialogCanvas::Instance->TaskCallCloseDialog().Forget();
}

void PopupPause::OnHome() {
    if (!isShown()) return;
    resumeOnClose_ = false;
    popup_actions::ReturnHomeAction();
}

}  // namespace game
