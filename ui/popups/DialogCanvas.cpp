/*
 * Hosts the popups as a stack over one shared dimmer image. Most openers hand a key and a show
 * step to OpenWith, which loads the template, pushes the popup, dims the background and waits for
 * the popup to show. Closing pops the top popup and then either fades the dimmer away or moves it
 * behind the next one. The back key is blocked while an opener is running or a close is
 * unfinished, and ReleaseBlock works that out from openersRunning_ and closing_. Coroutines check
 * after their waits that the host still exists.
 */
#include "ui/popups/DialogCanvas.h"

#include <exception>
#include <utility>

#include "core/statics/Static.h"
#include "engine/assets/DataAssets.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/render/RenderTexture.h"
#include "engine/routine/Waits.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/TweenControl.h"
#include "engine/tween/UITweens.h"
#include "foundation/assets/HAddressable.h"
#include "ui/popups/PopupAnim.h"
#include "ui/popups/PopupGiveUp.h"
#include "ui/popups/PopupWarning.h"
#include "ui/popups/SoundSwitchesUI.h"

namespace game {

namespace {
constexpr float kDimmedAlpha = 0.85f;
constexpr float kClearAlpha = 0.01f;
}  // namespace

void DialogCanvas::Awake() {
    Instance = this;
    // The host is there from the first scene on: the player's vibration switch holds from the start.
    SoundSwitchesUI::ApplyStoredVibration();
    PopupHost::installed = this;
    // A bar assigned beforehand is kept; otherwise one is looked for on this same object.
    if (!dialogCanvasTop) dialogCanvasTop = GetComponent<DialogCanvasTop>();
}

void DialogCanvas::Start() {
    // The scene event is static and outlives this object, so OnDestroy has to remove the same
    // binding.
    engine::SceneManager::activeSceneChanged.Add(
        engine::Action<engine::Scene, engine::Scene>::Bind(this, &DialogCanvas::OnActiveSceneChanged));
}

void DialogCanvas::OnDestroy() {
    engine::SceneManager::activeSceneChanged.Remove(
        engine::Action<engine::Scene, engine::Scene>::Bind(this, &DialogCanvas::OnActiveSceneChanged));
}

void DialogCanvas::Update() {
    if (!engine::Input::GetKeyDown(engine::KeyCode::Escape) || isBlockBack) return;
    // The popup on top may keep the back key for itself. With an empty stack the key still reaches
    // CloseDialog, which then hides the top bar and fades the dimmer.
    if (!stackDialogs.empty() && stackDialogs.back() && !stackDialogs.back()->TakesBackKey()) return;
    CloseDialog().Forget();
}

float DialogCanvas::FadeSeconds() { return popup_anim::FadeDialogSeconds(); }

void DialogCanvas::ShowPopupWin() { Open("PopupLevelComplete", {}, false, Trace::Win).Forget(); }

void DialogCanvas::ShowPopupLose() { Open("PopupLevelLose", {}).Forget(); }

// The third argument asks for the top bar, which comes up after the popup has shown.
void DialogCanvas::ShowPopupTimeOut() { Open("PopupTimeOut", {}, true).Forget(); }

// Arguments travel as std::any, so the receiver must cast to exactly int32_t; changing the type
// here breaks that cast without a compile error.
void DialogCanvas::ShowPopupPause(int32_t level) { Open("PopupPause", {std::any(level)}).Forget(); }

void DialogCanvas::ShowPopupHint(int32_t level) { Open("PopUpHint", {std::any(level)}).Forget(); }

void DialogCanvas::ShowPopupMoreBooster(CurrencyType boosterType, engine::Action<> callbackCloseDialog) {
    Open("PopupMoreBooster", {std::any(boosterType), std::any(std::move(callbackCloseDialog))}, true).Forget();
}

void DialogCanvas::ShowPopupNewBooster(CurrencyType boosterType) {
    Open("PopupNewBooster", {std::any(boosterType)}, false, Trace::NewBooster).Forget();
}

void DialogCanvas::ShowPopupRemoveAds(engine::Action<> act) {
    Open("PopupRemoveAds", {std::any(std::move(act))}).Forget();
}

// Returns the task instead of letting it run on its own, so the caller can wait until the popup
// has shown.
engine::Task<> DialogCanvas::ShowPopupRate() { return Open("PopupRate", {}); }

void DialogCanvas::ShowPopupSetting() { Open("PopupSetting", {}).Forget(); }

void DialogCanvas::ShowDialogChest() { Open("PopupOpenChest", {}).Forget(); }

engine::Task<> DialogCanvas::ShowPopupShop() { return Open("PopupShop", {}, true); }

void DialogCanvas::ShowPopupNoNetwork() { Open("PopupNetwork", {}).Forget(); }

void DialogCanvas::ShowLoading() { OpenLoading().Forget(); }

void DialogCanvas::ShowDialogWarning(PopupWarningType popupWarningType, std::string content, engine::Action<> actOK,
                                     engine::Action<> actCancel) {
    // The step owns copies of the text and both actions, because it runs only after the template
    // has loaded, when this call has long returned.
    ShowStep show = [popupWarningType, content = std::move(content), actOK = std::move(actOK),
                     actCancel = std::move(actCancel)](PopupBase& popup) -> engine::Task<> {
        if (auto* warning = dynamic_cast<PopupWarning*>(&popup))
            return warning->ShowExtend(popupWarningType, content, actOK, actCancel);
        // Another template under the key gets the four values as its arguments.
        return popup.Show({std::any(popupWarningType), std::any(content), std::any(actOK), std::any(actCancel)});
    };
    OpenWith("PopupWarning", std::move(show), false, Trace::None).Forget();
}

void DialogCanvas::ShowPopupGiveUp(engine::Action<> actContinue) {
    ShowStep show = [actContinue = std::move(actContinue)](PopupBase& popup) -> engine::Task<> {
        if (auto* giveUp = dynamic_cast<PopupGiveUp*>(&popup)) return giveUp->ShowExtend(actContinue, {});
        return popup.Show({std::any(actContinue)});
    };
    OpenWith("PopupGiveUp", std::move(show), true, Trace::None).Forget();
}

engine::Task<> DialogCanvas::Open(std::string key, std::vector<std::any> args, bool topBar, Trace trace) {
    // Wraps the plain argument list as a show step, so both kinds of opener share OpenWith.
    ShowStep show = [args = std::move(args)](PopupBase& popup) { return popup.Show(args); };
    return OpenWith(std::move(key), std::move(show), topBar, trace);
}

namespace {
// The log lines of the openers that trace their steps, by point: before step 1, before step 3,
// after step 3, after step 4, after step 5, after step 6.
struct TraceLine {
    const char* text;
    engine::LogLevel level;
};
constexpr TraceLine kWinTrace[6] = {{"ShowPopupWin 1", engine::LogLevel::Info}, {"ShowPopupWin 2", engine::LogLevel::Info},
                                    {"ShowPopupWin 3", engine::LogLevel::Info}, {"ShowPopupWin 4", engine::LogLevel::Info},
                                    {nullptr, engine::LogLevel::Info},          {"ShowPopupWin 5", engine::LogLevel::Info}};
constexpr TraceLine kNewBoosterTrace[6] = {{"ShowPopupNewBooster 1", engine::LogLevel::Error}, {nullptr, engine::LogLevel::Info},
                                           {nullptr, engine::LogLevel::Info},                  {nullptr, engine::LogLevel::Info},
                                           {"ShowPopupNewBooster 2", engine::LogLevel::Error}, {nullptr, engine::LogLevel::Info}};
}  // namespace

// The key and the step are taken by value so that they live in the coroutine's frame across the
// waits; references to a caller's temporaries would dangle.
engine::Task<> DialogCanvas::OpenWith(std::string key, ShowStep show, bool topBar, Trace trace) {
    const TraceLine* lines = trace == Trace::Win ? kWinTrace : trace == Trace::NewBooster ? kNewBoosterTrace : nullptr;
    auto mark = [lines](int point) {
        if (lines && lines[point].text) engine::Log::Write(lines[point].level, lines[point].text);
    };
    const engine::Ref<DialogCanvas> self = this;
    mark(0);
    // Counted before the dimmer is touched: EnableImageBackground may kill a running fade, whose
    // OnKill calls ReleaseBlock, and without the count that would free the back key in the middle
    // of opening.
    ++openersRunning_;
    isBlockBack = true;
    EnableImageBackground();
    mark(1);
    // Compared after the load: a different number means CloseAllPopup ran in between.
    const uint32_t closeAllsBefore = closeAllCount_;
    // A template that fails to load is logged by the asset catalog.
    engine::Ref<engine::GameObject> instance = co_await HAddressable::Instance(key, trDialogParent, false);
    if (!self) co_return;
    mark(2);
    engine::Ref<PopupBase> popup = instance ? instance->GetComponent<PopupBase>() : nullptr;
    if (instance && !popup) engine::Log::Error("DialogCanvas: no popup from the template " + key);
    // Every popup was closed while this one was being made: it must not come back on its own.
    if (!popup || closeAllCount_ != closeAllsBefore) {
        if (instance) engine::Object::Destroy(instance.get());
        OpenerFailed();
        co_return;
    }
    // Pushed before the show step, so CloseAllPopup can also reach a popup that is still coming
    // in.
    stackDialogs.push_back(popup);
    mark(3);
    FadeImageBackground();
    mark(4);
    try {
        co_await show(*popup);
    } catch (const engine::OperationCanceledError&) {
        // The popup went away while it opened; the host carries on without it.
    }
    if (!self) co_return;
    mark(5);
    // The bar waits for the show step to finish, including one that was cancelled.
    if (topBar && dialogCanvasTop) dialogCanvasTop->Show();
    EndOpener();
}

// The loading dialog is not pushed on the stack, so neither CloseDialog nor CloseAllPopup closes
// it. It still counts as an opener and blocks the back key until it has shown.
engine::Task<> DialogCanvas::OpenLoading() {
    const engine::Ref<DialogCanvas> self = this;
    ++openersRunning_;
    isBlockBack = true;
    EnableImageBackground();
    engine::Ref<engine::PrefabAsset> asset = co_await HAddressable::LoadAS<engine::PrefabAsset>("DialogLoading", false);
    if (!self) co_return;
    engine::GameObject* copy = asset ? engine::Instantiate(asset->prefab, trDialogParent.get()) : nullptr;
    const engine::Ref<PopupBase> popup = copy ? copy->GetComponent<PopupBase>() : nullptr;
    if (!popup) {
        // A copy without a popup component could not be shown or closed, so it is removed at once.
        if (copy) engine::Object::Destroy(copy);
        OpenerFailed();
        co_return;
    }
    FadeImageBackground();
    try {
        co_await popup->Show({});
    } catch (const engine::OperationCanceledError&) {
    }
    if (self) EndOpener();
}

void DialogCanvas::OpenerFailed() {
    // The dimmer came forward for a popup that never came: it goes back behind the top popup,
    // or away when there is none.
    if (stackDialogs.empty()) {
        FadeBackgroundOut(true, false);
    } else if (imgBG && stackDialogs.back()) {
        // Stops a fade left halfway, then sets the alpha directly, since a popup is still open and
        // needs its full dimming.
        engine::tween::KillTweensOf(imgBG.get());
        imgBG->SetAlpha(kDimmedAlpha);
        const int top = stackDialogs.back()->transform()->GetSiblingIndex();
        const int dimmer = imgBG->transform()->GetSiblingIndex();
        // Moving a child shifts the others, so the target depends on the side it comes from. With
        // the popup at 2 and the dimmer at 4, the dimmer goes to 2 and pushes the popup to 3. With
        // the dimmer at 0, it goes to 1 and the popup stays at 2.
        imgBG->transform()->SetSiblingIndex(dimmer > top ? top : top - 1);
    }
    EndOpener();
}

void DialogCanvas::EndOpener() {
    // Openers may overlap (two boosters unlocking at once); the last one releases the back key.
    --openersRunning_;
    ReleaseBlock();
}

// The flag is freed only when both reasons are gone, so a close that ends cannot release the key
// while a popup is still opening.
void DialogCanvas::ReleaseBlock() { isBlockBack = openersRunning_ > 0 || closing_; }

void DialogCanvas::EnableImageBackground() {
    if (!imgBG) return;
    engine::tween::KillTweensOf(imgBG.get());
    imgBG->gameObject()->SetActive(true);
    // Goes in front of the popups already there; the new popup, created later, comes in front of
    // it in turn.
    imgBG->transform()->SetAsLastSibling();
}

void DialogCanvas::FadeImageBackground() {
    if (!imgBG) return;
    // A close that ended while the popup was being made may have started fading the dimmer out.
    engine::tween::KillTweensOf(imgBG.get());
    // A fade-out that completed during the load has switched the object off, so it must be
    // switched on again.
    imgBG->gameObject()->SetActive(true);
    engine::tween::Fade(imgBG.get(), kDimmedAlpha, FadeSeconds());
}

engine::Task<> DialogCanvas::CloseDialog() {
    // A close asked for during another close or an opening is dropped, not queued; CloseWhenFree
    // is the way to wait.
    if (isBlockBack) co_return;
    const engine::Ref<DialogCanvas> self = this;
    isBlockBack = true;
    closing_ = true;
    if (dialogCanvasTop) dialogCanvasTop->Hiden();
    if (stackDialogs.empty()) {
        FadeBackgroundOut(true, false);
        // There is no popup to wait for, so the block ends now and not with the fade.
        closing_ = false;
        ReleaseBlock();
        co_return;
    }
    const engine::Ref<PopupBase> top = stackDialogs.back();
    // Popped before the wait: an opener may push another popup while this one closes, and popping
    // afterwards would remove the wrong one.
    stackDialogs.pop_back();
    try {
        if (top) co_await top->Close();
    } catch (const std::exception& failure) {
        // A popup that fails to close must not leave the host blocked for the rest of the run.
        engine::Log::Error("DialogCanvas: closing a popup failed: " + std::string(failure.what()));
    }
    if (!self) co_return;
    if (stackDialogs.empty()) {
        // The block ends with the fade.
        FadeBackgroundOut(true, true);
        co_return;
    }
    // Not awaited, so the caller's wait ends with the popup's own close, while closing_ keeps the
    // back key blocked until the dimmer has moved.
    PlaceDimmerAfterClose().Forget();
}

engine::Task<> DialogCanvas::PlaceDimmerAfterClose() {
    co_await engine::BindTo(this);
    // Unscaled time lets the delay run out even when the game's time is stopped. Without the
    // static settings it is 400 ms.
    co_await engine::Delay(Static::gameStatic ? Static::gameStatic->intDelayTimeFadeDialog : 400,
                           engine::DelayClock::Unscaled);
    // Directly behind the popup now on top, the last child.
    if (imgBG && trDialogParent && trDialogParent->childCount() >= 2)
        imgBG->transform()->SetSiblingIndex(trDialogParent->childCount() - 2);
    closing_ = false;
    ReleaseBlock();
}

engine::Task<> DialogCanvas::TaskCallCloseDialog() { co_await CloseDialog(); }

// Waits for the block to end, then closes only if the given popup is still on top; false means it
// was not and nothing was closed. No wait lies between that check and CloseDialog, so the close
// isn't turned away by a new block.
engine::Task<bool> DialogCanvas::CloseWhenFree(engine::Ref<PopupBase> popup) {
    co_await engine::BindTo(this);
    if (isBlockBack) co_await engine::WaitUntil([this] { return !isBlockBack; });
    if (!popup || stackDialogs.empty() || stackDialogs.back() != popup) co_return false;
    co_await CloseDialog();
    co_return true;
}

void DialogCanvas::CallCloseDialog() { CloseDialog().Forget(); }

void DialogCanvas::CloseAllPopup() {
    // Tells openers still loading to destroy their popup when it arrives, as it is not on the
    // stack yet.
    ++closeAllCount_;
    std::vector<engine::Ref<PopupBase>> closing;
    // The stack is emptied before any Close runs, so a popup that calls back into the host finds
    // no popups there and cannot change the list being walked.
    closing.swap(stackDialogs);
    for (const engine::Ref<PopupBase>& popup : closing)
        if (popup) popup->Close().Forget();
    // This fade runs on scaled time and leaves closing_ alone, so a single close already under way
    // still ends by its own path.
    FadeBackgroundOut(false, false);
    if (dialogCanvasTop) dialogCanvasTop->Hiden();
}

void DialogCanvas::FadeBackgroundOut(bool unscaled, bool endsClose) {
    // Without a dimmer there is no fade to end the close, so it ends here.
    if (!imgBG) {
        if (endsClose) closing_ = false;
        ReleaseBlock();
        return;
    }
    // Killing an earlier fade runs its OnKill first, which may end the close it belonged to.
    engine::tween::KillTweensOf(imgBG.get());
    const engine::Ref<DialogCanvas> self = this;
    // An opener that brings the dimmer back kills the fade: the close is over all the same.
    engine::tween::Fade(imgBG.get(), kClearAlpha, FadeSeconds())
        .SetUpdate(unscaled)
        .OnComplete([self] {
            // Only a completed fade hides the image; one killed by an opener must leave it active
            // for the new popup.
            if (self && self->imgBG) self->imgBG->gameObject()->SetActive(false);
        })
        .OnKill([self, endsClose] {
            if (!self) return;
            if (endsClose) self->closing_ = false;
            self->ReleaseBlock();
        });
}

// Gives the texture up for destruction, so the caller must not go on using it; null is ignored.
void DialogCanvas::DestroyOther(engine::RenderTexture* renderTexture) {
    if (renderTexture) engine::Object::Destroy(renderTexture);
}

}  // namespace game
