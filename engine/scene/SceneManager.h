#pragma once
// Scenes are builder functions registered by name and build index. Loads run at the end of the
// frame: single loads unload every scene but the kept one first; asynchronous loads report
// progress and can hold their activation until allowed.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Statics.h"
#include "engine/scene/Scene.h"

namespace engine {

enum class LoadSceneMode { Single, Additive };

/// Progress of a scene load or unload, shared between the scene system and its caller.
class AsyncOperation {
public:
    /// 0 to 0.9 while loading; stays at 0.9 while activation is held; 1 when done.
    [[nodiscard]] float progress() const { return progress_; }
    [[nodiscard]] bool isDone() const { return done_; }
    /// Whether the loaded scene may become part of the world; a held load blocks later loads.
    bool allowSceneActivation = true;
    /// Told once, when the operation is done.
    MulticastAction<AsyncOperation*> completed;

    /// Awaitable from routines and tasks; resumes at the first frame after it is done.
    auto operator co_await() const;

private:
    friend class SceneSystem;
    float progress_ = 0;
    bool done_ = false;
};

using AsyncOperationHandle = std::shared_ptr<AsyncOperation>;

/// The class-wide facade over the App's scene system.
class SceneManager {
public:
    static void LoadScene(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static void LoadScene(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    /// Null (and one log line) for a scene that is not registered.
    static AsyncOperationHandle LoadSceneAsync(const std::string& name, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperationHandle LoadSceneAsync(int buildIndex, LoadSceneMode mode = LoadSceneMode::Single);
    static AsyncOperationHandle UnloadSceneAsync(const std::string& name);
    static AsyncOperationHandle UnloadSceneAsync(Scene scene);

    [[nodiscard]] static Scene GetActiveScene();
    static bool SetActiveScene(Scene scene);
    [[nodiscard]] static Scene GetSceneByName(const std::string& name);
    [[nodiscard]] static Scene GetSceneByBuildIndex(int buildIndex);
    [[nodiscard]] static Scene GetSceneAt(int index);
    /// Loaded scenes, not counting the kept-objects scene.
    [[nodiscard]] static int sceneCount();
    [[nodiscard]] static int sceneCountInBuildSettings();
    /// The name of every scene in the build, in the order the scenes were registered.
    [[nodiscard]] static std::vector<std::string> GetSceneNamesInBuildSettings();

    static inline MulticastAction<Scene, LoadSceneMode> sceneLoaded;
    /// Told after the scene's objects are gone; its name and build index can still be read.
    static inline MulticastAction<Scene> sceneUnloaded;
    static inline MulticastAction<Scene, Scene> activeSceneChanged;

private:
    static inline StaticReset sceneLoadedReset{sceneLoaded};
    static inline StaticReset sceneUnloadedReset{sceneUnloaded};
    static inline StaticReset activeSceneChangedReset{activeSceneChanged};
};

}  // namespace engine

#include "engine/routine/Waits.h"

namespace engine {
inline auto AsyncOperation::operator co_await() const {
    const AsyncOperation* self = this;
    return Until([self] { return self->isDone(); });
}
}  // namespace engine
