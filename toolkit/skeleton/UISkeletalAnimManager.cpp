/*
 * Plays, queues and clears animation groups on an interface skeleton through the shared track
 * code. SetupAnimDict has to run before a group can play, from Awake or from the owner; until then
 * the maps are empty and no animation finds a track.
 */
#include "toolkit/skeleton/UISkeletalAnimManager.h"

#include "engine/object/GameObject.h"

namespace game {
namespace {
// A skeleton without data has no state to play on.
engine::skeleton::AnimationState* StateOf(const engine::Ref<engine::SkeletonGraphic>& skeleton) {
    return skeleton ? skeleton->AnimationState() : nullptr;
}
}  // namespace

void UISkeletalAnimManager::Awake() {
    if (isAutoSetup) SetupAnimDict();
}

void UISkeletalAnimManager::SetupAnimDict() {
    skeletonGraphic = gameObject()->GetComponent<engine::SkeletonGraphic>();
    // This also forgets which tracks were started, so a later REPLACE does not mix out what was
    // playing before the call.
    BuildMaps();
}

void UISkeletalAnimManager::PlayAnimGroup(const AnimAssetGroupConfig& animGroupConfig, PlayAnimGroupMode playMode) {
    engine::skeleton::AnimationState* state = StateOf(skeletonGraphic);
    if (animGroupConfig.animations.empty() || !state) return;
    // No freezing here: UIAnimAssetConfig has no such setting, so a non-looping animation is
    // followed by an empty one.
    PlayGroup(*state, animGroupConfig.animations, playMode, false);
    skeletonGraphic->timeScale = animGroupConfig.timeScale;
}

void UISkeletalAnimManager::PlayAnimGroup(const AnimGroupConfig& animGroupConfig, PlayAnimGroupMode playMode) {
    engine::skeleton::AnimationState* state = StateOf(skeletonGraphic);
    if (animGroupConfig.animations.empty() || !state) return;
    PlayGroup(*state, animGroupConfig.animations, playMode, false);
    skeletonGraphic->timeScale = animGroupConfig.timeScale;
}

void UISkeletalAnimManager::AppendAnim(const AnimAssetGroupConfig& animGroupConfig) {
    // An empty group needs no check, as the loop in AppendGroup then does nothing.
    if (engine::skeleton::AnimationState* state = StateOf(skeletonGraphic))
        AppendGroup(*state, animGroupConfig.animations);
}

void UISkeletalAnimManager::ClearAll() {
    engine::skeleton::AnimationState* state = StateOf(skeletonGraphic);
    if (!state) return;
    skeletonGraphic->timeScale = 1;
    state->ClearTracks();
}

}  // namespace game
