/*
 * Reduces pointer events, the interactable switch and the canvas groups to one tint on the target
 * graphic. The event handlers only record a flag and call UpdateVisual, which works the tint out
 * again from all the present state, so no transition between states has to be tracked.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"

namespace engine {

void Selectable::SetInteractable(bool value) {
    interactable_ = value;
    UpdateVisual();
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::AllowsInteraction(transform());
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    pointerDown_ = true;
    UpdateVisual();
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    pointerDown_ = false;
    UpdateVisual();
}

void Selectable::OnPointerEnter(PointerEventData& /*eventData*/) {
    pointerInside_ = true;
    UpdateVisual();
}

void Selectable::OnPointerExit(PointerEventData& /*eventData*/) {
    pointerInside_ = false;
    UpdateVisual();
}

void Selectable::UpdateVisual() {
    Graphic* graphic = targetGraphic.get();
    if (!graphic || transition != SelectableTransition::ColorTint) return;
    Color tint = colors.normalColor;
    // The first match wins: disabled outranks pressed, and pressed outranks highlighted. A press
    // dragged off the widget stays in pressedColor, since leaving clears only pointerInside_.
    if (!IsInteractable())
        tint = colors.disabledColor;
    else if (IsPressed())
        tint = colors.pressedColor;
    else if (pointerInside_ && IsActive())
        tint = colors.highlightedColor;
    tint *= colors.colorMultiplier;
    graphic->SetRendererColor(tint);
}

void Selectable::EngineEnable() {
    Behaviour::EngineEnable();
    UpdateVisual();
}

void Selectable::EngineDisable() {
    // A press or hover held at this moment must not show again when the widget is enabled later.
    pointerDown_ = false;
    pointerInside_ = false;
    UpdateVisual();
    Behaviour::EngineDisable();
}

}  // namespace engine
