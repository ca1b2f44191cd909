/*
 * Fades a panel's canvas group and keeps `_state` in step: a transition sets the in-between state
 * at its start and the final one when its tween completes. Each way of showing or hiding kills the
 * running tween first, since one object holds just one fade.
 */
#include "toolkit/ui/FadePanelUIWithTransition.h"

#include "engine/object/GameObject.h"
#include "engine/tween/UITweens.h"

namespace game {

void FadePanelUIWithTransition::ShowImmediately() {
    _tweenFade.Kill();
    _canvasGroup->alpha = 1;
    _canvasGroup->blocksRaycasts = true;
    gameObject()->SetActive(true);
    _state = ShowState::Show;
}

void FadePanelUIWithTransition::HideImmediately() {
    _tweenFade.Kill();
    _canvasGroup->alpha = 0;
    _canvasGroup->blocksRaycasts = false;
    gameObject()->SetActive(false);
    _state = ShowState::Hide;
}

void FadePanelUIWithTransition::ShowWithTransition(std::function<void()> onComplete) {
    gameObject()->SetActive(true);
    // Without this, a hide still running would complete and deactivate the panel just activated.
    _tweenFade.Kill();
    _state = ShowState::Showing;
    _tweenFade = engine::tween::Fade(_canvasGroup.get(), 1, _fadeDuration)
                     .OnComplete([this, onComplete = std::move(onComplete)] {
                         _canvasGroup->blocksRaycasts = true;
                         // Set before the callback, so the callback sees the final state and may
                         // start another transition without having it overwritten.
                         _state = ShowState::Show;
                         if (onComplete) onComplete();
                     });
}

void FadePanelUIWithTransition::HideWithTransition(std::function<void()> onComplete) {
    _canvasGroup->blocksRaycasts = false;
    _tweenFade.Kill();
    _state = ShowState::Hiding;
    _tweenFade = engine::tween::Fade(_canvasGroup.get(), 0, _fadeDuration)
                     .OnComplete([this, onComplete = std::move(onComplete)] {
                         // The panel is already inactive when the callback runs.
                         gameObject()->SetActive(false);
                         _state = ShowState::Hide;
                         if (onComplete) onComplete();
                     });
}

}  // namespace game
