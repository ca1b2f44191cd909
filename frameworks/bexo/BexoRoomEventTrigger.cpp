/*
 * Binds through pointers to virtual methods, so the overrides of a derived class are what the
 * events run.
 */
#include "frameworks/bexo/BexoRoomEventTrigger.h"

#include "frameworks/shared/PointerRelay.h"

namespace game {

void BexoRoomEventTrigger::BindPointerRelay() {
    BindPointerHooks<BexoRoomEventTrigger>(this, &BexoRoomEventTrigger::MouseDown, &BexoRoomEventTrigger::MouseUp,
                                           &BexoRoomEventTrigger::MouseDrag);
}

}  // namespace game
