/*
 * Plays the win sound and runs the button part's intro alongside the base show; on closing, the
 * outro finishes before the base close starts.
 */
#include "ui/popups/PopupLevelCompleted.h"

#include "core/levelmap/LevelManager.h"
#include "engine/routine/Waits.h"
#include "foundation/audio/AudioManager.h"
#include "services/ads/AdsManager.h"

namespace game {

engine::Task<> PopupLevelCompleted::Show(std::vector<std::any> args) {
    AudioManager::StopMusic();
    AudioManager::PlaySFX(CommonSound::Win, 1.0f, false);
    AdsManager::ShowBanner(BannerPos::WinGame);
    btnPopupLevelCompleted.Setup(*this, LevelManager::levelCurrent);
    btnPopupLevelCompleted.MoveIn().Forget();
    co_await PopupBase::Show(std::move(args));
}

engine::Task<> PopupLevelCompleted::Close() {
    co_await btnPopupLevelCompleted.MoveOut();
    PopupBase::Close().Forget();
    // The base close runs on its own; one yield passes before the caller resumes.
    co_await engine::Yield();
}

void PopupLevelCompleted::OnDestroy() { btnPopupLevelCompleted.Unsubscribe(); }

}  // namespace game
