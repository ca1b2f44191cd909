#pragma once
// Plain (non-component) pools of one template, typed by a component T on the template's root. A
// caller takes an instance and gets its T, gives it back through the same component, and can
// pre-make instances at once, up to a maximum, or a few per frame through a routine it runs on a
// component of its choice. New instances are made under the container keeping the template's
// local placement (at the scene root without one). The pools track free instances only: they
// never look at active flags and never reparent what comes back.

#include <algorithm>
#include <cstdint>
#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "toolkit/pattern/Lifetime.h"

namespace game {

enum class PoolOrder {
    Lifo,  ///< the last instance given back is used first
    Fifo,  ///< the instance that has waited longest is used first
};

template <typename T, PoolOrder Order>
class TemplatePool {
public:
    /// `capacity` is the initial room of a stack's free list (a queue's grows in blocks); either
    /// grows on demand.
    TemplatePool(engine::Prefab templatePrefab, engine::Transform* container,
                 [[maybe_unused]] int32_t capacity)
        : _template(std::move(templatePrefab)), _container(container) {
        if constexpr (Order == PoolOrder::Lifo)
            _free.reserve(static_cast<size_t>(std::max(capacity, 0)));
    }
    TemplatePool(const TemplatePool&) = delete;
    TemplatePool& operator=(const TemplatePool&) = delete;

    /// Instances the pool has made, in use or free; reset only by DestroyPool.
    [[nodiscard]] int32_t CountMaxSpawned() const { return _countMaxSpawned; }

    /// Makes that many free instances; nothing for 0 or less.
    void PrePool(int32_t prePoolAmount) {
        for (int32_t i = 0; i < prePoolAmount; ++i)
            if (!MakeFree()) return;
    }
    /// Makes free instances until CountMaxSpawned reaches maxPoolAmount.
    void PrePoolMax(int32_t maxPoolAmount) {
        if (_countMaxSpawned < maxPoolAmount) PrePool(maxPoolAmount - _countMaxSpawned);
    }
    /// Unstarted: one instance in its first step, then the rest up to each next multiple of
    /// numSpawnPerFrame per frame (10 at 3 per frame: 1, 3, 3, 3). ±1 makes one per frame, 0 the
    /// whole rest in the second frame, −m batches of m.
    [[nodiscard]] engine::Routine IEPrePoolIterate(int32_t prePoolAmount,
                                                   int32_t numSpawnPerFrame = 1) {
        return PrePoolIterate(prePoolAmount, numSpawnPerFrame, _lifetime.Watch());
    }
    /// Unstarted: makes instances until CountMaxSpawned (read live, so other makes count) reaches
    /// maxPoolAmount, waiting a frame after every numSpawnPerFrame (0: never waits).
    [[nodiscard]] engine::Routine IEPrePoolMaxIterate(int32_t maxPoolAmount,
                                                      int32_t numSpawnPerFrame = 1) {
        return PrePoolMaxIterate(maxPoolAmount, numSpawnPerFrame, _lifetime.Watch());
    }

    /// A free instance, activated (it is not moved), or a new active one; nullptr when the
    /// template is missing. Free instances destroyed meanwhile by someone else are dropped.
    T* UseSceneObject() {
        while (!_free.empty()) {
            engine::Ref<T> next = TakeNext();
            if (T* component = next.get()) {
                component->gameObject()->SetActive(true);
                return component;
            }
        }
        T* component = Make();
        if (component) component->gameObject()->SetActive(true);
        return component;
    }

    /// Deactivates the instance and keeps it for reuse. An unset or destroyed one is ignored; one
    /// already waiting here is refused with one log line, so it never goes to two users.
    void ReturnSceneObject(const engine::Ref<T>& component) {
        T* returned = component.get();
        if (!returned) return;
        for (const engine::Ref<T>& waiting : _free)
            if (waiting.get() == returned) {
                engine::Log::Error("Pool of " + _template.name + ": " +
                                   returned->gameObject()->name() +
                                   " was given back twice; the second return is ignored.");
                return;
            }
        returned->gameObject()->SetActive(false);
        _free.push_back(component);
    }

    /// Destroys every free instance and sets CountMaxSpawned to 0. Instances in use are left
    /// alone (and are no longer counted).
    void DestroyPool() {
        for (const engine::Ref<T>& waiting : _free)
            if (T* component = waiting.get()) engine::Object::Destroy(component->gameObject());
        _free.clear();
        _countMaxSpawned = 0;
    }

protected:
    engine::Prefab _template;
    engine::Ref<engine::Transform> _container;

private:
    using FreeList = std::conditional_t<Order == PoolOrder::Lifo, std::vector<engine::Ref<T>>,
                                        std::deque<engine::Ref<T>>>;

    engine::Ref<T> TakeNext() {
        engine::Ref<T> next;
        if constexpr (Order == PoolOrder::Lifo) {
            next = _free.back();
            _free.pop_back();
        } else {
            next = _free.front();
            _free.pop_front();
        }
        return next;
    }

    /// A new counted instance, or nullptr when the template is missing.
    T* Make() {
        if (!_template) return nullptr;
        engine::GameObject* root = engine::Instantiate(_template, _container.get(), false);
        if (!root) return nullptr;
        T* component = root->GetComponent<T>();
        if (!component) {
            engine::Object::DestroyImmediate(root);
            throw std::logic_error("Pool of " + _template.name +
                                   ": the template's root lacks the pooled component");
        }
        ++_countMaxSpawned;
        return component;
    }

    bool MakeFree() {
        T* component = Make();
        if (!component) return false;
        component->gameObject()->SetActive(false);
        _free.push_back(engine::Ref<T>(component));
        return true;
    }

    engine::Routine PrePoolIterate(int32_t prePoolAmount, int32_t numSpawnPerFrame,
                                   std::weak_ptr<const char> alive) {
        for (int32_t i = 0; i < prePoolAmount; ++i) {
            if (!MakeFree()) co_return;
            // 0 counts as a remainder of i itself, so only the first instance waits.
            const int32_t remainder = numSpawnPerFrame == 0 ? i : i % numSpawnPerFrame;
            if (remainder == 0) {
                co_await engine::NextFrame();
                if (alive.expired()) co_return;
            }
        }
    }

    engine::Routine PrePoolMaxIterate(int32_t maxPoolAmount, int32_t numSpawnPerFrame,
                                      std::weak_ptr<const char> alive) {
        int32_t made = 0;
        while (_countMaxSpawned < maxPoolAmount) {
            if (!MakeFree()) co_return;
            ++made;
            const int32_t remainder = numSpawnPerFrame == 0 ? made : made % numSpawnPerFrame;
            if (remainder == 0) {
                co_await engine::NextFrame();
                if (alive.expired()) co_return;
            }
        }
    }

    FreeList _free;
    int32_t _countMaxSpawned = 0;
    Lifetime _lifetime;
};

template <typename T>
using TemplateStackPool = TemplatePool<T, PoolOrder::Lifo>;
template <typename T>
using TemplateQueuePool = TemplatePool<T, PoolOrder::Fifo>;

}  // namespace game
