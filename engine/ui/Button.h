#pragma once
// A button: a left click on it runs onClick, when it is active, enabled and interactable (its
// own switch and every canvas group above it).

#include "engine/core/Delegate.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    /// Listeners may destroy the button; later listeners still run.
    AuthoredEvent<> onClick;

    void OnPointerClick(PointerEventData& eventData) override;
};

}  // namespace engine
