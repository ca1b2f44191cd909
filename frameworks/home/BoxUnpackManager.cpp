/*
 * Copies the authored list into a queue at Start and hands objects out from its front, leaving
 * itemUnpacks untouched; before Start the queue counts as empty.
 */
#include "frameworks/home/BoxUnpackManager.h"

namespace game {

int32_t BoxUnpackManager::GetTotalItem() {
    return instance ? static_cast<int32_t>(instance->queueItemUnpacks.size()) : 0;
}

engine::Ref<engine::GameObject> BoxUnpackManager::GetNextItem() {
    if (queueItemUnpacks.empty()) return nullptr;
    engine::Ref<engine::GameObject> next = queueItemUnpacks.front();
    queueItemUnpacks.pop_front();
    return next;
}

void BoxUnpackManager::Start() {
    instance = this;
    queueItemUnpacks.assign(itemUnpacks.begin(), itemUnpacks.end());
}

}  // namespace game
