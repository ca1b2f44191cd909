#include "app/autoplay/PopupPlayer.h"

#include <initializer_list>

#include "app/autoplay/Screen.h"
#include "ui/popups/DialogCanvas.h"
#include "ui/popups/PopupChest.h"
#include "ui/popups/PopupLevelCompleted.h"
#include "ui/popups/PopupLevelLose.h"
#include "ui/popups/PopupMoreBooster.h"
#include "ui/popups/PopupNewBooster.h"
#include "ui/popups/PopupPause.h"
#include "ui/popups/PopupRemoveAds.h"
#include "ui/popups/PopupTimeOut.h"
#include "ui/popups/PopupWarning.h"
#include "ui/popups/PopupWithClose.h"

namespace game::autoplay {

namespace {

// The first of the buttons that a finger can press now, in the order a player would choose.
const engine::Button* FirstPressable(std::initializer_list<const engine::Ref<engine::Button>*> buttons) {
    for (const engine::Ref<engine::Button>* button : buttons)
        if (*button && CanPress(button->get())) return button->get();
    return nullptr;
}

// What the popup offers, or null while it offers nothing yet (a chest still opening).
const engine::Button* Answer(PopupBase& popup, bool& known) {
    known = true;
    if (auto* chest = dynamic_cast<PopupChest*>(&popup))
        return FirstPressable({&chest->chestProgress.btnClaim, &chest->chestProgress.btnContinue});
    if (auto* warning = dynamic_cast<PopupWarning*>(&popup)) return FirstPressable({&warning->btnOK, &warning->btnCancel});
    if (auto* removeAds = dynamic_cast<PopupRemoveAds*>(&popup)) return FirstPressable({&removeAds->btnClose});
    if (auto* closes = dynamic_cast<PopupWithClose*>(&popup)) return FirstPressable({&closes->btnClose});
    if (auto* win = dynamic_cast<PopupLevelCompleted*>(&popup)) return FirstPressable({&win->btnNextLevel, &win->btnMenu});
    if (auto* lose = dynamic_cast<PopupLevelLose*>(&popup)) return FirstPressable({&lose->btnRetry, &lose->btnHome});
    if (auto* timeOut = dynamic_cast<PopupTimeOut*>(&popup)) return FirstPressable({&timeOut->btnFree, &timeOut->btnGiveUp});
    if (auto* pause = dynamic_cast<PopupPause*>(&popup)) return FirstPressable({&pause->btnClose});
    if (auto* more = dynamic_cast<PopupMoreBooster*>(&popup)) return FirstPressable({&more->btnFree});
    if (auto* booster = dynamic_cast<PopupNewBooster*>(&popup)) return FirstPressable({&booster->btnClaim});
    known = false;
    return nullptr;
}

}  // namespace

bool PopupPlayer::Next(engine::InputDriver& input) {
    DialogCanvas* host = DialogCanvas::Instance.get();
    if (!host || host->isDialogClear()) return false;
    // Taps now would be ignored, or would land on a popup about to go.
    if (host->isBlockBack || !host->stackDialogs.back()) return true;
    bool known = false;
    if (const engine::Button* button = Answer(*host->stackDialogs.back(), known)) {
        input.Tap(ScreenOfInterface(button->transform()));
        return true;
    }
    if (!known) input.PressBack();
    return true;
}

}  // namespace game::autoplay
