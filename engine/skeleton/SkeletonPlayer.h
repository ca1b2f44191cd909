#pragma once
// The skeleton and animation state behind a skeleton component, built from its data asset.

#include <memory>
#include <string>

#include "engine/object/Ref.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/Skeleton.h"

namespace engine {

class SkeletonDataAsset;

class SkeletonPlayer {
public:
    /// Replaces what was built (its entries' awaiters resume); a null asset builds nothing.
    /// An empty skin name keeps the default skin; an empty animation name plays nothing.
    /// Throws std::invalid_argument for a skin or animation the data does not have.
    void Build(const SkeletonDataAsset* asset, const std::string& skinName,
               const std::string& animationName, bool loop);
    void Clear();

    [[nodiscard]] bool IsBuilt() const { return state_ != nullptr; }
    [[nodiscard]] skeleton::Skeleton* skeleton() const { return skeleton_.get(); }
    [[nodiscard]] skeleton::AnimationState* state() const { return state_.get(); }

    /// One frame: the state advances by deltaTime, poses the skeleton, onLocal runs, world
    /// transforms follow, then onComplete. Stops when a listener destroys owner or rebuilds.
    template <typename OnLocal, typename OnComplete>
    void Advance(float deltaTime, Object* owner, OnLocal&& onLocal, OnComplete&& onComplete) {
        const std::shared_ptr<skeleton::AnimationState> state = state_;
        if (!state) return;
        const Ref<Object> alive(owner);
        state->Update(deltaTime);
        if (!alive || state_ != state) return;
        state->Apply(*skeleton_);
        onLocal();
        if (!alive || state_ != state) return;
        skeleton_->UpdateWorldTransform();
        onComplete();
    }

private:
    std::unique_ptr<skeleton::Skeleton> skeleton_;
    std::shared_ptr<skeleton::AnimationState> state_;  // shared so a listener may destroy the owner
};

}  // namespace engine
