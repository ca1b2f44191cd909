#pragma once
// Shared waits by duration and components by collider, so the framework's routines and per-frame
// paths make no lookups. The controller empties both when its room ends.

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/physics/2d/Collider2D.h"
#include "foundation/scene/WaitForSecondCache.h"

namespace game {

class BexoCache {
public:
    BexoCache() = delete;

    /// One shared wait per duration in seconds (compared exactly).
    static inline std::unordered_map<float, WaitForSeconds> WFS;
    /// Per component type: the collider's handle (slot and generation, so a reused slot is another
    /// key) to that collider's component of the type.
    template <typename T>
    static inline std::unordered_map<uint64_t, engine::Ref<T>> characters;

    /// The shared wait of `key` seconds, made at its first request.
    [[nodiscard]] static const WaitForSeconds& GetWFS(float key);
    /// The component of type T on the collider's object, fetched once and kept while it lives;
    /// null for a null or destroyed collider, or when the object has none.
    template <typename T>
    [[nodiscard]] static T* GetCol2D(engine::Collider2D* col);
    /// Forgets every wait and every component of every type.
    static void Clear();

private:
    static void AddTypedClear(void (*clear)());
    [[nodiscard]] static uint64_t KeyOf(const engine::Ref<engine::Collider2D>& col);
};

template <typename T>
T* BexoCache::GetCol2D(engine::Collider2D* col) {
    static const bool registered = (AddTypedClear([] { characters<T>.clear(); }), true);
    (void)registered;
    const engine::Ref<engine::Collider2D> handle(col);
    if (!handle) return nullptr;
    engine::Ref<T>& cached = characters<T>[KeyOf(handle)];
    if (!cached) cached = handle->gameObject()->template GetComponent<T>();
    return cached.get();
}

}  // namespace game
