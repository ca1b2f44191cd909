#pragma once
// A stack pool that remembers what it handed out, so that it can take everything back or destroy
// everything. Part of an owning component: templatePrefab and container are set at authoring
// time, SetUp before anything else.

#include <cstdint>
#include <optional>
#include <vector>

#include "toolkit/pattern/TemplatePool.h"

namespace game {

template <typename T>
struct ObjectStackPoolControl {
    /// The template ("template" is a keyword here).
    engine::Prefab templatePrefab;
    engine::Ref<engine::Transform> container;
    std::optional<TemplateStackPool<T>> pool;
    /// Handed out and not yet given back.
    std::vector<engine::Ref<T>> objectUsing;

    /// Before any other operation (they throw std::bad_optional_access without it).
    void SetUp(int32_t capacity = 3) {
        pool.emplace(templatePrefab, container.get(), capacity);
        objectUsing.clear();
        objectUsing.reserve(static_cast<size_t>(capacity > 0 ? capacity : 0));
    }

    T* UseObject() {
        T* object = pool.value().UseSceneObject();
        if (object) objectUsing.push_back(object);
        return object;
    }

    std::vector<T*> UseObjects(int32_t amount) {
        std::vector<T*> objects;
        for (int32_t i = 0; i < amount; ++i) objects.push_back(UseObject());
        return objects;
    }

    /// Only an instance handed out and not yet given back: a foreign or second return does nothing.
    void ReturnObject(const engine::Ref<T>& obj) {
        for (size_t i = 0; i < objectUsing.size(); ++i)
            if (objectUsing[i].Slot() == obj.Slot() &&
                objectUsing[i].Generation() == obj.Generation() && !obj.IsUnassigned()) {
                objectUsing.erase(objectUsing.begin() + static_cast<std::ptrdiff_t>(i));
                pool.value().ReturnSceneObject(obj);
                return;
            }
    }

    /// Gives every handed-out instance back, the last first.
    void ClearUsingObject() {
        if (!pool) return;
        for (size_t i = objectUsing.size(); i-- > 0;) pool->ReturnSceneObject(objectUsing[i]);
        objectUsing.clear();
    }

    /// Destroys every instance, handed out or free.
    void DestroyPools() {
        ClearUsingObject();
        if (pool) pool->DestroyPool();
    }
};

}  // namespace game
