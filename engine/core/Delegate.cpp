#include "engine/core/Delegate.h"

#include <vector>

namespace engine::detail {

uint64_t NextDelegateId() {
    // Identities only need to be unique, never reset, so a plain counter is enough.
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

namespace {
thread_local std::vector<std::shared_ptr<const void>> parkedLists;
}  // namespace

void ParkList(std::shared_ptr<const void> list) {
    parkedLists.push_back(std::move(list));
    invokeDepth.parked = true;
}

void FreeParkedLists() {
    invokeDepth.parked = false;
    // Freeing a list may destroy handlers that let go of lists in turn; with no Invoke in
    // progress those are freed at once.
    std::vector<std::shared_ptr<const void>> lists;
    lists.swap(parkedLists);
}

}  // namespace engine::detail
