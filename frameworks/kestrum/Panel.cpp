/*
 * Runs the opening and closing animations of panels and destroys a panel's object when its closing
 * ends. Panel fades one canvas group; PopupPanel replaces that with a background, a group and a
 * card animated side by side, and the card's tween decides when closing is over. Each of these
 * parts may be unset and is then skipped. Completion callbacks hold a Ref and test it, since the
 * object may be gone before the tween ends.
 */
#include "frameworks/kestrum/Panel.h"

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenControl.h"
#include "engine/tween/UITweens.h"
#include "frameworks/kestrum/PanelManager.h"

namespace game::kestrum {
namespace {

// The group fades in from transparent and takes input once it is opaque.
void FadeIn(engine::CanvasGroup* group, float seconds, bool outCubic) {
    if (!group) return;
    group->interactable = false;
    group->alpha = 0;
    // Has to come before the new fade is made, or it would kill that one as well.
    engine::tween::KillTweensOf(group);
    engine::Tween fade = engine::tween::Fade(group, 1.0f, seconds);
    if (outCubic) fade.SetEase(engine::Ease::OutCubic);
    const engine::Ref<engine::CanvasGroup> ref(group);
    fade.OnComplete(engine::Action<>([ref] {
        if (ref) ref->interactable = true;
    }));
}

}  // namespace

void Panel::Open() {
    gameObject()->SetActive(true);
    FadeIn(_canvasGroup.get(), _openAnimDuration, false);
}

void Panel::Close() {
    const engine::Ref<Panel> self(this);
    if (engine::CanvasGroup* group = _canvasGroup.get()) {
        // Input stops at once, not when the fade ends.
        group->interactable = false;
        engine::tween::Fade(group, 0.0f, _closeAnimDuration).OnComplete(engine::Action<>([self] {
            if (self) self->OnCloseCompleted();
        }));
        return;
    }
    // With no group to fade, the panel is finished within this very call.
    OnCloseCompleted();
}

void Panel::OnCloseCompleted() { engine::Object::Destroy(gameObject()); }

void PopupPanel::Open() {
    gameObject()->SetActive(true);
    if (_hasBackground && _background) {
        _background->SetAlpha(0);
        engine::tween::Fade(_background.get(), _targetAlpha, _openAnimDuration);
    }
    // Panel::Open is not called, so _canvasGroup plays no part in a popup.
    FadeIn(_popupCanvasGroup.get(), _openAnimDuration, true);
    if (engine::Transform* card = _popupTransform.get()) {
        // Set before the tween so the card grows from _startSize, by default from 0.5 to 1;
        // OutBack carries it slightly past 1 before it settles.
        card->SetLocalScale(engine::Vector3::one() * _startSize);
        engine::tween::Scale(card, 1.0f, _openAnimDuration).SetEase(engine::Ease::OutBack);
    }
}

void PopupPanel::Close() {
    if (_hasBackground && _background) {
        // Closing may begin while the opening still runs; its tweens are killed so that two do not
        // drive the same value.
        engine::tween::KillTweensOf(_background.get());
        engine::tween::Fade(_background.get(), 0.0f, _closeAnimDuration).SetEase(engine::Ease::OutCubic);
    }
    if (engine::CanvasGroup* group = _popupCanvasGroup.get()) {
        group->interactable = false;
        engine::tween::KillTweensOf(group);
        engine::tween::Fade(group, 0.0f, _closeAnimDuration).SetEase(engine::Ease::OutCubic);
    }
    engine::Transform* card = _popupTransform.get();
    if (!card) {
        // Only the card's tween reports the end, so without a card closing completes here and does
        // not wait for the fades.
        OnCloseCompleted();
        return;
    }
    engine::tween::KillTweensOf(card);
    const engine::Ref<PopupPanel> self(this);
    engine::tween::Scale(card, _startSize, _closeAnimDuration)
        .SetEase(engine::Ease::InBack)
        .OnComplete(engine::Action<>([self] {
            if (self) self->OnCloseCompleted();
        }));
}

void InGamePanel::OnPauseButton() {
    PanelManager::Instance()->CreatePanel<PopupPanel>("PausePanel", true, {}, true).Forget();
}

}  // namespace game::kestrum
