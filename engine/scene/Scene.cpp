/*
 * Answers questions about a scene by looking its number up in the current world's scene system on
 * each call, so the handle caches nothing and an unloaded scene yields the fallback values. Name
 * and build index go through FindRecord; the other queries go through data(), which finds loaded
 * scenes only.
 */
#include "engine/scene/Scene.h"

#include "engine/object/ObjectWorld.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

SceneData* Scene::data() const { return handle ? ObjectWorld::Current().Scenes().Find(handle) : nullptr; }
bool Scene::IsValid() const { return data() != nullptr; }
// Name and build index stay readable while the scene's unload notices run.
std::string Scene::name() const {
    const SceneData* d = handle ? ObjectWorld::Current().Scenes().FindRecord(handle) : nullptr;
    return d ? d->name : std::string();
}
int Scene::buildIndex() const {
    const SceneData* d = handle ? ObjectWorld::Current().Scenes().FindRecord(handle) : nullptr;
    return d ? d->buildIndex : -1;
}
bool Scene::isLoaded() const {
    const SceneData* d = data();
    return d && d->isLoaded;
}
int Scene::rootCount() const {
    const SceneData* d = data();
    return d ? static_cast<int>(d->roots.size()) : 0;
}
std::vector<GameObject*> Scene::GetRootGameObjects() const {
    const SceneData* d = data();
    return d ? d->roots : std::vector<GameObject*>{};
}

}  // namespace engine
