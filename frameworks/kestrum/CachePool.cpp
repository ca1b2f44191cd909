/*
 * Binds the shared lookup to the item and slot maps, here where both component types are complete,
 * as the header only declares them.
 */
#include "frameworks/kestrum/CachePool.h"

#include "frameworks/kestrum/DraggableItem.h"
#include "frameworks/kestrum/DraggableSlot.h"

namespace game::kestrum {

bool CachePool::TryGetItem(const engine::GameObject* object, DraggableItem*& item) {
    return TryGetComponent(object, item, items);
}

bool CachePool::TryGetSlot(const engine::GameObject* object, DraggableSlot*& slot) {
    return TryGetComponent(object, slot, slots);
}

}  // namespace game::kestrum
