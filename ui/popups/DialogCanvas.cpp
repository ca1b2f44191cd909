#include "ui/popups/DialogCanvas.h"

#include "core/statics/Static.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/tween/TweenControl.h"
#include "engine/tween/UITweens.h"
#include "foundation/assets/HAddressable.h"

namespace game {

namespace {
constexpr float kDimmedAlpha = 0.85f;
constexpr float kClearAlpha = 0.01f;
}  // namespace

void DialogCanvas::Awake() {
    Instance = this;
    PopupHost::installed = this;
}

void DialogCanvas::Update() {
    if (engine::Input::GetKeyDown(engine::KeyCode::Escape) && !isBlockBack) CloseDialog().Forget();
}

float DialogCanvas::FadeSeconds() { return Static::gameStatic->fDelayTimeFadeDialog; }

void DialogCanvas::ShowPopupWin() { Open("PopupLevelComplete", {}).Forget(); }

void DialogCanvas::ShowPopupLose() { Open("PopupLevelLose", {}).Forget(); }

void DialogCanvas::ShowPopupTimeOut() { Open("PopupTimeOut", {}).Forget(); }

void DialogCanvas::ShowPopupPause(int32_t level) { Open("PopupPause", {std::any(level)}).Forget(); }

void DialogCanvas::ShowPopupMoreBooster(CurrencyType boosterType, engine::Action<> callbackCloseDialog) {
    Open("PopupMoreBooster", {std::any(boosterType), std::any(std::move(callbackCloseDialog))}).Forget();
}

void DialogCanvas::ShowPopupNewBooster(CurrencyType boosterType) {
    Open("PopupNewBooster", {std::any(boosterType)}).Forget();
}

void DialogCanvas::ShowPopupRemoveAds(engine::Action<> act) { Open("PopupRemoveAds", {std::any(std::move(act))}).Forget(); }

engine::Task<> DialogCanvas::ShowPopupRate() { return Open("PopupRate", {}); }

void DialogCanvas::ShowDialogWarning(PopupWarningType popupWarningType, std::string content, engine::Action<> actOK,
                                     engine::Action<> actCancel) {
    Open("PopupWarning", {std::any(popupWarningType), std::any(std::move(content)), std::any(std::move(actOK)),
                          std::any(std::move(actCancel))})
        .Forget();
}

engine::Task<> DialogCanvas::Open(std::string key, std::vector<std::any> args) {
    const engine::Ref<DialogCanvas> self = this;
    ++openersRunning_;
    isBlockBack = true;
    if (imgBG) {
        engine::tween::KillTweensOf(imgBG.get());
        imgBG->gameObject()->SetActive(true);
        imgBG->transform()->SetAsLastSibling();
    }
    const uint32_t closeAllsBefore = closeAllCount_;
    engine::Ref<engine::GameObject> instance = co_await HAddressable::Instance(key, trDialogParent, false);
    if (!self) co_return;
    engine::Ref<PopupBase> popup = instance ? instance->GetComponent<PopupBase>() : nullptr;
    if (!popup) engine::Log::Error("DialogCanvas: no popup from the template " + key);
    // Every popup was closed while this one was being made: it must not come back on its own.
    if (!popup || closeAllCount_ != closeAllsBefore) {
        if (instance) engine::Object::Destroy(instance.get());
        EndOpener();
        co_return;
    }
    stackDialogs.push_back(popup);
    if (imgBG) {
        // A close that ended while this popup was being made may have started fading the dimmer out.
        engine::tween::KillTweensOf(imgBG.get());
        imgBG->gameObject()->SetActive(true);
        engine::tween::Fade(imgBG.get(), kDimmedAlpha, FadeSeconds());
    }
    co_await popup->Show(std::move(args));
    if (self) EndOpener();
}

void DialogCanvas::EndOpener() {
    // Openers may overlap (two boosters unlocking at once); the last one releases the back key.
    isBlockBack = --openersRunning_ > 0;
}

engine::Task<> DialogCanvas::CloseDialog() {
    if (isBlockBack) co_return;
    const engine::Ref<DialogCanvas> self = this;
    isBlockBack = true;
    if (stackDialogs.empty()) {
        FadeBackgroundOut(true);
        isBlockBack = false;
        co_return;
    }
    engine::Ref<PopupBase> top = stackDialogs.back();
    stackDialogs.pop_back();
    if (top) co_await top->Close();
    if (!self) co_return;
    if (stackDialogs.empty()) {
        FadeBackgroundOut(true);
        co_return;
    }
    // The dimmer goes directly behind the popup now on top (the closed one may still be a
    // child until the end of the frame).
    if (imgBG && stackDialogs.back()) {
        imgBG->transform()->SetAsLastSibling();
        stackDialogs.back()->transform()->SetAsLastSibling();
    }
    isBlockBack = openersRunning_ > 0;
}

engine::Task<> DialogCanvas::TaskCallCloseDialog() { co_await CloseDialog(); }

void DialogCanvas::CloseAllPopup() {
    ++closeAllCount_;
    std::vector<engine::Ref<PopupBase>> closing;
    closing.swap(stackDialogs);
    for (const engine::Ref<PopupBase>& popup : closing)
        if (popup) popup->Close().Forget();
    FadeBackgroundOut(false);
}

void DialogCanvas::FadeBackgroundOut(bool unscaled) {
    if (!imgBG) {
        isBlockBack = openersRunning_ > 0;
        return;
    }
    engine::tween::KillTweensOf(imgBG.get());
    const engine::Ref<DialogCanvas> self = this;
    engine::tween::Fade(imgBG.get(), kClearAlpha, FadeSeconds()).SetUpdate(unscaled).OnComplete([self] {
        if (!self) return;
        if (self->imgBG) self->imgBG->gameObject()->SetActive(false);
        self->isBlockBack = self->openersRunning_ > 0;
    });
}

}  // namespace game
