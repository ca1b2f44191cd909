#pragma once
// The popup host: a stack of popups made from templates by asset key under one parent, with the
// dimmer directly behind the top popup and, over some popups, the gold and star bar. The back key
// closes the top popup. Every opener blocks the back key, brings the dimmer forward, creates the
// popup, pushes it, fades the dimmer in, shows the popup (and the bar) and releases the back key;
// openers return at once unless they return a task. It installs itself as the core's PopupHost
// when it wakes, and counts the visits of the menu scene to make its offers there.

#include <any>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/facades/PopupHost.h"
#include "core/vocabulary/GameEnums.h"
#include "engine/core/Delegate.h"
#include "engine/core/Statics.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/scene/Scene.h"
#include "engine/task/Task.h"
#include "engine/ui/Image.h"
#include "ui/popups/DialogCanvasTop.h"
#include "ui/popups/PopupBase.h"

namespace engine {
class RenderTexture;
}

namespace game {

class DialogCanvas : public engine::Behaviour, public PopupHost {
public:
    /// The host, set when it wakes; content keeps it across scene loads.
    static inline engine::Ref<DialogCanvas> Instance;

    /// The dimmer: a full-screen image beside the popups, at alpha 0.85 while shown.
    engine::Ref<engine::Image> imgBG;
    /// Where popups are created.
    engine::Ref<engine::Transform> trDialogParent;
    /// The gold and star bar on the host's own object; null when the host has none.
    engine::Ref<DialogCanvasTop> dialogCanvasTop;
    /// The open popups; the last is in front.
    std::vector<engine::Ref<PopupBase>> stackDialogs;
    /// An opener or a close is under way: the back key and CloseDialog do nothing.
    bool isBlockBack = false;
    /// Times the menu scene has become active in this run.
    int32_t openMenuCount = 0;

    // Openers of the core's interface.
    void ShowPopupWin() override;
    void ShowPopupLose() override;
    /// With the top bar.
    void ShowPopupTimeOut() override;
    void ShowPopupPause(int32_t level) override;
    /// With the top bar; `callbackCloseDialog` runs when a purchase is made (or the gold is short).
    void ShowPopupMoreBooster(CurrencyType boosterType, engine::Action<> callbackCloseDialog) override;
    void ShowPopupNewBooster(CurrencyType boosterType) override;
    /// `act` (may be empty) runs once whenever the popup closes.
    void ShowPopupRemoveAds(engine::Action<> act) override;
    /// Completes once the rate popup is shown, not when it closes.
    engine::Task<> ShowPopupRate() override;
    /// The message box; `actOK` and `actCancel` (may be empty) each run before the box closes.
    void ShowDialogWarning(PopupWarningType popupWarningType, std::string content, engine::Action<> actOK,
                           engine::Action<> actCancel) override;

    // Openers of the popups and home screen.
    void ShowPopupHint(int32_t level);
    void ShowPopupSetting();
    void ShowDialogChest();
    /// With the top bar; completes once the shop is shown, not when it closes.
    engine::Task<> ShowPopupShop();
    void ShowPopupNoNetwork();
    /// With the top bar; `actContinue` (may be empty) runs once when the player continues.
    void ShowPopupGiveUp(engine::Action<> actContinue);
    /// A copy of "DialogLoading" over the dimmer, never pushed and never closed.
    void ShowLoading();

    /// Closes the top popup; ignored while an opener or a close is under way. Completes when the
    /// popup's close has.
    engine::Task<> CloseDialog();
    engine::Task<> TaskCallCloseDialog() override;
    /// Closes `popup` once the host takes a close again, when it is still on top then; for
    /// answers that must not be lost to an opener or a close under way. Whether it closed it.
    engine::Task<bool> CloseWhenFree(engine::Ref<PopupBase> popup);
    /// Starts CloseDialog without waiting, for buttons.
    void CallCloseDialog();
    /// Pops every popup and starts its close without waiting; the stack is empty on return.
    void CloseAllPopup() override;
    [[nodiscard]] bool isDialogClear() const override { return stackDialogs.empty(); }
    /// Destroys a render texture that a popup made.
    void DestroyOther(engine::RenderTexture* renderTexture);

    /// Opener step 2: the dimmer on, its animations stopped, in front of every popup.
    void EnableImageBackground();
    /// Opener step 5: the dimmer fades to 0.85 on scaled time.
    void FadeImageBackground();

    /// The engine's notice of a new active scene: counts menu visits and makes the menu's offers.
    engine::Task<> ActiveSceneChanged(engine::Scene previous, engine::Scene next);

    /// Becomes the Instance and the installed PopupHost.
    void Awake() override;
    /// Starts following scene activations.
    void Start() override;
    /// The back key.
    void Update() override;
    void OnDestroy() override;

private:
    /// Step 6 of an opener: the popup's own opening.
    using ShowStep = std::function<engine::Task<>(PopupBase&)>;
    /// Openers that trace their steps in the log.
    enum class Trace : uint8_t { None, Win, NewBooster };

    engine::Task<> Open(std::string key, std::vector<std::any> args, bool topBar = false, Trace trace = Trace::None);
    engine::Task<> OpenWith(std::string key, ShowStep show, bool topBar, Trace trace);
    engine::Task<> OpenLoading();
    /// A popup that did not come: the host is left as it was before the opener.
    void OpenerFailed();
    void EndOpener();
    /// The back key is free again unless an opener or a close still runs.
    void ReleaseBlock();
    /// Fades the dimmer to clear and disables it; `endsClose` when a CloseDialog ends with it.
    void FadeBackgroundOut(bool unscaled, bool endsClose);
    engine::Task<> PlaceDimmerAfterClose();
    void OnActiveSceneChanged(engine::Scene previous, engine::Scene next);
    [[nodiscard]] static float FadeSeconds();

    int32_t openersRunning_ = 0;
    bool closing_ = false;
    uint32_t closeAllCount_ = 0;

    static inline engine::StaticReset instanceReset{Instance};
};

}  // namespace game
