/*
 * Runs a small two-state animator and checks what hooks attached to one state do when that state
 * is entered or left. The hooks work through a companion component on the animator's object, which
 * holds the sounds and effects they pick by index and the events they raise. A typical test adds
 * the companion, attaches hooks through Run(), fires triggers with Open() and Close(), then looks
 * at the recorded sounds, haptics or events. Run() has to come before the triggers, since it
 * builds the controller.
 */
#include "toolkit/anim/AnimatorStateHooks.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectWorld.h"
#include "engine/testing/World.h"
#include "platform/core/Services.h"
#include "platform/testing/FakeHaptics.h"

namespace game {
namespace {

using engine::AnimatorControllerDef;
using engine::AnimatorControllerLayer;
using engine::AnimatorState;
using engine::GameObject;
using HapticType = platform::HapticType;

/// Two states: "Idle" (the default) and "Open", reached by the trigger "Open" and left by "Close".
std::unique_ptr<engine::AnimatorController> DoorController(
    const std::function<void(AnimatorState&)>& onOpen) {
    AnimatorControllerDef def;
    def.parameters = {{"Open", engine::AnimatorControllerParameterType::Trigger},
                      {"Close", engine::AnimatorControllerParameterType::Trigger}};
    AnimatorControllerLayer layer;
    layer.states = {
        {.name = "Idle",
         .transitions = {{.destinationState = "Open",
                          .conditions = {{engine::AnimatorConditionMode::If, "Open"}}}}},
        {.name = "Open",
         .transitions = {{.destinationState = "Idle",
                          .conditions = {{engine::AnimatorConditionMode::If, "Close"}}}}},
    };
    // states[1] is Open. The hooks are attached before layer is moved into def, after which its
    // contents can no longer be relied on.
    onOpen(layer.states[1]);
    def.layers = {std::move(layer)};
    return engine::AnimatorController::Create("door", std::move(def));
}

engine::ParticleSystem* MakeDust() {
    engine::BuildScope build;  // so that it does not play on awake
    auto* dust = GameObject::Create("dust")->AddComponent<engine::ParticleSystem>();
    dust->main().playOnAwake = false;
    // Looping keeps the effect from ending by itself between being started and being checked.
    dust->main().loop = true;
    return dust;
}

// Members are built in the order written and destroyed in reverse: the world exists before the
// objects created in it, and door before the components that the initialisers add to it.
struct HookFixture : ::testing::Test {
    engine::testing::World world;
    platform::testing::FakeHaptics& haptics =
        platform::Services::Install<platform::testing::FakeHaptics>();
    std::unique_ptr<engine::AudioClip> knock = engine::AudioClip::Create("knock", 0.2f);
    std::unique_ptr<engine::AudioClip> creak = engine::AudioClip::Create("creak", 0.2f);
    GameObject* door = GameObject::Create("door");
    engine::Animator* animator = door->AddComponent<engine::Animator>();
    engine::AudioSource* speaker = door->AddComponent<engine::AudioSource>();
    engine::ParticleSystem* dust = MakeDust();
    // Stays null until AddReferences(), so a test can run the hooks without their companion.
    AnimatorStateBehaviourReferences* references = nullptr;
    std::unique_ptr<engine::AnimatorController> controller;

