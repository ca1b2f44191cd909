#pragma once
// Learns when the world pose of a transform may have changed: a local value of it or of a
// parent was set, or it or a parent was given another parent. Every observer of the transform
// and of its descendants is told inside the call that made the change, so a system that mirrors
// transforms (physics) visits only what moved instead of comparing every transform it mirrors.
// A change under which nothing is observed costs one test.

namespace engine {

class Transform;

class TransformObserver {
public:
    TransformObserver() = default;
    TransformObserver(const TransformObserver&) = delete;
    TransformObserver& operator=(const TransformObserver&) = delete;

    /// Observes `transform` (nothing for nullptr) in place of what it observed before.
    void Observe(Transform* transform);
    void StopObserving() { Observe(nullptr); }
    /// What it observes; nullptr once the transform is destroyed.
    [[nodiscard]] Transform* observed() const { return observed_; }

protected:
    ~TransformObserver() { StopObserving(); }
    /// Called inside the change; it must not change any transform.
    virtual void OnTransformChanged() = 0;

private:
    friend class Transform;
    Transform* observed_ = nullptr;
    TransformObserver* previous_ = nullptr;  // the transform's observers form a list
    TransformObserver* next_ = nullptr;
};

}  // namespace engine
