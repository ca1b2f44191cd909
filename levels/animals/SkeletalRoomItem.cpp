/*
 * Gives the animals access to track 0 that tolerates a missing skeleton or state: setting then
 * does nothing and the duration is 0.
 */
#include "levels/animals/SkeletalRoomItem.h"

#include "engine/skeleton/AnimationState.h"

namespace game {

engine::skeleton::TrackEntry* SetTrack0(engine::SkeletonAnimation* skeleton,
                                        const std::string& anim, bool loop) {
    if (!skeleton) return nullptr;
    engine::skeleton::AnimationState* state = skeleton->AnimationState();
    return state ? state->SetAnimation(0, anim, loop) : nullptr;
}

float Track0Duration(engine::SkeletonAnimation* skeleton) {
    if (!skeleton) return 0;
    const engine::skeleton::AnimationState* state = skeleton->AnimationState();
    const engine::skeleton::TrackEntry* current = state ? state->GetCurrent(0) : nullptr;
    return current ? current->animation().duration : 0;
}

void PlayAnimOnce(engine::SkeletonAnimation* skeleton, std::string& curAnim,
                  const std::string& anim, bool loop) {
    if (anim == curAnim) return;
    // Refers to the caller's own field, so the request is remembered between calls; animations set
    // directly through SetTrack0 do not update it.
    curAnim = anim;
    SetTrack0(skeleton, anim, loop);
}

}  // namespace game
