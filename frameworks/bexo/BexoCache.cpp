#include "frameworks/bexo/BexoCache.h"

#include "engine/core/Statics.h"

namespace game {
namespace {

// One entry per component type ever cached, for the whole process: the maps themselves are what
// a new App or a room's end empties.
std::vector<void (*)()>& TypedClears() {
    static std::vector<void (*)()> clears;
    return clears;
}

[[maybe_unused]] const bool kClearedWithEveryApp = (engine::Statics::Register([] { BexoCache::Clear(); }), true);

}  // namespace

const WaitForSeconds& BexoCache::GetWFS(float key) { return WFS.try_emplace(key, WaitForSeconds{key}).first->second; }

void BexoCache::Clear() {
    WFS.clear();
    for (void (*clear)() : TypedClears()) clear();
}

void BexoCache::AddTypedClear(void (*clear)()) { TypedClears().push_back(clear); }

uint64_t BexoCache::KeyOf(const engine::Ref<engine::Collider2D>& col) {
    return (static_cast<uint64_t>(col.Slot()) << 32) | col.Generation();
}

}  // namespace game
