#pragma once
// A prefab (the game's "template") is a named builder that creates a hierarchy of objects with
// its authored values. Instantiating runs the builder inside a build, so Awake and OnEnable of
// an active prefab run at once, inside the call, after every value has been set.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"

namespace engine {

class Transform;

namespace detail {
int32_t NextPrefabId();
}  // namespace detail

struct Prefab {
    std::string name;
    /// Creates the root (with no parent) and everything under it; returns the root.
    std::function<GameObject*()> build;
    /// The template's identity: shared by every copy of this prefab, unique among the prefabs
    /// made in this process (never reset, so a prefab kept across Apps keeps its own).
    int32_t id = detail::NextPrefabId();

    explicit operator bool() const { return static_cast<bool>(build); }
};

/// A new instance under parent; the builder's values are local to the parent unless
/// worldPositionStays. Returns nullptr for an empty prefab.
GameObject* Instantiate(const Prefab& prefab, Transform* parent = nullptr, bool worldPositionStays = false);
/// A new instance placed at a world position and rotation.
GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent = nullptr);

/// The same, returning the root's component of type T (nullptr when it has none).
template <typename T>
T* Instantiate(const Prefab& prefab, Transform* parent = nullptr, bool worldPositionStays = false) {
    GameObject* root = Instantiate(prefab, parent, worldPositionStays);
    return root ? root->GetComponent<T>() : nullptr;
}

}  // namespace engine
