/*
 * Checks that there is an animation state to play on, then leaves the choice of tracks to the
 * shared PlayGroup and AppendGroup. Awake has to run first: it finds the skeleton and builds the
 * maps that give each animation its track. The two play forms write different time scales, one on
 * the component and one on the state, so neither resets the other.
 */
#include "toolkit/skeleton/SkeletalAnimManager.h"

#include "engine/object/GameObject.h"

namespace game {
namespace {
// A skeleton without data has no state to play on.
engine::skeleton::AnimationState* StateOf(const engine::Ref<engine::SkeletonAnimation>& skeleton) {
    return skeleton ? skeleton->AnimationState() : nullptr;
}
}  // namespace

void SkeletalAnimManager::Awake() {
    skeletonAnimation = gameObject()->GetComponent<engine::SkeletonAnimation>();
    SetupAnimDict();
}

void SkeletalAnimManager::PlayAnimGroup(const AnimAssetGroupConfig& animGroupConfig, PlayAnimGroupMode playMode,
                                        float speed) {
    engine::skeleton::AnimationState* state = StateOf(skeletonAnimation);
    if (animGroupConfig.animations.empty() || !state) return;
    PlayGroup(*state, animGroupConfig.animations, playMode, true);
    // Set even when the whole group already plays: timeScale 1.5 at speed 2 gives 3.
    skeletonAnimation->timeScale = animGroupConfig.timeScale * speed;
}

void SkeletalAnimManager::PlayAnimGroup(const AnimGroupConfig& animGroupConfig, PlayAnimGroupMode playMode) {
    engine::skeleton::AnimationState* state = StateOf(skeletonAnimation);
    if (animGroupConfig.animations.empty() || !state) return;
    PlayGroup(*state, animGroupConfig.animations, playMode, false);
    state->timeScale = animGroupConfig.timeScale;
}

void SkeletalAnimManager::AppendAnim(const AnimAssetGroupConfig& animGroupConfig) {
    if (engine::skeleton::AnimationState* state = StateOf(skeletonAnimation))
        AppendGroup(*state, animGroupConfig.animations);
}

void SkeletalAnimManager::ClearAll() {
    engine::skeleton::AnimationState* state = StateOf(skeletonAnimation);
    if (!state) return;
    // The component's scale, set by the by-reference form, is left as it is.
    state->timeScale = 1;
    state->ClearTracks();
}

}  // namespace game
