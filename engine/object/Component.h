#pragma once
#include <string>
#include <vector>

#include "engine/object/Object.h"

namespace engine {

class GameObject;
class Transform;

/// A part of a GameObject. Components are created only through GameObject::AddComponent and are
/// owned by their GameObject.
class Component : public Object {
public:
    Component() = default;

    [[nodiscard]] GameObject* gameObject() const { return gameObject_; }
    [[nodiscard]] Transform* transform() const;
    [[nodiscard]] const std::string& name() const override;
    void SetName(std::string name) override;
    [[nodiscard]] const std::string& tag() const;
    [[nodiscard]] bool CompareTag(const std::string& tag) const;

    template <typename T>
    [[nodiscard]] T* GetComponent() const;
    template <typename T>
    [[nodiscard]] T* GetComponentInChildren(bool includeInactive = false) const;
    template <typename T>
    [[nodiscard]] T* GetComponentInParent(bool includeInactive = false) const;
    template <typename T>
    [[nodiscard]] std::vector<T*> GetComponents() const;
    template <typename T>
    [[nodiscard]] std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    /// Active in the hierarchy and, for components that have the flag, enabled.
    [[nodiscard]] bool isActiveAndEnabled() const;

    /// Order among components of the same step; lower runs first, then creation order.
    [[nodiscard]] int executionOrder() const { return executionOrder_; }
    [[nodiscard]] uint64_t creationIndex() const { return creationIndex_; }
    [[nodiscard]] bool awakened() const { return awakened_; }
    /// True once its own or its object's destruction has begun (its hooks may still be running).
    [[nodiscard]] bool isBeingDestroyed() const;

protected:
    /// The enabled flag of Behaviours, Renderers and Colliders; always true for the others.
    [[nodiscard]] bool enabledFlag() const { return enabled_; }
    void SetEnabledFlag(bool enabled);

    // Engine-side lifecycle, called by the world. Scripted components see Awake/OnEnable/...
    virtual void EngineAwake() {}
    virtual void EngineEnable() {}
    virtual void EngineDisable() {}
    virtual void EngineDestroy() {}

private:
    friend class Behaviour;
    friend class EventDispatch;
    friend class GameObject;
    friend class ObjectWorld;
    GameObject* gameObject_ = nullptr;
    uint64_t creationIndex_ = 0;
    int executionOrder_ = 0;
    bool enabled_ = true;
    bool awakened_ = false;
    bool enableInEffect_ = false;  // EngineEnable ran and EngineDisable has not yet
    bool destroying_ = false;
    bool started_ = false;  // Start ran (behaviours only)
    // Started with its enable in effect: the one flag an update pass tests, kept by the world
    // as either changes.
    bool updating_ = false;
    // Its class's kinds and collider hooks (ComponentKind.h), set as it is made.
    uint32_t kinds_ = 0;
};

}  // namespace engine
