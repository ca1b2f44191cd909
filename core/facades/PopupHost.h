#pragma once
// The popup openers that the game below the popups calls: a stack of popups over a dimmed
// background, each opened asynchronously. The host installs itself when it wakes; without it no
// popup opens.

#include <cstdint>
#include <string>

#include "core/facades/Installable.h"
#include "core/vocabulary/GameEnums.h"
#include "engine/core/Delegate.h"
#include "engine/task/Task.h"

namespace game {

/// The buttons of the warning dialog: none (closed by the back key only), OK and Cancel, or OK.
enum class PopupWarningType : int32_t { None = 0, OKCancel = 1, OK = 2 };

class PopupHost : public Installable<PopupHost> {
public:
    // The openers return at once unless they return a task.
    virtual void ShowPopupWin() = 0;
    virtual void ShowPopupLose() = 0;
    virtual void ShowPopupTimeOut() = 0;
    virtual void ShowPopupPause(int32_t level) = 0;
    /// `callbackCloseDialog` runs when a purchase is made (or the gold is short).
    virtual void ShowPopupMoreBooster(CurrencyType boosterType, engine::Action<> callbackCloseDialog) = 0;
    virtual void ShowPopupNewBooster(CurrencyType boosterType) = 0;
    /// `act` (may be empty) runs once whenever the popup closes.
    virtual void ShowPopupRemoveAds(engine::Action<> act) = 0;
    /// Completes once the rate popup is shown, not when it closes.
    virtual engine::Task<> ShowPopupRate() = 0;
    /// The game's message box; `actOK` and `actCancel` may be empty.
    virtual void ShowDialogWarning(PopupWarningType popupWarningType, std::string content, engine::Action<> actOK,
                                   engine::Action<> actCancel) = 0;

    /// Pops every popup and starts its close without waiting; the stack is empty on return.
    virtual void CloseAllPopup() = 0;
    /// Closes the top popup; does nothing while another opens or closes.
    virtual engine::Task<> TaskCallCloseDialog() = 0;
    /// No popup is open.
    [[nodiscard]] virtual bool isDialogClear() const = 0;

protected:
    ~PopupHost() = default;
};

}  // namespace game
