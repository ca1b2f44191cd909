#pragma once
// Tells cheaply whether a transform's world pose may have changed since it was last captured: it
// compares the local values of the transform and of each parent up to the root, so no matrix is
// built. Physics calls it for every collider before each step and each query.

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

class Transform;

class TransformWatch {
public:
    /// True when the chain was never captured, was reparented or holds any other local value.
    [[nodiscard]] bool Changed(const Transform* transform) const;
    void Capture(const Transform* transform);
    void Forget() { links_.clear(); }

private:
    struct Link {
        const Transform* transform;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    std::vector<Link> links_;  // from the transform itself up to its root
};

}  // namespace engine
