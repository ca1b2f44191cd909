#pragma once
// The Kestrum framework's screen panels: a panel fades its canvas group in and out and destroys
// itself once closed; a popup panel adds a dimmed background and a card that scales in and out;
// the in-game panel's pause button opens the pause panel through the panel manager.

#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace game::kestrum {

class Panel : public engine::Behaviour {
public:
    engine::Ref<engine::CanvasGroup> _canvasGroup;
    /// Seconds of game time.
    float _openAnimDuration = 0.3f;
    float _closeAnimDuration = 0.3f;

    /// The key it was created with.
    [[nodiscard]] const std::string& PanelName() const { return _panelName; }
    /// Whether the back key may close it.
    [[nodiscard]] bool CanBack() const { return _canBack; }
    [[nodiscard]] float OpenAnimDuration() const { return _openAnimDuration; }
    [[nodiscard]] float CloseAnimDuration() const { return _closeAnimDuration; }
    /// The class's name, for the manager's log.
    [[nodiscard]] virtual const char* ClassName() const { return "Panel"; }

    void Initialize(std::string panelName, bool canBack) {
        _panelName = std::move(panelName);
        _canBack = canBack;
    }

    // Virtual operations, in order.
    /// Shows the panel and fades it in from transparent; interactive once the fade ends.
    virtual void Open();
    /// Fades it out, not interactive, then OnCloseCompleted.
    virtual void Close();
    virtual void CloseImmediately() { OnCloseCompleted(); }
    virtual void OnCloseButton() { Close(); }
    /// Destroys the panel's object.
    virtual void OnCloseCompleted();

private:
    std::string _panelName;
    bool _canBack = false;
};

class PopupPanel : public Panel {
public:
    bool _hasBackground = true;
    engine::Ref<engine::Image> _background;
    /// The background's alpha while open.
    float _targetAlpha = 0.5f;
    engine::Ref<engine::CanvasGroup> _popupCanvasGroup;
    /// The card.
    engine::Ref<engine::Transform> _popupTransform;
    /// The card's scale while closed.
    float _startSize = 0.5f;

    [[nodiscard]] const char* ClassName() const override { return "PopupPanel"; }
    void Open() override;
    void Close() override;
};

class PausePanel : public PopupPanel {
public:
    [[nodiscard]] const char* ClassName() const override { return "PausePanel"; }
};

class InGamePanel : public Panel {
public:
    [[nodiscard]] const char* ClassName() const override { return "InGamePanel"; }
    /// Creates and opens the pause panel ("PausePanel", back allowed); not waited for.
    void OnPauseButton();
};

}  // namespace game::kestrum
