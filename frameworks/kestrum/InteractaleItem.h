#pragma once
// A tappable object of a Kestrum room (the item box, the book wall): a tap through the pointer's
// click runs Interact when CanInteract allows it.

#include "engine/core/Delegate.h"
#include "engine/events/PointerEvents.h"
#include "engine/object/Behaviour.h"
#include "frameworks/kestrum/ItemKinds.h"

namespace game::kestrum {

class InteractaleItem : public engine::Behaviour, public IInteractable, public engine::IPointerClickHandler {
public:
    engine::MulticastAction<> Interacted;
    bool _isInteractable = true;

    [[nodiscard]] bool IsInteractable() const override { return _isInteractable; }
    void SetInteractable(bool value) { _isInteractable = value; }

    // Virtual operations, in order.
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void Interact() override { Interacted.Invoke(); }
    [[nodiscard]] virtual bool CanInteract() const { return IsInteractable(); }
};

}  // namespace game::kestrum
