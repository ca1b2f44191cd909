/*
 * Runs a prefab's builder inside a build scope and attaches or places the root it returns before
 * that scope ends.
 */
#include "engine/assets/Prefab.h"

#include <atomic>

#include "engine/object/ObjectWorld.h"
#include "engine/object/Transform.h"

namespace engine {

int32_t detail::NextPrefabId() {
    // Ids only need to be distinct, so relaxed ordering is enough.
    static std::atomic<int32_t> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

GameObject* Instantiate(const Prefab& prefab, Transform* parent, bool worldPositionStays) {
    if (!prefab) return nullptr;
    BuildScope build;
    GameObject* root = prefab.build();
    if (root && parent) root->transform()->SetParent(parent, worldPositionStays);
    return root;
}

GameObject* Instantiate(const Prefab& prefab, const Vector3& position, const Quaternion& rotation,
                        Transform* parent) {
    if (!prefab) return nullptr;
    BuildScope build;
    GameObject* root = prefab.build();
    if (!root) return nullptr;
    if (parent) root->transform()->SetParent(parent, false);
    // Comes after parenting so that the pose is applied under the final parent.
    root->transform()->SetPositionAndRotation(position, rotation);
    return root;
}

}  // namespace engine
