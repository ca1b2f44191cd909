#pragma once
// Tells cheaply whether a transform's world pose may have changed since it was last captured.
// It observes the transform, so while nothing in its chain is set it answers without looking;
// once something was, it compares the local values of the transform and of each parent up to
// the root with the captured ones, so a value set to what it already was does not count. No
// matrix is built. Physics asks it for every collider and body it syncs.

#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/TransformObserver.h"

namespace engine {

class Component;
class Transform;

class TransformWatch final : private TransformObserver {
public:
    TransformWatch() = default;
    ~TransformWatch() = default;

    /// At the first change after each capture, `owner` is appended to `queue` (none when null),
    /// so that the system syncing it need not ask every watch. `queue` must outlive the watch's
    /// observing (Forget stops it).
    void SetQueue(std::vector<Component*>* queue, Component* owner) {
        queue_ = queue;
        owner_ = owner;
    }
    /// True when the chain was never captured, was reparented or holds any other local value.
    /// A chain found unchanged after a change counts as captured again.
    [[nodiscard]] bool Changed(const Transform* transform);
    void Capture(const Transform* transform);
    /// Stops observing and forgets the captured chain.
    void Forget();

private:
    void OnTransformChanged() override;
    [[nodiscard]] bool ChainDiffers(const Transform* transform) const;

    struct Link {
        const Transform* transform;
        Vector3 position;
        Quaternion rotation;
        Vector3 scale;
    };
    std::vector<Link> links_;  // from the transform itself up to its root
    std::vector<Component*>* queue_ = nullptr;
    Component* owner_ = nullptr;
    bool touched_ = true;  // something in the chain was set since the last capture
};

}  // namespace engine
