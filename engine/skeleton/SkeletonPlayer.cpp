/*
 * Creates and drops the skeleton and animation state as a pair, with the first pose already
 * applied when Build returns.
 */
#include "engine/skeleton/SkeletonPlayer.h"

#include "engine/skeleton/SkeletonDataAsset.h"

namespace engine {

void SkeletonPlayer::Build(const SkeletonDataAsset* asset, const std::string& skinName,
                           const std::string& animationName, bool loop) {
    Clear();
    if (!asset) return;
    const std::shared_ptr<const skeleton::SkeletonData>& data = asset->GetSkeletonData();
    auto built = std::make_unique<skeleton::Skeleton>(data);
    if (!skinName.empty()) built->SetSkin(skinName);
    auto state = std::make_shared<skeleton::AnimationState>(data);
    if (!animationName.empty()) state->SetAnimation(0, animationName, loop);
    state->Apply(*built);
    built->UpdateWorldTransform();
    // Stored last, so if SetSkin or SetAnimation throws, the player stays empty after the Clear
    // above and IsBuilt() is false.
    skeleton_ = std::move(built);
    state_ = std::move(state);
}

void SkeletonPlayer::Clear() {
    state_.reset();
    skeleton_.reset();
}

}  // namespace engine
