#pragma once
// How a skeletal item box of any framework follows its skeleton: the set-up animation looped on
// track 1 from the start, and every animation event handed to one of the box's methods.

#include <string>

#include "engine/core/Delegate.h"
#include "engine/object/Ref.h"
#include "engine/skeleton/AnimationState.h"
#include "engine/skeleton/SkeletonAnimation.h"

namespace game {

template <typename Box>
using BoxAnimationHandler = void (Box::*)(engine::skeleton::TrackEntry*, const engine::skeleton::TimedEvent&);

/// Loops `setUp` on track 1 (when named) and adds `box`'s `handler` to the skeleton's events;
/// nothing without a skeleton. `box` stops listening before it goes (StopFollowingBoxAnimation).
template <typename Box>
void FollowBoxAnimation(const engine::Ref<engine::SkeletonAnimation>& skeleton, const std::string& setUp, Box* box,
                        BoxAnimationHandler<Box> handler) {
    engine::skeleton::AnimationState* state = skeleton ? skeleton->AnimationState() : nullptr;
    if (!state) return;
    if (!setUp.empty()) state->SetAnimation(1, setUp, true);
    state->Event.Add(engine::Action<engine::skeleton::TrackEntry*, const engine::skeleton::TimedEvent&>::Bind(box, handler));
}

/// Removes what FollowBoxAnimation added; nothing without a skeleton.
template <typename Box>
void StopFollowingBoxAnimation(const engine::Ref<engine::SkeletonAnimation>& skeleton, Box* box,
                               BoxAnimationHandler<Box> handler) {
    engine::skeleton::AnimationState* state = skeleton ? skeleton->AnimationState() : nullptr;
    if (state)
        state->Event.Remove(engine::Action<engine::skeleton::TrackEntry*, const engine::skeleton::TimedEvent&>::Bind(box, handler));
}

}  // namespace game
