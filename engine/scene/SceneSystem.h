#pragma once
// The App's scenes: the registry of scene builders, the loaded scenes and the load queue.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/SceneManager.h"

namespace engine {

class GameObject;

class SceneSystem {
public:
    using Builder = std::function<void()>;

    SceneSystem();
    ~SceneSystem();

    /// Registers a scene builder; the builder creates the scene's root objects.
    void Register(const std::string& name, int buildIndex, Builder builder);
    [[nodiscard]] bool IsRegistered(const std::string& name) const;
    [[nodiscard]] int BuildCount() const { return static_cast<int>(registry_.size()); }
    /// Registered names in registration order.
    [[nodiscard]] std::vector<std::string> BuildNames() const;

    AsyncOperationHandle Load(const std::string& name, LoadSceneMode mode, int loadFrames);
    AsyncOperationHandle Load(int buildIndex, LoadSceneMode mode, int loadFrames);
    AsyncOperationHandle Unload(SceneData* scene);

    /// Advances the queue; called at the end of every frame.
    void ProcessOperations();

    [[nodiscard]] SceneData* Find(int handle) const;
    /// A loaded scene, or one whose unload notices are running (so that they can read its name).
    [[nodiscard]] SceneData* FindRecord(int handle) const;
    [[nodiscard]] SceneData* FindByName(const std::string& name) const;
    [[nodiscard]] SceneData* FindByBuildIndex(int buildIndex) const;
    [[nodiscard]] SceneData* Active() const { return active_; }
    bool SetActive(SceneData* scene);
    /// Loaded scenes in load order, the kept-objects scene excluded.
    [[nodiscard]] const std::vector<SceneData*>& Loaded() const { return loadedOrder_; }
    /// Every scene with objects, the kept-objects scene last.
    [[nodiscard]] std::vector<SceneData*> AllWithObjects() const;

    /// Where a new object goes: the scene being built, else the active one.
    [[nodiscard]] SceneData* SceneForNewObjects();
    [[nodiscard]] SceneData* DontDestroyScene();

    /// Frames an asynchronous load takes before it can activate (default 2).
    int defaultLoadFrames = 2;

    /// Destroys every object of every scene (App teardown).
    void DestroyAll();

private:
    struct Entry {
        std::string name;
        int buildIndex;
        Builder builder;
    };
    struct Operation {
        AsyncOperationHandle op;
        const Entry* entry = nullptr;  // null for an unload
        LoadSceneMode mode = LoadSceneMode::Single;
        int framesTotal = 0;
        int framesLeft = 0;
        int unloadHandle = 0;
    };

    const Entry* Lookup(const std::string& name) const;
    const Entry* Lookup(int buildIndex) const;
    AsyncOperationHandle Enqueue(const Entry* entry, LoadSceneMode mode, int loadFrames);
    void Activate(Operation& operation);
    void UnloadNow(SceneData* scene);
    SceneData* CreateScene(const std::string& name, int buildIndex);
    void Finish(Operation& operation);

    std::vector<Entry> registry_;
    std::vector<std::unique_ptr<SceneData>> scenes_;
    std::vector<SceneData*> loadedOrder_;
    std::deque<Operation> queue_;
    SceneData* active_ = nullptr;
    SceneData* building_ = nullptr;
    SceneData* dontDestroy_ = nullptr;
    int nextHandle_ = 1;
};

}  // namespace engine
