#pragma once
// The App's scene objects: creation, activation, the per-step lists of behaviours, builds that
// defer Awake until the builder has set its values, and deferred destruction.

#include <array>
#include <bit>
#include <exception>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/object/ComponentKind.h"
#include "engine/object/Ref.h"

namespace engine {

class Behaviour;
class Component;
class GameObject;
class SceneSystem;
class Transform;

class ObjectWorld {
public:
    explicit ObjectWorld(SceneSystem& scenes);
    ~ObjectWorld();
    ObjectWorld(const ObjectWorld&) = delete;
    ObjectWorld& operator=(const ObjectWorld&) = delete;

    /// The App's world; throws std::logic_error when no App exists.
    static ObjectWorld& Current();

    /// Takes ownership of the transform, which becomes the object's first component; `shape` is
    /// its class's (ComponentShapeOf).
    GameObject* CreateGameObject(std::string name, Transform* parent, Transform* transform,
                                 const ComponentShape& shape);
    void OnComponentAttached(Component* component);

    /// Recomputes activeInHierarchy under an object and runs the hooks of what changed.
    void RefreshActive(GameObject* root);
    void OnEnabledFlagChanged(Component* component);
    /// A behaviour that became active and enabled and has not started yet.
    void QueueStart(Behaviour* behaviour);

    /// While a build runs, Awake/OnEnable wait; they run for the whole build when it ends.
    void BeginBuild() { ++buildDepth_; }
    void EndBuild();
    [[nodiscard]] bool InBuild() const { return buildDepth_ > 0; }

    void RequestDestroy(Object* object, float delay);
    void DestroyImmediate(Object* object);
    void ProcessPendingDestroys();

    // Frame steps, called by the App.
    void RunStarts();
    void RunFixedUpdates();
    void RunUpdates();
    void RunLateUpdates();
    void SendApplicationQuit();
    void SendApplicationPause(bool paused);

    /// Re-sorts the step lists after a component's execution order changed (tests).
    void SetExecutionOrder(Component* component, int order);

    /// Calls a hook, logging an escaping exception with the object's name.
    template <typename F>
    static void SafeCall(const Object* object, F&& hook) {
        try {
            hook();
        } catch (const std::exception& e) {
            Log::Error((object ? object->name() : std::string("<destroyed>")) + ": " + e.what());
        } catch (...) {
            Log::Error((object ? object->name() : std::string("<destroyed>")) + ": unknown exception");
        }
    }

    [[nodiscard]] size_t BehaviourCount() const { return behaviourCount_; }
    [[nodiscard]] SceneSystem& Scenes() { return scenes_; }

private:
    friend class SceneSystem;
    class IterationGuard;
    static void SetEnableInEffect(Component* component, bool value);
    /// Adds a behaviour to the whole list and to the lists of its passes.
    void List(Behaviour* behaviour);
    void ActivateComponent(Component* component);
    void DeactivateComponent(Component* component);
    void DestroyGameObjectNow(GameObject* go);
    void DestroyComponentNow(Component* component);
    void ForgetComponent(Component* component);
    void CompactLists();
    static void CollectSubtree(GameObject* go, std::vector<GameObject*>& out);

    SceneSystem& scenes_;
    /// Runs the hook of every started, enabled behaviour of the list.
    template <typename Hook>
    void RunPass(std::vector<Behaviour*>& list, Hook hook);
    // Every behaviour, and for each update pass only those whose class has its hook, so that a
    // pass walks nothing else; each sorted by (order, creation), a destroyed one null until the
    // lists are compacted.
    std::vector<Behaviour*> behaviours_;
    std::array<std::vector<Behaviour*>, 3> passLists_;  // bit i of Behaviour::Pass at index i
    std::vector<Behaviour*>& PassList(uint8_t pass) { return passLists_[std::countr_zero(pass)]; }
    std::vector<Behaviour*> joining_;  // made while a step walks the lists, listed when it ends
    std::vector<Behaviour*> pendingStart_;
    std::vector<Ref<Component>> buildPending_;
    std::vector<Ref<Object>> destroyQueue_;
    struct TimedDestroy {
        Ref<Object> object;
        double due;
    };
    std::vector<TimedDestroy> timedDestroys_;
    uint64_t nextCreationIndex_ = 1;
    size_t behaviourCount_ = 0;
    int buildDepth_ = 0;
    int iterating_ = 0;  // steps walking the lists, which stay as they are meanwhile
    bool listsDirty_ = false;
};

/// Defers Awake/OnEnable of everything created in its lifetime to its end.
class BuildScope {
public:
    BuildScope();
    ~BuildScope();
    BuildScope(const BuildScope&) = delete;
    BuildScope& operator=(const BuildScope&) = delete;
};

}  // namespace engine
