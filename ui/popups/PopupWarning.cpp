/*
 * Shows a message with up to two answers and makes sure that one answer at most is acted on.
 * ShowExtend stores the two actions, sets up the buttons and starts the base show; a press then
 * runs its action and asks the host to close the top dialog. The host's isBlockBack and the box's
 * own answered_ together decide whether a press counts.
 */
#include "ui/popups/PopupWarning.h"

#include <utility>

#include "engine/object/GameObject.h"
#include "engine/routine/Waits.h"
#include "services/ads/AdsManager.h"
#include "ui/popups/DialogCanvas.h"

namespace game {

namespace {
constexpr int kBlockMs = 500;

void CloseTop() {
    if (DialogCanvas::Instance) DialogCanvas::Instance->CloseDialog().Forget();
}

// A press the host would not act on (the box still opening, or already closing) is ignored, so
// the action runs once, with the close that follows it.
bool HostTakesClose() { return DialogCanvas::Instance && !DialogCanvas::Instance->isBlockBack; }
}  // namespace

engine::Task<> PopupWarning::ShowExtend(PopupWarningType popupWarningType, std::string content, engine::Action<> actOK,
                                        engine::Action<> actCancel) {
    actOK_ = std::move(actOK);
    actCancel_ = std::move(actCancel);
    AdsManager::ShowBanner(BannerPos::Warning);
    if (btnOK) {
        btnOK->gameObject()->SetActive(popupWarningType != PopupWarningType::None);
        btnOK->onClick.AddListener(engine::Action<>::Bind(this, &PopupWarning::OnOK));
    }
    if (btnCancel) {
        btnCancel->gameObject()->SetActive(popupWarningType == PopupWarningType::OKCancel);
        btnCancel->onClick.AddListener(engine::Action<>::Bind(this, &PopupWarning::OnCancel));
    }
    if (txtWarning) txtWarning->text = std::move(content);
    // The base show is started but not awaited: the caller gets control back after the fixed
    // delay, however long the show takes. The unscaled clock lets that delay end even while game
    // time is stopped.
    PopupBase::Show({}).Forget();
    co_await engine::Delay(kBlockMs, engine::DelayClock::Unscaled);
}

engine::Task<> PopupWarning::Close() {
    AdsManager::ShowBanner(BannerPos::Menu);
    co_await PopupBase::Close();
}

void PopupWarning::OnOK() {
    // The host is asked first, so a press it would refuse does not use up answered_ and a later
    // press still works. The exchange sets the flag before the action runs, so a press made from
    // inside the action is ignored too.
    if (!HostTakesClose() || std::exchange(answered_, true)) return;
    if (actOK_) actOK_();
    CloseTop();
}

void PopupWarning::OnCancel() {
    if (!HostTakesClose() || std::exchange(answered_, true)) return;
    // An empty action is allowed: the box then just closes.
    if (actCancel_) actCancel_();
    CloseTop();
}

void PopupWarning::CallClose() { CloseTop(); }

void PopupWarning::CallCloseCancel() { CloseTop(); }

}  // namespace game
