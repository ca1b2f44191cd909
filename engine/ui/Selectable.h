#pragma once
// The base of widgets the player works: whether it responds (its own switch and the canvas
// groups above it), and the colour tint its target graphic shows for normal, pressed and
// disabled. The tint changes at once.

#include "engine/events/PointerEvents.h"
#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace engine {

class Graphic;

enum class SelectableTransition { None, ColorTint };

/// Tints multiplied into the target graphic's colour, times colorMultiplier.
struct ColorBlock {
    Color normalColor = Color::white();
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1.0f};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1.0f};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1.0f;
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler {
public:
    SelectableTransition transition = SelectableTransition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;

    [[nodiscard]] bool interactable() const { return interactable_; }
    void SetInteractable(bool value);
    /// Its own switch, and every canvas group above it allows interaction.
    [[nodiscard]] bool IsInteractable() const;
    [[nodiscard]] bool IsActive() const { return isActiveAndEnabled(); }
    /// A left press on it has not been released yet.
    [[nodiscard]] bool IsPressed() const { return IsActive() && pointerDown_; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;

    /// Applies the tint for the present state; also done every frame, so a canvas group
    /// switched elsewhere shows on the next frame.
    void UpdateVisual();

    void Update() override { UpdateVisual(); }

protected:
    void EngineEnable() override;
    void EngineDisable() override;

private:
    bool interactable_ = true;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
};

}  // namespace engine
