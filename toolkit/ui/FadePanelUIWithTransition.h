#pragma once
// Shows and hides an interface panel by fading its opacity group; the panel catches pointer
// input only while fully shown. On the game clock, with the tweens' default easing.

#include <functional>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "toolkit/ui/IPanelUIWithTransition.h"

namespace game {

class FadePanelUIWithTransition : public engine::Behaviour, public IPanelUIWithTransition {
public:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    /// Seconds.
    float _fadeDuration = 0.25f;
    ShowState _state = ShowState::Hide;
    /// The running fade, or none.
    engine::Tween _tweenFade;

    [[nodiscard]] ShowState State() const override { return _state; }
    /// Both jumps also end a running fade, which would otherwise undo them when it completes.
    void ShowImmediately() override;
    void HideImmediately() override;
    /// Activates the panel and fades in from the present opacity.
    void ShowWithTransition(std::function<void()> onComplete) override;
    /// Stops catching input at once, fades out, then deactivates the panel.
    void HideWithTransition(std::function<void()> onComplete) override;

    /// A fade's completion must not reach a destroyed panel.
    void OnDestroy() override { _tweenFade.Kill(); }
};

}  // namespace game
