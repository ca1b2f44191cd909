#pragma once
// The scene's pool of template instances, placed on an object of its own at authoring time and
// reached through Instance(). For every template it keeps every instance it ever made, keyed by
// the template's identity; an instance whose own active flag is off is free and handed out again
// instead of making a new one, wherever it sits in the scene. Users give objects back with
// ReleaseSceneObject or simply by deactivating them. Routines that spread work over frames run on
// the pool and end with it (their callbacks then never run). Callbacks may call the pool again.

#include <cstdint>
#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/assets/Prefab.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/routine/Routine.h"
#include "toolkit/pattern/MonoSingleton.h"

namespace game {

class ObjectPoolDictArray : public toolkit::MonoSingleton<ObjectPoolDictArray> {
public:
    using ObjectCallback = std::function<void(engine::GameObject*)>;
    using Callback = std::function<void()>;
    using InstanceList = std::vector<engine::Ref<engine::GameObject>>;

    // Object forms. A template without a builder is missing: the Get, Init and pre-pooling forms
    // then do nothing and return nothing. forceInstantiate skips the reuse of free instances.

    /// Makes `amount` free instances under the pool, keeping the template's local placement.
    void InitSceneObjects(const engine::Prefab& prefab, int32_t amount);
    /// Pre-makes `amount` free instances: all at once for amountSpawnEachFrame <= 0, else that many
    /// per frame from this one on (a pre-pooling still running for the template stops, and its
    /// onEnd never runs). onEnd runs when done, also at once when there is nothing to make.
    void PrePooling(const engine::Prefab& prefab, int32_t amount, int32_t amountSpawnEachFrame,
                    Callback onEnd = nullptr);
    /// PrePooling of what the template's list lacks to reach maxAmount.
    void PrePoolingMax(const engine::Prefab& prefab, int32_t maxAmount,
                       int32_t amountSpawnEachFrame, Callback onEnd = nullptr);

    /// One instance in use (active), placed at the world position and rotation.
    engine::GameObject* GetSceneObject(const engine::Prefab& prefab, engine::Vector3 position,
                                       engine::Quaternion rotation, bool forceInstantiate = false);
    /// One instance in use; a reused one stays where it was, a new one starts at the template's
    /// placement.
    engine::GameObject* GetSceneObject(const engine::Prefab& prefab, bool forceInstantiate = false);
    /// `amount` instances in use, reused ones first; empty for a missing template.
    std::vector<engine::GameObject*> GetSceneObjects(const engine::Prefab& prefab, int32_t amount,
                                                     bool forceInstantiate = false);
    std::vector<engine::GameObject*> GetSceneObjects(const engine::Prefab& prefab, int32_t amount,
                                                     engine::Vector3 position,
                                                     engine::Quaternion rotation,
                                                     bool forceInstantiate = false);
    /// Hands `amount` instances to onGetObject: free ones at once, new ones from the next frame on,
    /// amountEachFrame per frame (−1 one per frame, −m m per frame, 0 all in the next frame).
    /// onFinished runs after the last. Returns the spawning routine, or an empty handle when none
    /// was needed (everything served at once, or no onGetObject, or a missing template: then
    /// onFinished runs at once).
    engine::Coroutine GetSceneObjectsIterate(const engine::Prefab& prefab, int32_t amount,
                                             int32_t amountEachFrame, ObjectCallback onGetObject,
                                             Callback onFinished = nullptr);
    engine::Coroutine GetSceneObjectsIterate(const engine::Prefab& prefab, int32_t amount,
                                             engine::Vector3 position, engine::Quaternion rotation,
                                             int32_t amountEachFrame, ObjectCallback onGetObject,
                                             Callback onFinished = nullptr);
    /// Moves the object under the pool, keeping its world placement, and deactivates it. The pool
    /// does not check that it made the object.
    void ReleaseSceneObject(engine::GameObject* object);

    /// Entries of the template's list: in use, free, and destroyed ones not yet pruned by a scan.
    [[nodiscard]] int32_t CountSpawnedObjects(const engine::Prefab& prefab) const;
    /// Over every template, the instances active in the hierarchy (their parents' flags too).
    [[nodiscard]] int32_t GetActivePooledObjectCount() const;
    /// The template's instances whose own flag is on, newest first, pruning destroyed entries;
    /// empty for a missing or unregistered template.
    std::vector<engine::GameObject*> GetActiveObjects(const engine::Prefab& prefab);
    /// The pool's own list for the template, or nullptr when it was never registered.
    [[nodiscard]] const InstanceList* GetListSpawnedObjects(const engine::Prefab& prefab) const;

    // Component forms: the object form on the template, handing back the component of type T
    // on each result's root (nullptr where it has none).

