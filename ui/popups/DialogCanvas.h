#pragma once
// The popup host: a stack of popups made from templates by asset key under one parent, over a
// dimmed background; the back key closes the top popup. Every opener blocks the back key,
// brings the dimmer up, creates the popup, pushes it, fades the dimmer in, shows the popup and
// releases the back key; openers return at once unless they return a task. It installs itself as
// the core's PopupHost when it wakes.

#include <any>
#include <cstdint>
#include <string>
#include <vector>

#include "core/facades/PopupHost.h"
#include "core/vocabulary/GameEnums.h"
#include "engine/core/Delegate.h"
#include "engine/core/Statics.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "ui/popups/PopupBase.h"

namespace game {

class DialogCanvas : public engine::Behaviour, public PopupHost {
public:
    /// The host, set when it wakes; content keeps it across scene loads.
    static inline engine::Ref<DialogCanvas> Instance;

    /// The dimmer: a full-screen image beside the popups, at alpha 0.85 while shown.
    engine::Ref<engine::Image> imgBG;
    /// Where popups are created.
    engine::Ref<engine::Transform> trDialogParent;
    /// The open popups; the last is in front.
    std::vector<engine::Ref<PopupBase>> stackDialogs;
    /// An opener or a close is under way: the back key and TaskCallCloseDialog do nothing.
    bool isBlockBack = false;

    void ShowPopupWin() override;
    void ShowPopupLose() override;
    void ShowPopupTimeOut() override;
    void ShowPopupPause(int32_t level) override;
    /// `callbackCloseDialog` runs when a purchase is made (or the gold is short).
    void ShowPopupMoreBooster(CurrencyType boosterType, engine::Action<> callbackCloseDialog) override;
    void ShowPopupNewBooster(CurrencyType boosterType) override;
    /// `act` (may be empty) runs once whenever the popup closes.
    void ShowPopupRemoveAds(engine::Action<> act) override;
    /// Completes once the rate popup is shown, not when it closes.
    engine::Task<> ShowPopupRate() override;
    /// Opens "PopupWarning" with the four values as its arguments.
    void ShowDialogWarning(PopupWarningType popupWarningType, std::string content, engine::Action<> actOK,
                           engine::Action<> actCancel) override;

    /// Closes the top popup; ignored while an opener or a close is under way.
    engine::Task<> CloseDialog();
    engine::Task<> TaskCallCloseDialog() override;
    /// Pops every popup and starts its close without waiting; the stack is empty on return.
    void CloseAllPopup() override;
    [[nodiscard]] bool isDialogClear() const override { return stackDialogs.empty(); }

    /// Becomes the Instance and the installed PopupHost.
    void Awake() override;
    /// The back key.
    void Update() override;

private:
    engine::Task<> Open(std::string key, std::vector<std::any> args);
    void FadeBackgroundOut(bool unscaled);
    [[nodiscard]] static float FadeSeconds();

    void EndOpener();

    int32_t openersRunning_ = 0;
    uint32_t closeAllCount_ = 0;

    static inline engine::StaticReset instanceReset{Instance};
};

}  // namespace game
