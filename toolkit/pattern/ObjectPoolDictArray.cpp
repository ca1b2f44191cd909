/*
 * Keeps, for each prefab id, a list of the instances built from it, and hands out inactive ones
 * before building more. An instance stays in its list while in use: its own active flag alone
 * tells free from taken, so activating claims it and deactivating gives it back. Requests run
 * through TakeFree for reuse and then Make for what is lacking, at once or spread over frames by a
 * routine. Destroyed instances leave their empty entries behind until TakeFree or GetActiveObjects
 * next passes over them.
 */
#include "toolkit/pattern/ObjectPoolDictArray.h"

#include <algorithm>

#include "engine/object/ObjectWorld.h"
#include "engine/object/Transform.h"
#include "engine/routine/Waits.h"

namespace game {

using engine::GameObject;
using engine::Prefab;

// Adds the id to the map and to the key list together, so each listed key has a map entry and
// appears once. Calling it again is harmless and returns the same list.
ObjectPoolDictArray::InstanceList& ObjectPoolDictArray::Register(const Prefab& prefab) {
    auto [entry, added] = _pooledGoDic.try_emplace(prefab.id);
    if (added) _pooledKeyList.push_back(prefab.id);
    return entry->second;
}

GameObject* ObjectPoolDictArray::Make(const Prefab& prefab, bool underPool,
                                      const std::optional<Placement>& placement) {
    // Placed inside the build, so an active template's Awake and OnEnable see the placement.
    engine::BuildScope build;
    GameObject* root = prefab.build();
    if (!root) return nullptr;
    engine::Transform* t = root->transform();
    // Read before parenting and placing change the transform. try_emplace keeps the pose of the
    // first build, which PlayOnce and TemplateRotation later use to undo what a reused instance
    // has picked up.
    _templatePoses.try_emplace(
        prefab.id, TemplatePose{t->localPosition(), t->localRotation(), t->localScale()});
    if (underPool) t->SetParent(transform(), false);
    if (placement) {
        t->SetPosition(placement->position);
        if (placement->rotation) t->SetRotation(*placement->rotation);
    }
    return root;
}

// Activates free instances one at a time and offers each to `take`, which returns false to stop
// the scan. The key must already be registered, as at() throws otherwise. An offered instance is
// already active, so `take` cannot decline it, and callers wanting none must not start the scan.
void ObjectPoolDictArray::TakeFree(int32_t key, const std::optional<Placement>& placement,
                                   const std::function<bool(GameObject*)>& take) {
    InstanceList& list = _pooledGoDic.at(key);  // entries of the map never move
    // From the end, so pruning does not disturb the entries still to visit and the newest free
    // instances go first. Activation may call back into the pool and change the list, hence the
    // bounds check on every step.
    for (size_t i = list.size(); i-- > 0;) {
        if (i >= list.size()) continue;
        GameObject* object = list[i].get();
        if (!object) {
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        // activeSelf, not activeInHierarchy: an instance in use under an inactive parent must not
        // be mistaken for a free one.
        if (object->activeSelf()) continue;
        // Placed before activation, so OnEnable already sees the new position. Without a rotation
        // the instance keeps the one from its last use.
        if (placement) {
            object->transform()->SetPosition(placement->position);
            if (placement->rotation) object->transform()->SetRotation(*placement->rotation);
        }
        object->SetActive(true);
        if (!take(object)) return;
    }
}

// Builds at the scene root and parents afterwards with the world pose kept, so the pool's own
// transform does not shift or scale the new instance. It is listed as well, so it can be reused
// once deactivated.
GameObject* ObjectPoolDictArray::MakeInUse(const Prefab& prefab,
                                           const std::optional<Placement>& placement) {
    GameObject* object = Make(prefab, false, placement);
    if (!object) return nullptr;
    object->transform()->SetParent(transform(), true);
    Register(prefab).push_back(object);
    // Made from an inactive template it would count as free and go to a second user.
    object->SetActive(true);
    return object;
}

void ObjectPoolDictArray::MakeFree(const Prefab& prefab, int32_t amount) {
    for (int32_t i = 0; i < amount; ++i) {
        GameObject* object = Make(prefab, true, std::nullopt);
        // A failed build ends the whole batch; instances made before it stay in the pool.
        if (!object) return;
        Register(prefab).push_back(object);
        object->SetActive(false);
    }
}

void ObjectPoolDictArray::InitSceneObjects(const Prefab& prefab, int32_t amount) {
    if (!prefab) return;
    // MakeFree registers only after a successful build, so this keeps an entry even when the
    // amount is 0 or the build fails.
    Register(prefab);
    MakeFree(prefab, amount);
}

void ObjectPoolDictArray::PrePooling(const Prefab& prefab, int32_t amount,
                                     int32_t amountSpawnEachFrame, Callback onEnd) {
    if (amount <= 0 || !prefab) {
        if (onEnd) onEnd();
        return;
    }
    InstanceList& list = Register(prefab);
    list.reserve(list.size() + static_cast<size_t>(amount));
    if (amountSpawnEachFrame > 0) {
        auto running = _dictCorPrePooling.find(prefab.id);
        // The stopped run leaves what it has already made in the list, but its onEnd no longer
        // runs. The new run makes its full amount on top of those.
        if (running != _dictCorPrePooling.end()) StopCoroutine(running->second);
        const engine::Coroutine handle = StartCoroutine(
            PrePoolOverFrames(prefab, amount, amountSpawnEachFrame, std::move(onEnd)));
        _dictCorPrePooling[prefab.id] = handle;
        return;
    }
    MakeFree(prefab, amount);
    if (onEnd) onEnd();
}

// Makes full batches with a frame between them, then the remainder: 10 at 4 a frame gives 4, 4 and
// 2. With 8 at 4 the remainder is 0, so onEnd comes one frame after the last batch. The prefab is
// taken by value because the routine outlives the caller's reference.
engine::Routine ObjectPoolDictArray::PrePoolOverFrames(Prefab prefab, int32_t amount,
                                                       int32_t amountSpawnEachFrame,
                                                       Callback onEnd) {
    const int32_t steps = amount / amountSpawnEachFrame;
    for (int32_t step = 0; step < steps; ++step) {
        MakeFree(prefab, amountSpawnEachFrame);
        co_await engine::NextFrame();
    }
    MakeFree(prefab, amount % amountSpawnEachFrame);
    if (onEnd) onEnd();
}

void ObjectPoolDictArray::PrePoolingMax(const Prefab& prefab, int32_t maxAmount,
                                        int32_t amountSpawnEachFrame, Callback onEnd) {
    // Tops the list up to a total, counting instances in use and destroyed ones not yet pruned.
    // With a maximum of 10 and 7 listed, 3 are made; with 12 listed the amount is -2, and
    // PrePooling just calls onEnd.
    PrePooling(prefab, maxAmount - CountSpawnedObjects(prefab), amountSpawnEachFrame,
               std::move(onEnd));
}

GameObject* ObjectPoolDictArray::GetOne(const Prefab& prefab,
                                        const std::optional<Placement>& placement,
                                        bool forceInstantiate) {
    if (!prefab) return nullptr;
    Register(prefab);
    GameObject* taken = nullptr;
    if (!forceInstantiate)
        TakeFree(prefab.id, placement, [&](GameObject* object) {
            taken = object;
            return false;
        });
    return taken ? taken : MakeInUse(prefab, placement);
}

GameObject* ObjectPoolDictArray::GetSceneObject(const Prefab& prefab, engine::Vector3 position,
                                                engine::Quaternion rotation,
                                                bool forceInstantiate) {
    return GetOne(prefab, Placement{position, rotation}, forceInstantiate);
}

GameObject* ObjectPoolDictArray::GetSceneObject(const Prefab& prefab, bool forceInstantiate) {
    return GetOne(prefab, std::nullopt, forceInstantiate);
}

std::vector<GameObject*> ObjectPoolDictArray::GetMany(const Prefab& prefab, int32_t amount,
                                                      const std::optional<Placement>& placement,
                                                      bool forceInstantiate) {
    std::vector<GameObject*> objects;
    if (!prefab) return objects;
    Register(prefab);
    const auto wanted = static_cast<size_t>(std::max(amount, 0));
    objects.reserve(wanted);
    // The wanted > 0 test matters because the callback refuses only after storing an instance;
    // without it a request for 0 would still activate one.
    if (!forceInstantiate && wanted > 0)
        TakeFree(prefab.id, placement, [&](GameObject* object) {
            objects.push_back(object);
            return objects.size() < wanted;
        });
    InstanceList& list = Register(prefab);
    // The scan stops at `wanted`, so this unsigned subtraction cannot wrap: 5 wanted with 3 reused
    // leaves room for 2.
    list.reserve(list.size() + wanted - objects.size());
    while (objects.size() < wanted) {
        GameObject* object = MakeInUse(prefab, placement);
        // A failed build leaves the result shorter than asked, so callers must go by its size.
        if (!object) break;
        objects.push_back(object);
    }
    return objects;
}

std::vector<GameObject*> ObjectPoolDictArray::GetSceneObjects(const Prefab& prefab, int32_t amount,
                                                              bool forceInstantiate) {
    return GetMany(prefab, amount, std::nullopt, forceInstantiate);
}

std::vector<GameObject*> ObjectPoolDictArray::GetSceneObjects(const Prefab& prefab, int32_t amount,
                                                              engine::Vector3 position,
                                                              engine::Quaternion rotation,
                                                              bool forceInstantiate) {
    return GetMany(prefab, amount, Placement{position, rotation}, forceInstantiate);
}

// Hands out reusable instances before returning and leaves only the shortfall to a routine. When
// reuse covers the amount, or the amount is 0 or less, onFinished runs inside this call and the
// returned handle is empty.
engine::Coroutine ObjectPoolDictArray::Iterate(const Prefab& prefab, int32_t amount,
                                               const std::optional<Placement>& placement,
                                               int32_t amountEachFrame, ObjectCallback onGetObject,
                                               Callback onFinished) {
    if (!onGetObject || !prefab) {
        if (onFinished) onFinished();
        return {};
    }
    Register(prefab);
    std::vector<GameObject*> reused;
    if (amount > 0)
        TakeFree(prefab.id, placement, [&](GameObject* object) {
            reused.push_back(object);
            return static_cast<int32_t>(reused.size()) < amount;
        });
    // Handed on after the scan, so a callback that calls the pool cannot disturb it.
    for (GameObject* object : reused) onGetObject(object);
    const int32_t remaining = amount - static_cast<int32_t>(reused.size());
    if (remaining <= 0) {
        if (onFinished) onFinished();
        return {};
    }
    return StartCoroutine(SpawnOverFrames(prefab, remaining, placement, amountEachFrame,
                                          std::move(onGetObject), std::move(onFinished)));
}

// Builds `count` instances after an initial one-frame wait: 5 at 2 a frame come as 2, 2 and 1,
// with onFinished in the same frame as the last. The count must be at least 1, which Iterate
// ensures, since the loop ends only on reaching it or on a failed build, and the latter skips
// onFinished.
engine::Routine ObjectPoolDictArray::SpawnOverFrames(Prefab prefab, int32_t count,
                                                     std::optional<Placement> placement,
                                                     int32_t amountEachFrame,
                                                     ObjectCallback onGetObject,
                                                     Callback onFinished) {
    InstanceList& list = Register(prefab);
    list.reserve(list.size() + static_cast<size_t>(count));
    co_await engine::NextFrame();
    for (int32_t made = 1;; ++made) {
        GameObject* object = Make(prefab, true, placement);
        if (!object) co_return;
        Register(prefab).push_back(object);
        object->SetActive(true);
        onGetObject(object);
        if (made == count) {
            if (onFinished) onFinished();
            co_return;
        }
        // 0 counts as a remainder of `made` itself, which is never zero: everything this frame.
        const int32_t remainder = amountEachFrame == 0 ? made : made % amountEachFrame;
        if (remainder == 0) co_await engine::NextFrame();
    }
}

engine::Coroutine ObjectPoolDictArray::GetSceneObjectsIterate(const Prefab& prefab, int32_t amount,
                                                              int32_t amountEachFrame,
                                                              ObjectCallback onGetObject,
                                                              Callback onFinished) {
    return Iterate(prefab, amount, std::nullopt, amountEachFrame, std::move(onGetObject),
                   std::move(onFinished));
}

engine::Coroutine ObjectPoolDictArray::GetSceneObjectsIterate(
    const Prefab& prefab, int32_t amount, engine::Vector3 position, engine::Quaternion rotation,
    int32_t amountEachFrame, ObjectCallback onGetObject, Callback onFinished) {
    return Iterate(prefab, amount, Placement{position, rotation}, amountEachFrame,
                   std::move(onGetObject), std::move(onFinished));
}

// Deactivating is what frees the instance; parenting it back first covers users who moved it
// elsewhere. No list is touched, so an object the pool did not make is parented and deactivated
// but never handed out.
void ObjectPoolDictArray::ReleaseSceneObject(GameObject* object) {
    if (!object) return;
    object->transform()->SetParent(transform(), true);
    object->SetActive(false);
}

int32_t ObjectPoolDictArray::CountSpawnedObjects(const Prefab& prefab) const {
    const auto entry = _pooledGoDic.find(prefab.id);
    return entry == _pooledGoDic.end() ? 0 : static_cast<int32_t>(entry->second.size());
}

// Counts by activeInHierarchy, unlike the scans: while the pool's own object is inactive,
// instances under it count as 0 here yet remain taken for TakeFree.
int32_t ObjectPoolDictArray::GetActivePooledObjectCount() const {
    int32_t count = 0;
    for (const int32_t key : _pooledKeyList)
        for (const auto& instance : _pooledGoDic.at(key))
            if (const GameObject* object = instance.get(); object && object->activeInHierarchy())
                ++count;
    return count;
}

// Prunes destroyed entries on the way, hence the walk from the end, which also puts the newest
// instances first in the result.
std::vector<GameObject*> ObjectPoolDictArray::GetActiveObjects(const Prefab& prefab) {
    std::vector<GameObject*> active;
    if (!prefab) return active;
    const auto entry = _pooledGoDic.find(prefab.id);
    if (entry == _pooledGoDic.end()) return active;
    InstanceList& list = entry->second;
    for (size_t i = list.size(); i-- > 0;) {
        GameObject* object = list[i].get();
        if (!object)
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
        else if (object->activeSelf())
            active.push_back(object);
    }
    return active;
}

// Points at the pool's live list, which later calls grow and prune and which may hold entries of
// destroyed instances. A prefab never registered gives nullptr.
const ObjectPoolDictArray::InstanceList* ObjectPoolDictArray::GetListSpawnedObjects(
    const Prefab& prefab) const {
    const auto entry = _pooledGoDic.find(prefab.id);
    return entry == _pooledGoDic.end() ? nullptr : &entry->second;
}

std::optional<engine::Quaternion> ObjectPoolDictArray::TemplateRotation(
    const Prefab& prefab) const {
    // Built at the scene root, the template's local rotation is its world rotation.
    const auto pose = _templatePoses.find(prefab.id);
    // No pose means no build has succeeded yet, so there is nothing to reuse, and the instance
    // about to be built already has the template's rotation.
    if (pose == _templatePoses.end()) return std::nullopt;
    return pose->second.localRotation;
}

engine::ParticleSystem* ObjectPoolDictArray::GetParticle(const Prefab& effect,
                                                         engine::Vector3 position) {
    return ComponentOf<engine::ParticleSystem>(
        GetOne(effect, Placement{position, TemplateRotation(effect)}, false));
}

void ObjectPoolDictArray::PlayParticleOnce(const Prefab& effect, engine::Vector3 position,
                                           float scale) {
    PlayOnce(effect, Placement{position, TemplateRotation(effect)}, scale);
}

void ObjectPoolDictArray::PlayParticleOnce(const Prefab& effect, engine::Vector3 position,
                                           engine::Quaternion rotation, float scale) {
    PlayOnce(effect, Placement{position, rotation}, scale);
}

void ObjectPoolDictArray::PlayOnce(const Prefab& effect, const Placement& placement, float scale) {
    GameObject* object = GetOne(effect, placement, false);
    if (!object) return;
    // Scaled from the template, not from the present scale, so reuse does not compound: a template
    // scale of 2 at 0.5 gives 1 on each play. A scale of 0 or less leaves the instance's last
    // scale. The pose lookup cannot fail, because an instance exists only after a build that
    // recorded it.
    if (scale > 0)
        object->transform()->SetLocalScale(_templatePoses.at(effect.id).localScale * scale);
    if (auto* particle = object->GetComponent<engine::ParticleSystem>()) particle->Play();
}

}  // namespace game
