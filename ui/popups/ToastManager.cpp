/*
 * Creates a toast for each message and lets its tweens carry it to its end without further calls.
 * The static Show forwards to the living manager, and ShowToast loads the prefab, starts the rise
 * and chains fade in, fade out and destruction. The toasts share no state, so one does not wait
 * for another.
 */
#include "ui/popups/ToastManager.h"

#include <utility>

#include "engine/object/GameObject.h"
#include "engine/tween/UITweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/assets/HAddressable.h"

namespace game {

namespace {
constexpr float kRiseSeconds = 1.2f;
// Half the rise, so that fading in and then out takes 0.6 + 0.6 = 1.2 s and the toast goes as it
// reaches the top.
constexpr float kFadeSeconds = kRiseSeconds / 2;
}  // namespace

void ToastManager::Awake() {
    ins = this;
    ToastFacade::installed = {this, &coreFacade_};
}

void ToastManager::Show(std::string content) {
    if (ins) ins->ShowToast(std::move(content)).Forget();
}

engine::Task<> ToastManager::ShowToast(std::string content) {
    co_await engine::BindTo(this);
    engine::Ref<engine::GameObject> toast = co_await HAddressable::Instance("Pref_Toast", toastParent, false);
    if (!toast) co_return;
    if (auto* rect = dynamic_cast<engine::RectTransform*>(toast->transform())) {
        rect->SetAnchoredPosition({0, -100});
        engine::tween::AnchoredPositionY(rect, 100, kRiseSeconds).SetEase(anicMove);
    }
    engine::Text* text = toast->GetComponentInChildren<engine::Text>(true);
    if (!text) {
        // Without a text there is no fade to end the toast, so it is destroyed by time once the
        // rise is over.
        engine::Object::Destroy(toast.get(), kRiseSeconds);
        co_return;
    }
    text->text = std::move(content);
    // The callbacks run later, so they hold references they can test and a copy of the curve, and
    // need nothing from the manager.
    const engine::Ref<engine::Text> label = text;
    const engine::AnimationCurve fadeOut = anicFadeOut;
    engine::tween::Fade(text, 1, kFadeSeconds).SetEase(anicFadeIn).OnComplete([label, toast, fadeOut] {
        if (!label) return;
        engine::tween::Fade(label.get(), 0, kFadeSeconds).SetEase(fadeOut).OnComplete([toast] {
            if (toast) engine::Object::Destroy(toast.get());
        });
    });
}

}  // namespace game
