#pragma once
// One stack pool per template, with pre-fills spread over frames.

#include <cstdint>
#include <stdexcept>
#include <unordered_map>

#include "engine/object/Behaviour.h"
#include "toolkit/pattern/TemplatePool.h"

namespace game {

template <typename TBase>
class TemplateStackPoolGroup {
public:
    struct PrePoolJob {
        /// The largest maximum asked for so far.
        int32_t maxNumber = 0;
        engine::Coroutine routine;
        TemplateStackPool<TBase>* stackPool = nullptr;
    };

    /// Given to every pool made from now on.
    engine::Ref<engine::Transform> container;

    TemplateStackPoolGroup() = default;
    TemplateStackPoolGroup(const TemplateStackPoolGroup&) = delete;
    TemplateStackPoolGroup& operator=(const TemplateStackPoolGroup&) = delete;

    /// The template's pool, made with `capacity` the first time only.
    TemplateStackPool<TBase>& AddPool(const engine::Prefab& prefab, int32_t capacity) {
        return _pooledBulletDict.try_emplace(prefab.id, prefab, container.get(), capacity)
            .first->second;
    }
    [[nodiscard]] TemplateStackPool<TBase>* GetPool(const engine::Prefab& prefab) {
        const auto entry = _pooledBulletDict.find(prefab.id);
        return entry == _pooledBulletDict.end() ? nullptr : &entry->second;
    }
    /// nullptr when the template has no pool.
    TBase* GetObject(const engine::Prefab& prefab) {
        TemplateStackPool<TBase>* pool = GetPool(prefab);
        return pool ? pool->UseSceneObject() : nullptr;
    }
    void ReturnObject(const engine::Prefab& prefab, const engine::Ref<TBase>& obj) {
        if (TemplateStackPool<TBase>* pool = GetPool(prefab)) pool->ReturnSceneObject(obj);
    }

    /// Fills the template's pool (added first, else std::logic_error) up to maxNum instances, one
    /// per frame on the host. A larger maximum than any asked before restarts the fill towards it;
    /// a smaller one never lowers the target.
    void PrePoolMaxIterate(engine::Behaviour* host, const engine::Prefab& prefab, int32_t maxNum) {
        TemplateStackPool<TBase>* pool = GetPool(prefab);
        if (!pool)
            throw std::logic_error("PrePoolMaxIterate: no pool was added for " + prefab.name);
        auto [entry, added] =
            _corPrePoolMaxDict.try_emplace(prefab.id, PrePoolJob{maxNum, {}, pool});
        PrePoolJob& job = entry->second;
        if (added) {
            if (pool->CountMaxSpawned() < maxNum)
                job.routine = host->StartCoroutine(pool->IEPrePoolMaxIterate(maxNum, 1));
            return;
        }
        if (job.maxNumber >= maxNum) return;
        job.maxNumber = maxNum;
        if (pool->CountMaxSpawned() < maxNum) {
            if (job.routine) host->StopCoroutine(job.routine);
            job.routine = host->StartCoroutine(pool->IEPrePoolMaxIterate(maxNum, 1));
        }
    }

private:
    std::unordered_map<int32_t, TemplateStackPool<TBase>> _pooledBulletDict;
    std::unordered_map<int32_t, PrePoolJob> _corPrePoolMaxDict;
};

}  // namespace game
