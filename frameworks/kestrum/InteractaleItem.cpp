/*
 * Forwards a pointer click to Interact, provided CanInteract agrees at that moment.
 */
#include "frameworks/kestrum/InteractaleItem.h"

namespace game::kestrum {

void InteractaleItem::OnPointerClick(engine::PointerEventData& /*eventData*/) {
    if (CanInteract()) Interact();
}

}  // namespace game::kestrum