    template <typename T>
    T* GetSceneObject(const engine::Prefab& prefab, engine::Vector3 position,
                      engine::Quaternion rotation, bool forceInstantiate = false) {
        return ComponentOf<T>(GetSceneObject(prefab, position, rotation, forceInstantiate));
    }
    template <typename T>
    T* GetSceneObject(const engine::Prefab& prefab, bool forceInstantiate = false) {
        return ComponentOf<T>(GetSceneObject(prefab, forceInstantiate));
    }
    template <typename T>
    std::vector<T*> GetSceneObjects(const engine::Prefab& prefab, int32_t amount,
                                    bool forceInstantiate = false) {
        return ComponentsOf<T>(GetSceneObjects(prefab, amount, forceInstantiate));
    }
    template <typename T>
    std::vector<T*> GetSceneObjects(const engine::Prefab& prefab, int32_t amount,
                                    engine::Vector3 position, engine::Quaternion rotation,
                                    bool forceInstantiate = false) {
        return ComponentsOf<T>(
            GetSceneObjects(prefab, amount, position, rotation, forceInstantiate));
    }
    /// Unlike the object form: a missing template returns an empty handle without running
    /// onFinished, and an empty per-object callback still spawns (passing nothing on).
    template <typename T>
    engine::Coroutine GetSceneObjectsIterate(const engine::Prefab& prefab, int32_t amount,
                                             int32_t amountEachFrame,
                                             std::function<void(T*)> onGetComponent,
                                             Callback onFinished = nullptr) {
        if (!prefab) return {};
        return GetSceneObjectsIterate(prefab, amount, amountEachFrame,
                                      PassComponent(std::move(onGetComponent)),
                                      std::move(onFinished));
    }
    template <typename T>
    engine::Coroutine GetSceneObjectsIterate(const engine::Prefab& prefab, int32_t amount,
                                             engine::Vector3 position, engine::Quaternion rotation,
                                             int32_t amountEachFrame,
                                             std::function<void(T*)> onGetComponent,
                                             Callback onFinished = nullptr) {
        if (!prefab) return {};
        return GetSceneObjectsIterate(prefab, amount, position, rotation, amountEachFrame,
                                      PassComponent(std::move(onGetComponent)),
                                      std::move(onFinished));
    }

    // The same for particle effects and lines.
    engine::ParticleSystem* GetParticle(const engine::Prefab& effect, engine::Vector3 position,
                                        engine::Quaternion rotation,
                                        bool forceInstantiate = false) {
        return GetSceneObject<engine::ParticleSystem>(effect, position, rotation, forceInstantiate);
    }
    /// At the position with the template's own world rotation, never forced.
    engine::ParticleSystem* GetParticle(const engine::Prefab& effect, engine::Vector3 position);
    engine::ParticleSystem* GetParticle(const engine::Prefab& effect,
                                        bool forceInstantiate = false) {
        return GetSceneObject<engine::ParticleSystem>(effect, forceInstantiate);
    }
    std::vector<engine::ParticleSystem*> GetParticles(const engine::Prefab& effect, int32_t amount,
                                                      bool forceInstantiate = false) {
        return GetSceneObjects<engine::ParticleSystem>(effect, amount, forceInstantiate);
    }
    std::vector<engine::ParticleSystem*> GetParticles(const engine::Prefab& effect, int32_t amount,
                                                      engine::Vector3 position,
                                                      engine::Quaternion rotation,
                                                      bool forceInstantiate = false) {
        return GetSceneObjects<engine::ParticleSystem>(effect, amount, position, rotation,
                                                       forceInstantiate);
    }
    engine::Coroutine GetParticles(const engine::Prefab& effect, int32_t amount,
                                   int32_t amountEachFrame,
                                   std::function<void(engine::ParticleSystem*)> onGetParticle,
                                   Callback onFinished = nullptr) {
        return GetSceneObjectsIterate<engine::ParticleSystem>(
            effect, amount, amountEachFrame, std::move(onGetParticle), std::move(onFinished));
    }
    engine::Coroutine GetParticles(const engine::Prefab& effect, int32_t amount,
                                   engine::Vector3 position, engine::Quaternion rotation,
                                   int32_t amountEachFrame,
                                   std::function<void(engine::ParticleSystem*)> onGetParticle,
                                   Callback onFinished = nullptr) {
        return GetSceneObjectsIterate<engine::ParticleSystem>(
            effect, amount, position, rotation, amountEachFrame, std::move(onGetParticle),
            std::move(onFinished));
    }
    engine::LineRenderer* GetLine(const engine::Prefab& line, engine::Vector3 position,
                                  engine::Quaternion rotation, bool forceInstantiate = false) {
        return GetSceneObject<engine::LineRenderer>(line, position, rotation, forceInstantiate);
    }
    engine::LineRenderer* GetLine(const engine::Prefab& line, bool forceInstantiate = false) {
        return GetSceneObject<engine::LineRenderer>(line, forceInstantiate);
    }
    std::vector<engine::LineRenderer*> GetLines(const engine::Prefab& line, int32_t amount,
                                                bool forceInstantiate = false) {
        return GetSceneObjects<engine::LineRenderer>(line, amount, forceInstantiate);
    }
    std::vector<engine::LineRenderer*> GetLines(const engine::Prefab& line, int32_t amount,
                                                engine::Vector3 position,
                                                engine::Quaternion rotation,
                                                bool forceInstantiate = false) {
        return GetSceneObjects<engine::LineRenderer>(line, amount, position, rotation,
                                                     forceInstantiate);
    }
    engine::Coroutine GetLines(const engine::Prefab& line, int32_t amount, int32_t amountEachFrame,
                               std::function<void(engine::LineRenderer*)> onGetLine,
                               Callback onFinished = nullptr) {
        return GetSceneObjectsIterate<engine::LineRenderer>(
            line, amount, amountEachFrame, std::move(onGetLine), std::move(onFinished));
    }
    engine::Coroutine GetLines(const engine::Prefab& line, int32_t amount, engine::Vector3 position,
                               engine::Quaternion rotation, int32_t amountEachFrame,
                               std::function<void(engine::LineRenderer*)> onGetLine,
                               Callback onFinished = nullptr) {
        return GetSceneObjectsIterate<engine::LineRenderer>(line, amount, position, rotation,
                                                            amountEachFrame, std::move(onGetLine),
                                                            std::move(onFinished));
    }

