#include "engine/ui/Toggle.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::Set(bool value, bool sendCallback) {
    if (isOn_ == value) return;
    isOn_ = value;
    ToggleGroup* g = group_.get();
    if (g && g->isActiveAndEnabled() && IsActive()) {
        // The last toggle that is on stays on when the group may not be left empty; the
        // listeners still hear about the attempt, with the state it kept.
        if (isOn_ || (!g->AnyTogglesOn() && !g->allowSwitchOff)) {
            isOn_ = true;
            // The others' listeners may destroy this toggle.
            const Ref<Toggle> self(this);
            g->NotifyToggleOn(this, sendCallback);
            if (!self) return;
        }
    }
    ShowGraphic();
    if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::SetGroup(ToggleGroup* newGroup) {
    if (ToggleGroup* old = group_.get()) old->UnregisterToggle(this);
    group_ = newGroup;
    if (!newGroup || !IsActive()) return;
    newGroup->RegisterToggle(this);
    if (isOn_) newGroup->NotifyToggleOn(this);
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (!IsActive() || !IsInteractable()) return;
    SetIsOn(!isOn_);
}

void Toggle::ShowGraphic() {
    Graphic* checkmark = graphic.get();
    if (!checkmark) return;
    Color tint = checkmark->rendererColor();
    tint.a = isOn_ ? 1.0f : 0.0f;
    checkmark->SetRendererColor(tint);
}

void Toggle::EngineEnable() {
    Selectable::EngineEnable();
    if (ToggleGroup* g = group_.get()) {
        g->RegisterToggle(this);
        if (isOn_) g->NotifyToggleOn(this);
    }
    ShowGraphic();
}

void Toggle::EngineDisable() {
    if (ToggleGroup* g = group_.get()) g->UnregisterToggle(this);
    Selectable::EngineDisable();
}

}  // namespace engine
