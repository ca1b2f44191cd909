#pragma once
// The component cache of the Kestrum rays: the item or slot on a hit object, looked up on that
// object only and remembered, so that a drop test does no component search on every hit. Only
// found components are remembered; an entry whose component has died is looked up afresh. The
// level controller clears it when it is created, so entries never outlive a room.

#include <cstdint>
#include <unordered_map>

#include "engine/core/Statics.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace game::kestrum {

class DraggableItem;
class DraggableSlot;

class CachePool {
public:
    static bool TryGetItem(const engine::GameObject* object, DraggableItem*& item);
    static bool TryGetItem(const engine::Transform* transform, DraggableItem*& item) {
        return TryGetItem(transform ? transform->gameObject() : nullptr, item);
    }
    static bool TryGetSlot(const engine::GameObject* object, DraggableSlot*& slot);
    static bool TryGetSlot(const engine::Transform* transform, DraggableSlot*& slot) {
        return TryGetSlot(transform ? transform->gameObject() : nullptr, slot);
    }

    /// A cached entry wins; else the component on the object itself, remembered when found.
    template <typename T>
    static bool TryGetComponent(const engine::GameObject* object, T*& component,
                                std::unordered_map<int32_t, engine::Ref<T>>& cache) {
        component = nullptr;
        if (!object) return false;
        const int32_t key = object->GetInstanceID();
        if (auto it = cache.find(key); it != cache.end()) {
            if (T* cached = it->second.get()) {
                component = cached;
                return true;
            }
            cache.erase(it);
        }
        if (!object->TryGetComponent(component)) return false;
        cache.emplace(key, component);
        return true;
    }

    static void Clear() {
        items.clear();
        slots.clear();
    }

    /// Keyed by the object's instance identifier, which is never reused.
    static inline std::unordered_map<int32_t, engine::Ref<DraggableItem>> items;
    static inline std::unordered_map<int32_t, engine::Ref<DraggableSlot>> slots;

private:
    static inline engine::StaticReset itemsReset{items};
    static inline engine::StaticReset slotsReset{slots};
};

}  // namespace game::kestrum