    /// Takes an instance at the position with the template's own world rotation (never forced),
    /// scales it to the template's local scale × scale when scale > 0, and plays its effect. It is
    /// not deactivated afterwards: it is free again once the effect or a user deactivates it.
    void PlayParticleOnce(const engine::Prefab& effect, engine::Vector3 position, float scale = -1);
    void PlayParticleOnce(const engine::Prefab& effect, engine::Vector3 position,
                          engine::Quaternion rotation, float scale = -1);

private:
    /// How the template's root stands as its builder makes it.
    struct TemplatePose {
        engine::Vector3 localPosition;
        engine::Quaternion localRotation;
        engine::Vector3 localScale;
    };
    /// A world position, with a rotation unless the new instance keeps the one it is built with.
    struct Placement {
        engine::Vector3 position;
        std::optional<engine::Quaternion> rotation;
    };

    template <typename T>
    static T* ComponentOf(engine::GameObject* object) {
        return object ? object->GetComponent<T>() : nullptr;
    }
    template <typename T>
    static std::vector<T*> ComponentsOf(const std::vector<engine::GameObject*>& objects) {
        std::vector<T*> components;
        components.reserve(objects.size());
        for (engine::GameObject* object : objects) components.push_back(ComponentOf<T>(object));
        return components;
    }
    template <typename T>
    static ObjectCallback PassComponent(std::function<void(T*)> onGetComponent) {
        return [onGetComponent = std::move(onGetComponent)](engine::GameObject* object) {
            if (onGetComponent) onGetComponent(ComponentOf<T>(object));
        };
    }

    InstanceList& Register(const engine::Prefab& prefab);
    /// Builds an instance at the scene root (or under the pool, keeping its local placement),
    /// placed before its Awake runs; nullptr when the builder makes nothing.
    engine::GameObject* Make(const engine::Prefab& prefab, bool underPool,
                             const std::optional<Placement>& placement);
    /// Takes free instances newest first, pruning destroyed ones, placing and activating each and
    /// handing it to take; stops when take returns false.
    void TakeFree(int32_t key, const std::optional<Placement>& placement,
                  const std::function<bool(engine::GameObject*)>& take);
    /// A new instance in use: placed, moved under the pool keeping its world placement, activated.
    engine::GameObject* MakeInUse(const engine::Prefab& prefab,
                                  const std::optional<Placement>& placement);
    /// `amount` new free instances under the pool.
    void MakeFree(const engine::Prefab& prefab, int32_t amount);
    engine::GameObject* GetOne(const engine::Prefab& prefab,
                               const std::optional<Placement>& placement, bool forceInstantiate);
    std::vector<engine::GameObject*> GetMany(const engine::Prefab& prefab, int32_t amount,
                                             const std::optional<Placement>& placement,
                                             bool forceInstantiate);
    engine::Coroutine Iterate(const engine::Prefab& prefab, int32_t amount,
                              const std::optional<Placement>& placement, int32_t amountEachFrame,
                              ObjectCallback onGetObject, Callback onFinished);
    engine::Routine SpawnOverFrames(engine::Prefab prefab, int32_t count,
                                    std::optional<Placement> placement, int32_t amountEachFrame,
                                    ObjectCallback onGetObject, Callback onFinished);
    engine::Routine PrePoolOverFrames(engine::Prefab prefab, int32_t amount,
                                      int32_t amountSpawnEachFrame, Callback onEnd);
    void PlayOnce(const engine::Prefab& effect, const Placement& placement, float scale);
    /// The template's world rotation where an instance of it was ever made.
    [[nodiscard]] std::optional<engine::Quaternion> TemplateRotation(
        const engine::Prefab& prefab) const;

    std::vector<int32_t> _pooledKeyList;
    std::unordered_map<int32_t, InstanceList> _pooledGoDic;
    std::unordered_map<int32_t, engine::Coroutine> _dictCorPrePooling;
    std::unordered_map<int32_t, TemplatePose> _templatePoses;
};

}  // namespace game
