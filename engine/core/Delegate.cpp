#include "engine/core/Delegate.h"

namespace engine::detail {

uint64_t NextDelegateId() {
    // Identities only need to be unique, never reset, so a plain counter is enough.
    static std::atomic<uint64_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace engine::detail
