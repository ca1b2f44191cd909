#pragma once
// A scene object: a name, an active flag, a layer and tag, and its components, the first of
// which is always its Transform (or RectTransform).

#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/Watched.h"
#include "engine/object/CachedCast.h"
#include "engine/object/Component.h"
#include "engine/object/ComponentList.h"
#include "engine/object/ComponentKind.h"
#include "engine/object/Object.h"

namespace engine {

class Transform;
class SceneData;
struct Scene;

class GameObject final : public Object {
public:
    /// A new active object in the scene being built (or the active scene), under parent when
    /// given (keeping local values). TTransform is Transform or a kind of it (RectTransform).
    template <typename TTransform = Transform>
    static GameObject* Create(std::string name = "GameObject", Transform* parent = nullptr) {
        auto* transform = new TTransform();
        transform->kinds_ = ComponentKindsOf<TTransform>();
        return CreateWithTransform(std::move(name), parent, transform,
                                   ComponentShapeOf<Component>(*transform, transform->kinds_));
    }

    [[nodiscard]] Transform* transform() const { return transform_; }
    [[nodiscard]] bool activeSelf() const { return activeSelf_; }
    [[nodiscard]] bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool value);

    /// 0..31; physics and cameras select objects by it.
    Watched<int> layer = 0;
    std::string tag = "Untagged";
    [[nodiscard]] bool CompareTag(const std::string& t) const { return tag == t; }

    [[nodiscard]] Scene scene() const;
    [[nodiscard]] SceneData* sceneData() const { return scene_; }

    /// Adds a component; outside a scene or prefab build its Awake and OnEnable run inside the call.
    template <typename T, typename... Args>
    T* AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto* component = new T(std::forward<Args>(args)...);
        component->kinds_ = ComponentKindsOf<T>();
        // Behaviour is complete wherever a behaviour is added; the update passes and the
        // pointer dispatch skip the hooks it leaves as they are.
        if constexpr (requires { T::template OwnPassesOf<T>(); }) {
            component->ownPasses_ = T::template OwnPassesOf<T>();
            component->kinds_ |= uint32_t{T::template OwnMouseHooksOf<T>()} << kMouseHookShift;
        }
        Attach(component, ComponentShapeOf<Component>(*component, component->kinds_));
        return component;
    }

    template <typename T>
    [[nodiscard]] T* GetComponent() const {
        for (Component* c : components())
            if (!c->destroying_)
                if (auto* t = CachedCast<T>(c)) return t;
        return nullptr;
    }
    template <typename T>
    bool TryGetComponent(T*& out) const {
        out = GetComponent<T>();
        return out != nullptr;
    }
    template <typename T>
    [[nodiscard]] std::vector<T*> GetComponents() const {
        std::vector<T*> found;
        for (Component* c : components())
            if (!c->destroying_)
                if (auto* t = CachedCast<T>(c)) found.push_back(t);
        return found;
    }
    /// Depth-first from this object; inactive objects are skipped unless includeInactive.
    template <typename T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const {
        T* found = nullptr;
        VisitHierarchy(includeInactive, [&](const GameObject* go) {
            found = go->GetComponent<T>();
            return found == nullptr;
        });
        return found;
    }
    template <typename T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        VisitHierarchy(includeInactive, [&](const GameObject* go) {
            for (T* t : go->GetComponents<T>()) found.push_back(t);
            return true;
        });
        return found;
    }
    template <typename T>
    [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const;

    /// Its components in order, the Transform first.
    [[nodiscard]] ComponentList components() const { return ComponentList(components_); }
    /// The same components with their kinds and shapes.
    [[nodiscard]] const std::vector<ComponentEntry>& componentEntries() const { return components_; }
    /// The union of its components' kinds and collider hooks (ComponentKind.h).
    [[nodiscard]] uint32_t componentKinds() const { return componentKinds_; }

    /// Moves a root object and its hierarchy into another loaded scene.
    void MoveToScene(SceneData* scene);

    /// Components of T in every loaded scene, on active objects unless asked (a disabled
    /// behaviour on an active object counts).
    template <typename T>
    [[nodiscard]] static T* FindObjectOfType(bool includeInactive = false);
    template <typename T>
    [[nodiscard]] static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    /// The first active object of that name in the loaded scenes.
    [[nodiscard]] static GameObject* Find(const std::string& name);

    /// Visits this object and its descendants in sibling order while visit returns true.
    template <typename F>
    bool VisitHierarchy(bool includeInactive, F&& visit) const;

protected:
    void DestroyNow() override;

private:
    friend class Component;
    friend class ObjectWorld;
    friend class Transform;
    explicit GameObject(std::string name);
    ~GameObject() override;
    static GameObject* CreateWithTransform(std::string name, Transform* parent,
                                           Transform* transform, const ComponentShape& shape);
    void Attach(Component* component, const ComponentShape& shape);

    Transform* transform_ = nullptr;
    std::vector<ComponentEntry> components_;
    SceneData* scene_ = nullptr;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroying_ = false;
    uint32_t componentKinds_ = 0;  // kept as components come and go
};

}  // namespace engine

#include "engine/object/GameObject.inl"
