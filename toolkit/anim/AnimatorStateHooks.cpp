/*
 * Carries out the animator hooks: a state's enter or exit callback finds the companion on the
 * animator's object, then either plays feedback with the companion's audio source and lists or
 * raises one of its events. Both kinds of hook share one lookup, which stores the companion in the
 * hook's own reference. The settings on each hook decide which of the two callbacks acts, so one
 * that is told of both may answer only one.
 */
#include "toolkit/anim/AnimatorStateHooks.h"

#include "engine/object/GameObject.h"
#include "platform/core/Services.h"
#include "toolkit/extension/AudioSourceExtension.h"
#include "toolkit/extension/EventExtension.h"
#include "toolkit/extension/ParticleSystemExtension.h"

namespace game {
namespace {

/// The companion, looked up on the animator's object unless the one kept still exists.
AnimatorStateBehaviourReferences* Companion(engine::Ref<AnimatorStateBehaviourReferences>& kept,
                                            engine::Animator* animator) {
    // The reference tests false before the first lookup and again once the companion is destroyed,
    // and then the object is searched anew. While there is no companion, the search repeats at
    // each call. A null animator is harmless: only a companion already kept can be returned.
    if (!kept && animator) kept = animator->GetComponent<AnimatorStateBehaviourReferences>();
    return kept.get();
}

template <typename T>
bool InRange(int32_t index, const std::vector<T>& list) {
    // With three entries, 0 to 2 pass. The default index of -1 fails the first test, which is how
    // a hook says it wants nothing from the list.
    return index >= 0 && static_cast<size_t>(index) < list.size();
}

}  // namespace

void AnimatorStateBehaviourReferences::TriggerEventEnterState(
    engine::StateMachineBehaviour* stateMachineBehaviour,
    const engine::AnimatorStateInfo& stateInfo) {
    EventExtension::detail::RaiseIfHeard(onEnterState, stateMachineBehaviour, stateInfo);
}

void AnimatorStateBehaviourReferences::TriggerEventExitState(
    engine::StateMachineBehaviour* stateMachineBehaviour,
    const engine::AnimatorStateInfo& stateInfo) {
    EventExtension::detail::RaiseIfHeard(onExitState, stateMachineBehaviour, stateInfo);
}

void AnimatorBehaviourPlayFxOnEnterState::TriggerFx(engine::Animator* animator) {
    AnimatorStateBehaviourReferences* references = Companion(_references, animator);
    // Without a companion the haptic pulse is left out too, although it uses nothing the companion
    // holds.
    if (!references) return;
    constexpr float kPitchVariant = 0.2f;
    // The hook's own clip wins: with sfxEnter set, sfxIndex is ignored, so at most one sound is
    // asked for. With neither usable, the pulse and the effect below still follow.
    if (sfxEnter)
        AudioSourceExtension::PlaySfx(references->audioSource, sfxEnter.get(), sfxVolume,
                                      kPitchVariant);
    else if (InRange(sfxIndex, references->sfxs))
        AudioSourceExtension::PlaySfx(references->audioSource,
                                      references->sfxs[static_cast<size_t>(sfxIndex)].get(),
                                      sfxVolume, kPitchVariant);
    platform::Services::haptics().Play(hapticEnter);
    if (InRange(vfxIndex, references->vfxs))
        ParticleSystemExtension::PlayIfExisted(references->vfxs[static_cast<size_t>(vfxIndex)]);
}

void AnimatorBehaviourPlayFxOnEnterState::OnStateEnter(engine::Animator* animator,
                                                       const engine::AnimatorStateInfo&, int) {
    // Enter and exit both lead to TriggerFx, and triggerPosition lets just one of them through, so
    // the feedback comes once per visit to the state.
    if (triggerPosition == TriggerPosition::OnEnter) TriggerFx(animator);
}

void AnimatorBehaviourPlayFxOnEnterState::OnStateExit(engine::Animator* animator,
                                                      const engine::AnimatorStateInfo&, int) {
    if (triggerPosition == TriggerPosition::OnExit) TriggerFx(animator);
}

void AnimatorBehaviourSendEventOnEnterExit::OnStateEnter(engine::Animator* animator,
                                                         const engine::AnimatorStateInfo& stateInfo,
                                                         int) {
    AnimatorStateBehaviourReferences* references = Companion(_references, animator);
    // The hook passes itself along, so a subscriber hearing several hooks through one companion
    // can tell which one raised the event.
    if (references && sendEventOnEnter) references->TriggerEventEnterState(this, stateInfo);
}

void AnimatorBehaviourSendEventOnEnterExit::OnStateExit(engine::Animator* animator,
                                                        const engine::AnimatorStateInfo& stateInfo,
                                                        int) {
    AnimatorStateBehaviourReferences* references = Companion(_references, animator);
    // Tested apart from sendEventOnEnter, so a hook may report entering, leaving, both or neither;
    // by default it reports neither.
    if (references && sendEventOnExit) references->TriggerEventExitState(this, stateInfo);
}

}  // namespace game
