#pragma once
// A switch that a left click flips. With a group, switching one on switches the others off.
// Its graphic (the checkmark) shows while it is on.

#include "engine/core/Delegate.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    /// The checkmark: fully shown while on, hidden while off (its renderer alpha, not its colour).
    Ref<Graphic> graphic;
    /// Called with the new state whenever isOn changes, except through SetIsOnWithoutNotify.
    AuthoredEvent<bool> onValueChanged;

    [[nodiscard]] bool isOn() const { return isOn_; }
    void SetIsOn(bool value) { Set(value, true); }
    void SetIsOnWithoutNotify(bool value) { Set(value, false); }

    [[nodiscard]] ToggleGroup* group() const { return group_.get(); }
    /// Joins the group (leaving the previous one); a toggle that is on then switches the others
    /// off.
    void SetGroup(ToggleGroup* group);

    void OnPointerClick(PointerEventData& eventData) override;

protected:
    void EngineEnable() override;
    void EngineDisable() override;

private:
    void Set(bool value, bool sendCallback);
    void ShowGraphic();

    Ref<ToggleGroup> group_;
    bool isOn_ = false;
};

}  // namespace engine
