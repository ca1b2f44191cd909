#pragma once
// The deferred save of a record: one yield of the main loop later, the record is written whole
// as it is then. Every call starts its own save; nothing merges them.

#include <memory>
#include <stdexcept>

#include "engine/task/Task.h"
#include "foundation/save/HFile.h"

namespace game {

namespace detail {
// The pending save shares ownership, so a change made just before the owner goes is still written.
template <SaveRecord T>
engine::Task<> SaveAfterYield(std::shared_ptr<const T> record) {
    co_await engine::Yield();
    HFile::SaveLocal(*record);
}
}  // namespace detail

/// Needs the record to be owned by a shared_ptr (the aggregate owns its records that way);
/// throws std::logic_error otherwise.
template <SaveRecord T>
void SaveDeferred(const std::enable_shared_from_this<T>& record) {
    std::shared_ptr<const T> owned = record.weak_from_this().lock();
    if (!owned) throw std::logic_error("a deferred save needs a record owned by a shared_ptr");
    detail::SaveAfterYield<T>(std::move(owned)).Forget();
}

}  // namespace game
