#pragma once
// A script attached to an animator state. Every Animator makes its own instances from the state's
// makers, so a behaviour may keep per-animator state (a cached component, for one).

#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

class Animator;

class StateMachineBehaviour {
public:
    virtual ~StateMachineBehaviour() = default;

    /// The state became current (its first frame). The animator may be changed from here.
    virtual void OnStateEnter(Animator* /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                              int /*layerIndex*/) {}
    /// Every evaluation between the enter and the exit frame.
    virtual void OnStateUpdate(Animator* /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                               int /*layerIndex*/) {}
    /// The state is being left (a transition or Play moved the layer elsewhere).
    virtual void OnStateExit(Animator* /*animator*/, const AnimatorStateInfo& /*stateInfo*/,
                             int /*layerIndex*/) {}
};

}  // namespace engine
