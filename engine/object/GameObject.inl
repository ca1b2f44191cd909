#pragma once
// Template bodies of GameObject and Component that need the hierarchy.

#include "engine/object/ObjectWorld.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneSystem.h"

namespace engine {

template <typename F>
bool GameObject::VisitHierarchy(bool includeInactive, F&& visit) const {
    if (!includeInactive && !activeInHierarchy_) return true;
    if (!visit(this)) return false;
    for (const Transform* child : transform_->children())
        if (!child->gameObject()->VisitHierarchy(includeInactive, visit)) return false;
    return true;
}

template <typename T>
T* GameObject::GetComponentInParent(bool includeInactive) const {
    for (const Transform* t = transform_; t; t = t->parent()) {
        const GameObject* go = t->gameObject();
        if (!includeInactive && !go->activeInHierarchy_) continue;
        if (T* found = go->GetComponent<T>()) return found;
    }
    return nullptr;
}

template <typename T>
T* GameObject::FindObjectOfType(bool includeInactive) {
    for (SceneData* scene : ObjectWorld::Current().Scenes().AllWithObjects())
        for (GameObject* root : scene->roots) {
            T* found = nullptr;
            root->VisitHierarchy(includeInactive, [&](const GameObject* go) {
                found = go->GetComponent<T>();
                return found == nullptr;
            });
            if (found) return found;
        }
    return nullptr;
}

template <typename T>
std::vector<T*> GameObject::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    for (SceneData* scene : ObjectWorld::Current().Scenes().AllWithObjects())
        for (GameObject* root : scene->roots)
            root->VisitHierarchy(includeInactive, [&](const GameObject* go) {
                for (T* t : go->GetComponents<T>()) found.push_back(t);
                return true;
            });
    return found;
}

template <typename T>
T* Component::GetComponent() const {
    return gameObject_->GetComponent<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
    return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent(bool includeInactive) const {
    return gameObject_->GetComponentInParent<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
    return gameObject_->GetComponents<T>();
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
    return gameObject_->GetComponentsInChildren<T>(includeInactive);
}

}  // namespace engine
