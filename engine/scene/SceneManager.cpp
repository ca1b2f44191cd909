/*
 * Forwards static calls to the scene system of the current world and turns the SceneData pointers
 * it returns into plain Scene handles. Loads and unloads only join that system's queue here, so
 * the set of loaded scenes is unchanged when these calls return.
 */
#include "engine/scene/SceneManager.h"

#include "engine/object/ObjectWorld.h"
#include "engine/scene/SceneSystem.h"

namespace engine {
namespace {
SceneSystem& Scenes() { return ObjectWorld::Current().Scenes(); }
}  // namespace

// A plain load is an asynchronous one that may activate at the end of this frame.
void SceneManager::LoadScene(const std::string& name, LoadSceneMode mode) { Scenes().Load(name, mode, 0); }
void SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) { Scenes().Load(buildIndex, mode, 0); }

// Differs from LoadScene only in the frame count, which holds activation back for
// defaultLoadFrames passes of the queue, and in handing the operation to the caller.
AsyncOperationHandle SceneManager::LoadSceneAsync(const std::string& name, LoadSceneMode mode) {
    return Scenes().Load(name, mode, Scenes().defaultLoadFrames);
}
AsyncOperationHandle SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    return Scenes().Load(buildIndex, mode, Scenes().defaultLoadFrames);
}
// An unknown name gives a null scene, for which Unload returns a null handle.
AsyncOperationHandle SceneManager::UnloadSceneAsync(const std::string& name) {
    return Scenes().Unload(Scenes().FindByName(name));
}
AsyncOperationHandle SceneManager::UnloadSceneAsync(Scene scene) { return Scenes().Unload(scene.data()); }

// Handle 0 stands for no scene, as the system numbers its scenes from 1.
Scene SceneManager::GetActiveScene() {
    SceneData* active = Scenes().Active();
    return Scene{active ? active->handle : 0};
}
bool SceneManager::SetActiveScene(Scene scene) { return Scenes().SetActive(scene.data()); }
Scene SceneManager::GetSceneByName(const std::string& name) {
    SceneData* s = Scenes().FindByName(name);
    return Scene{s ? s->handle : 0};
}
Scene SceneManager::GetSceneByBuildIndex(int buildIndex) {
    SceneData* s = Scenes().FindByBuildIndex(buildIndex);
    return Scene{s ? s->handle : 0};
}
// An index out of range gives the invalid Scene instead of throwing.
Scene SceneManager::GetSceneAt(int index) {
    const auto& loaded = Scenes().Loaded();
    if (index < 0 || index >= static_cast<int>(loaded.size())) return Scene{};
    return Scene{loaded[static_cast<size_t>(index)]->handle};
}
int SceneManager::sceneCount() { return static_cast<int>(Scenes().Loaded().size()); }
int SceneManager::sceneCountInBuildSettings() { return Scenes().BuildCount(); }
std::vector<std::string> SceneManager::GetSceneNamesInBuildSettings() { return Scenes().BuildNames(); }

}  // namespace engine
