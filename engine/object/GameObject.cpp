/*
 * Ties a GameObject to its components, its scene and the world. Attaching and activating record
 * the change here first, then hand over to ObjectWorld, which runs the lifecycle hooks. Scene
 * membership is held twice, as scene_ on each object and as the scene's list of roots, and both
 * must change together.
 */
#include "engine/object/GameObject.h"

#include <algorithm>

#include "engine/object/HierarchyRevision.h"
#include "engine/object/ObjectWorld.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

GameObject::GameObject(std::string name) : Object(std::move(name)) {}

GameObject::~GameObject() {
    // Reverse order deletes the Transform, the first entry, last.
    for (auto it = components_.rbegin(); it != components_.rend(); ++it) delete it->component;
    HierarchyRevision::Changed();
}

GameObject* GameObject::CreateWithTransform(std::string name, Transform* parent,
                                            Transform* transform, const ComponentShape& shape) {
    return ObjectWorld::Current().CreateGameObject(std::move(name), parent, transform, shape);
}

void GameObject::Attach(Component* component, const ComponentShape& shape) {
    component->gameObject_ = this;
    components_.push_back({component, &shape});
    componentKinds_ |= shape.kinds;
    HierarchyRevision::Changed();
    // Comes last because on an active object outside a build it runs EngineAwake and EngineEnable
    // at once, and those hooks must already find the component in the list.
    ObjectWorld::Current().OnComponentAttached(component);
}

void GameObject::SetActive(bool value) {
    if (activeSelf_ == value) return;
    activeSelf_ = value;
    ObjectWorld::Current().RefreshActive(this);
}

Scene GameObject::scene() const { return Scene{scene_ ? scene_->handle : 0}; }

void GameObject::MoveToScene(SceneData* scene) {
    // A child is refused because only parentless objects are listed as roots; it changes scene
    // with its root.
    if (!scene || scene == scene_ || transform_->parent()) return;
    if (scene_) std::erase(scene_->roots, this);
    scene->roots.push_back(this);
    // Inactive descendants are included, or they would keep pointing at the old scene.
    VisitHierarchy(true, [scene](const GameObject* go) {
        const_cast<GameObject*>(go)->scene_ = scene;
        return true;
    });
}

GameObject* GameObject::Find(const std::string& name) {
    GameObject* found = nullptr;
    for (SceneData* scene : ObjectWorld::Current().Scenes().AllWithObjects()) {
        for (GameObject* root : scene->roots) {
            root->VisitHierarchy(false, [&](const GameObject* go) {
                if (go->name() == name) found = const_cast<GameObject*>(go);
                // Returning false at the first match ends the walk.
                return found == nullptr;
            });
            if (found) return found;
        }
    }
    return nullptr;
}

void GameObject::DestroyNow() { ObjectWorld::Current().DestroyImmediate(this); }

}  // namespace engine
