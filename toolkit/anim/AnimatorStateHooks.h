#pragma once
// Hooks on animator states, attached at authoring time: play a sound, a haptic pulse and an
// effect, or raise an event, when a state is entered or left. What they play and whom they tell
// is held by one companion, AnimatorStateBehaviourReferences, on the animator's object; a hook
// finds it there (and keeps it) each time it is told, and does nothing while there is none.

#include <cstdint>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/animation/StateMachineBehaviour.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Delegate.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "platform/haptics/Haptics.h"

namespace game {

/// (the hook that raised it, the state's record).
using StateEventDelegate =
    engine::AuthoredEvent<engine::StateMachineBehaviour*, const engine::AnimatorStateInfo&>;

class AnimatorStateBehaviourReferences : public engine::Behaviour {
public:
    /// Where the hooks' sounds play.
    engine::Ref<engine::AudioSource> audioSource;
    /// Addressed by index.
    std::vector<engine::Ref<engine::AudioClip>> sfxs;
    std::vector<engine::Ref<engine::ParticleSystem>> vfxs;
    StateEventDelegate onEnterState;
    StateEventDelegate onExitState;

    /// Raise the event when it has subscribers.
    void TriggerEventEnterState(engine::StateMachineBehaviour* stateMachineBehaviour,
                                const engine::AnimatorStateInfo& stateInfo);
    void TriggerEventExitState(engine::StateMachineBehaviour* stateMachineBehaviour,
                               const engine::AnimatorStateInfo& stateInfo);
};

/// Plays feedback on entering (or leaving) its state.
class AnimatorBehaviourPlayFxOnEnterState : public engine::StateMachineBehaviour {
public:
    enum class TriggerPosition { OnEnter = 0, OnExit = 1 };

    engine::Ref<AnimatorStateBehaviourReferences> _references;
    TriggerPosition triggerPosition = TriggerPosition::OnEnter;
    /// Played before the companion's list is looked at.
    engine::Ref<engine::AudioClip> sfxEnter;
    float sfxVolume = 1;
    /// Index into the companion's sfxs; none outside it.
    int32_t sfxIndex = -1;
    platform::HapticType hapticEnter = platform::HapticType::None;
    /// Index into the companion's vfxs; none outside it.
    int32_t vfxIndex = -1;

    /// The sound (pitch drawn in 0.8 to 1.2, left set on the source), the haptic pulse (asked
    /// every time, None giving none) and the effect.
    void TriggerFx(engine::Animator* animator);

    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateExit(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
};

/// Raises the companion's enter and exit events for its state.
class AnimatorBehaviourSendEventOnEnterExit : public engine::StateMachineBehaviour {
public:
    engine::Ref<AnimatorStateBehaviourReferences> _references;
    bool sendEventOnEnter = false;
    bool sendEventOnExit = false;

    void OnStateEnter(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateExit(engine::Animator* animator, const engine::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
};

}  // namespace game
