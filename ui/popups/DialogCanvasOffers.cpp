// The popup host's offers on a visit of the menu scene: the removal of ads, or a restart into a
// newly installed version.

#include "core/data/GameData.h"
#include "core/statics/Static.h"
#include "engine/core/Log.h"
#include "engine/routine/Waits.h"
#include "platform/core/Services.h"
#include "platform/intents/Intents.h"
#include "services/ads/AdsManager.h"
#include "ui/popups/DialogCanvas.h"

namespace game {

namespace {
// The menu scene's place in the build.
constexpr int kMenuBuildIndex = 1;
constexpr int kOfferDelayMs = 500;
constexpr const char* kNewVersionText = "New installation installed successfully, Try now?";

// Gives 0 until the saved data is available, which fails the "more than 1" test below, so no
// ad-removal offer is made then.
int32_t Session() { return GameData::ins && GameData::ins->isDataAvail() ? GameData::ins->GetSession() : 0; }

void RestartApp() {
    const platform::IntentResult result = platform::Services::intents().RestartApp();
    if (!result.started) engine::Log::Error("DialogCanvas: the app could not restart: " + result.error);
}
}  // namespace

void DialogCanvas::OnActiveSceneChanged(engine::Scene previous, engine::Scene next) {
    ActiveSceneChanged(previous, next).Forget();
}

engine::Task<> DialogCanvas::ActiveSceneChanged(engine::Scene /*previous*/, engine::Scene next) {
    const bool menu = next.buildIndex() == kMenuBuildIndex;
    // Counted before the wait, while scenes other than the menu leave the count alone.
    if (menu) ++openMenuCount;
    co_await engine::BindTo(this);
    co_await engine::Delay(kOfferDelayMs, engine::DelayClock::Scaled);
    if (!menu) co_return;
    if (!AdsManager::isRemoveAds() && Session() > 1) {
        const int32_t inters = Static::interShowOnSession;
        // From the second session on, the offer comes on the run's first menu visit, or when the
        // interstitial count is a positive multiple of 4: 4 and 8 pass, 6 does not. Zero needs its
        // own test because 0 % 4 is also 0.
        if (openMenuCount == 1 || (inters > 0 && inters % 4 == 0)) {
            ShowPopupRemoveAds(nullptr);
            // One offer a visit: the new-version flag stays set for a later one.
            co_return;
        }
    }
    if (Static::isFlagNewVersionInstalledAvailble) {
        // Cleared before the box opens, so a cancelled restart is not offered again on the next
        // visit unless the flag is set anew.
        Static::isFlagNewVersionInstalledAvailble = false;
        ShowDialogWarning(PopupWarningType::OKCancel, kNewVersionText, engine::Action<>(&RestartApp), nullptr);
    }
}

}  // namespace game