    void AddReferences() {
        references = door->AddComponent<AnimatorStateBehaviourReferences>();
        references->audioSource = speaker;
        // The order gives the indices that the hooks use: 0 is knock and 1 is creak.
        references->sfxs = {knock.get(), creak.get()};
        references->vfxs = {dust};
    }
    void Run(const std::function<void(AnimatorState&)>& onOpen) {
        // The animator is given a raw pointer, so the fixture keeps the controller. The step lets
        // the animator settle in Idle, and clearing the list makes Played() report sounds from the
        // test's own triggers alone.
        controller = DoorController(onOpen);
        animator->SetRuntimeAnimatorController(controller.get());
        world.Step();
        engine::AudioSystem::Current().ClearPlayed();
    }
    void Open() {
        // Setting the trigger only records it; the step carries the transition out and runs the
        // hooks.
        animator->SetTrigger("Open");
        world.Step();
    }
    void Close() {
        animator->SetTrigger("Close");
        world.Step();
    }
    std::vector<std::string> Played() const {
        std::vector<std::string> clips;
        for (const auto& sound : engine::AudioSystem::Current().played())
            clips.push_back(sound.clip);
        return clips;
    }
};

TEST_F(HookFixture, EnteringAStatePlaysItsSoundHapticAndEffect) {
    AddReferences();
    Run([](AnimatorState& open) {
        open.AddBehaviour<AnimatorBehaviourPlayFxOnEnterState>(
            [](AnimatorBehaviourPlayFxOnEnterState& hook) {
                hook.sfxIndex = 1;
                hook.sfxVolume = 0.5f;
                hook.hapticEnter = HapticType::MediumImpact;
                hook.vfxIndex = 0;
            });
    });
    EXPECT_FALSE(dust->isPlaying());
    Open();
    EXPECT_EQ(Played(), std::vector<std::string>{"creak"});
    EXPECT_FLOAT_EQ(engine::AudioSystem::Current().played().front().volume, 0.5f);
    // The pitch may vary, so the test holds it to a range around 1 rather than to one value.
    EXPECT_GE(speaker->pitch, 0.8f);
    EXPECT_LE(speaker->pitch, 1.2f);
    ASSERT_EQ(haptics.calls.size(), 1u);
    EXPECT_EQ(haptics.calls[0].type, HapticType::MediumImpact);
    EXPECT_TRUE(dust->isPlaying());
    Close();
    // The one sound is still the one from Open(), as the list is not cleared between steps.
    EXPECT_EQ(Played().size(), 1u) << "nothing on leaving";
}

TEST_F(HookFixture, AnExitHookPlaysOnlyWhenItsStateIsLeftAndTheAuthoredClipComesFirst) {
    AddReferences();
    engine::AudioClip* authored = knock.get();
    Run([authored](AnimatorState& open) {
        open.AddBehaviour<AnimatorBehaviourPlayFxOnEnterState>(
            [authored](AnimatorBehaviourPlayFxOnEnterState& hook) {
                hook.triggerPosition = AnimatorBehaviourPlayFxOnEnterState::TriggerPosition::OnExit;
                // A clip and an index are both given, and they name different sounds: hearing
                // knock shows that the clip wins over index 1, creak.
                hook.sfxEnter = authored;
                hook.sfxIndex = 1;
            });
    });
    Open();
    EXPECT_TRUE(Played().empty());
    EXPECT_TRUE(haptics.calls.empty());
    Close();
    EXPECT_EQ(Played(), std::vector<std::string>{"knock"});
    ASSERT_EQ(haptics.calls.size(), 1u);
    EXPECT_EQ(haptics.calls[0].type, HapticType::None) << "asked every time; None plays nothing";
}

TEST_F(HookFixture, IndicesOutsideTheListsSkipTheirFeedbackButNotTheHaptic) {
    AddReferences();
    // With the list emptied, even index 0 lies outside it.
    references->vfxs.clear();
    Run([](AnimatorState& open) {
        open.AddBehaviour<AnimatorBehaviourPlayFxOnEnterState>(
            [](AnimatorBehaviourPlayFxOnEnterState& hook) {
                hook.sfxIndex = 2;  // the length of sfxs
                hook.vfxIndex = 0;
                hook.hapticEnter = HapticType::Success;
            });
        // A second hook on the same state covers the other end of the range. Both haptics must
        // come through, in the order in which the hooks were added.
        open.AddBehaviour<AnimatorBehaviourPlayFxOnEnterState>(
            [](AnimatorBehaviourPlayFxOnEnterState& hook) {
                hook.sfxIndex = -1;
                hook.hapticEnter = HapticType::LightImpact;
            });
    });
    Open();
    EXPECT_TRUE(Played().empty());
    EXPECT_FALSE(dust->isPlaying());
    ASSERT_EQ(haptics.calls.size(), 2u);
    EXPECT_EQ(haptics.calls[0].type, HapticType::Success);
}

TEST_F(HookFixture, WithoutACompanionTheHooksDoNothingUntilOneIsAdded) {
    Run([](AnimatorState& open) {
        open.AddBehaviour<AnimatorBehaviourPlayFxOnEnterState>(
            [](AnimatorBehaviourPlayFxOnEnterState& hook) {
                hook.sfxIndex = 0;
                hook.hapticEnter = HapticType::Warning;
            });
    });
    Open();
    Close();
    // Without the companion even the haptic is skipped, though it needs neither list.
    EXPECT_TRUE(haptics.calls.empty());
    AddReferences();
    // The same hook works now, so a lookup that found no companion must not be remembered as
    // final.
    Open();
    EXPECT_EQ(Played(), std::vector<std::string>{"knock"});
    EXPECT_EQ(haptics.calls.size(), 1u);
}

TEST_F(HookFixture, SendEventHooksRaiseTheCompanionsEventsAsTheirFlagsSay) {
    AddReferences();
    std::vector<std::string> heard;
    engine::StateMachineBehaviour* raisedBy = nullptr;
    references->onEnterState.AddListener(
        engine::Action<engine::StateMachineBehaviour*, const engine::AnimatorStateInfo&>(
            [&](engine::StateMachineBehaviour* hook, const engine::AnimatorStateInfo& info) {
                raisedBy = hook;
                heard.push_back(info.IsName("Open") ? "enter Open" : "enter ?");
            }));
    references->onExitState.AddListener(
        engine::Action<engine::StateMachineBehaviour*, const engine::AnimatorStateInfo&>(
            [&](engine::StateMachineBehaviour*, const engine::AnimatorStateInfo&) {
                heard.push_back("exit");
            }));
    Run([](AnimatorState& open) {
        open.AddBehaviour<AnimatorBehaviourSendEventOnEnterExit>(
            [](AnimatorBehaviourSendEventOnEnterExit& hook) { hook.sendEventOnEnter = true; });
        // If the flags were ignored, this hook would add a second "enter Open" and an "exit" to
        // heard.
        open.AddBehaviour<AnimatorBehaviourSendEventOnEnterExit>();  // both flags off
    });
    Open();
    Close();
    EXPECT_EQ(heard, std::vector<std::string>{"enter Open"});
    EXPECT_NE(raisedBy, nullptr);
}

TEST_F(HookFixture, TheCompanionRaisesOnlyWithSubscribers) {
    AddReferences();
    engine::AnimatorStateInfo info;
    // Raised before anything listens: the call must simply pass.
    references->TriggerEventEnterState(nullptr, info);
    int calls = 0;
    // A persistent listener must count as a subscriber too, like those added with AddListener in
    // the test above.
    references->onExitState.AddPersistentListener(
        engine::Action<engine::StateMachineBehaviour*, const engine::AnimatorStateInfo&>(
            [&](engine::StateMachineBehaviour*, const engine::AnimatorStateInfo&) { ++calls; }));
    references->TriggerEventExitState(nullptr, info);
    // The listener sits on the exit event, so this call must not reach it and calls stays at 1.
    references->TriggerEventEnterState(nullptr, info);
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace game
