/*
 * Exercises small helpers around engine objects: particle effects, sound sources, events,
 * fire-and-forget tasks and scene lookup. The tests that need engine objects or frames create a
 * World first and then look at the state or log the helper leaves behind. Much of the checking
 * concerns absent things, such as destroyed effects, null sources and empty groups, which the
 * helpers must pass over without raising anything. The three coroutines feed the async test with
 * one failure, one success and one cancellation.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/math/Random.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/testing/World.h"
#include "toolkit/extension/AsyncExtension.h"
#include "toolkit/extension/AudioSourceExtension.h"
#include "toolkit/extension/EventExtension.h"
#include "toolkit/extension/ParticleSystemExtension.h"
#include "toolkit/extension/SceneExtension.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Ref;
using engine::Vector3;
using engine::testing::World;

engine::ParticleSystem* MakeEffect(const std::string& name) {
    auto* effect = GameObject::Create(name)->AddComponent<engine::ParticleSystem>();
    // Looping keeps the effect from running out by itself, so a change of state comes from the
    // calls under test.
    effect->main().loop = true;
    return effect;
}

TEST(ParticleSystemExtension, EffectsPlayAndStopOnlyWhileTheyExist) {
    World world;
    Ref<engine::ParticleSystem> effect = MakeEffect("spark");
    ParticleSystemExtension::PlayIfExisted(effect);
    EXPECT_TRUE(effect->isPlaying());
    ParticleSystemExtension::StopIfExisted(effect);
    // The check is on emission and not on isPlaying, so it says nothing about particles that are
    // already out.
    EXPECT_FALSE(effect->isEmitting());

    // The 2D direction becomes the effect's up axis while forward stays on z, so the effect turns
    // within the XY plane. The single scale number is applied to all three axes.
    ParticleSystemExtension::PlayIfExisted(effect, Vector3{1, 2, 3}, engine::Vector2{-1, 0}, 2.0f);
    EXPECT_EQ(effect->transform()->position(), Vector3(1, 2, 3));
    EXPECT_EQ(effect->transform()->up(), Vector3(-1, 0, 0)) << "up along the look direction";
    EXPECT_EQ(effect->transform()->forward(), Vector3(0, 0, 1));
    EXPECT_EQ(effect->transform()->localScale(), Vector3(2, 2, 2));

    // A turn of 90 degrees about z carries up from (0, 1, 0) to (-1, 0, 0), the same pose that the
    // direction form gave above.
    ParticleSystemExtension::PlayIfExisted(effect, Vector3{4, 0, 0},
                                           engine::Quaternion::Euler(0, 0, 90), 0.5f);
    EXPECT_EQ(effect->transform()->up(), Vector3(-1, 0, 0));
    EXPECT_EQ(effect->transform()->localScale(), Vector3(0.5f, 0.5f, 0.5f));

    // The object is gone when this call returns, but the Ref is still held. The calls below must
    // notice that before they touch the transform.
    engine::Object::DestroyImmediate(effect->gameObject());
    ParticleSystemExtension::PlayIfExisted(effect,
                                           Vector3{1, 1, 1});  // nothing, and nothing raised
    ParticleSystemExtension::StopIfExisted(effect);
    ParticleSystemExtension::PlayIfExisted(Ref<engine::ParticleSystem>{});
}

TEST(ParticleSystemExtension, GroupsPlayEveryExistingEntryFromTheLast) {
    World world;
    // The null sits between two live effects, so whichever end the loop starts from, it has to
    // step over the gap to reach the other one.
    std::vector<Ref<engine::ParticleSystem>> group{MakeEffect("a"), nullptr, MakeEffect("c")};
    ParticleSystemExtension::PlayParticlesGroup(group);
    EXPECT_TRUE(group[0]->isPlaying());
    EXPECT_TRUE(group[2]->isPlaying());
    ParticleSystemExtension::StopParticlesGroup(group);
    EXPECT_FALSE(group[0]->isEmitting());
    EXPECT_FALSE(group[2]->isEmitting());
    ParticleSystemExtension::PlayParticlesGroup({});
}

TEST(AudioSourceExtension, ASoundWithARandomPitchThatStaysOnTheSource) {
    World world;
    auto* source = GameObject::Create("speaker")->AddComponent<engine::AudioSource>();
    const auto clip = engine::AudioClip::Create("pop", 0.5f);
    // Emptying the record first makes the later count exact: 50 sounds from the loop and one with
    // a scripted pitch.
    engine::AudioSystem::Current().ClearPlayed();
    for (int i = 0; i < 50; ++i) {
        AudioSourceExtension::PlaySfx(source, clip.get(), 0.5f);
        EXPECT_GE(source->pitch, 0.8f);
        EXPECT_LE(source->pitch, 1.2f);
    }
    // Script fixes the next random draw, so the pitch can be compared with one number. 1.3 lies
    // outside the 0.8 to 1.2 of the loop, whose calls leave out the fourth argument.
    engine::Random::Script({1.3});
    AudioSourceExtension::PlaySfx(source, clip.get(), 1, 0.5f);
    EXPECT_FLOAT_EQ(source->pitch, 1.3f) << "the pitch is left set";
    // This is a reference to the live list, so the last check sees later additions: still 51 means
    // the empty source played nothing.
    const auto& played = engine::AudioSystem::Current().played();
    ASSERT_EQ(played.size(), 51u);
    EXPECT_TRUE(played.front().oneShot);
    EXPECT_FLOAT_EQ(played.front().volume, 0.5f);
    AudioSourceExtension::PlaySfx(Ref<engine::AudioSource>{}, clip.get());
    EXPECT_EQ(played.size(), 51u);
}

struct Listener {
    int calls = 0;
    void Heard(int) { ++calls; }
};

TEST(EventExtension, AddingAListenerOnceRegistersItOnce) {
    engine::AuthoredEvent<int> event;
    Listener listener;
    // Each round builds a new Action for the same object and method, so a duplicate has to be
    // recognised by its target and not by the identity of the Action.
    for (int i = 0; i < 3; ++i)
        EventExtension::AddListenerOnce(event,
                                        engine::Action<int>::Bind(&listener, &Listener::Heard));
    EXPECT_EQ(event.GetRuntimeListenerCount(), 1u);
    event.Invoke(4);
    EXPECT_EQ(listener.calls, 1);

    int lambdaCalls = 0;
    // Two lambdas cannot be compared for equality, so one Action is built and passed twice.
    const engine::Action<int> lambda([&](int) { ++lambdaCalls; });
    EventExtension::AddListenerOnce(event, lambda);
    EventExtension::AddListenerOnce(event, lambda);
    event.Invoke(1);
    EXPECT_EQ(lambdaCalls, 1);
    EXPECT_EQ(listener.calls, 2);
}

engine::Task<> FailsNextFrame() {
    // Yielding first moves the throw to a later frame, when RunWithLogException has already
    // returned and its caller could no longer catch it.
    co_await engine::Yield();
    throw std::runtime_error("no network");
}

engine::Task<int> Succeeds() {
    co_await engine::Yield();
    co_return 3;
}

engine::Task<> CancelledNextFrame() {
    co_await engine::Yield();
    // Cancellation also travels as an exception, so the helper has to tell it apart from a failure
    // to keep it out of the log.
    throw engine::OperationCanceledError();
}

TEST(AsyncExtension, OnlyAFailureIsLogged) {
    World world;
    engine::LogCapture log;
    AsyncExtension::RunWithLogException(FailsNextFrame());
    AsyncExtension::RunWithLogException(Succeeds());
    AsyncExtension::RunWithLogException(CancelledNextFrame());
    EXPECT_EQ(log.Lines().size(), 0u) << "returns at once";
    world.StepFrames(2);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.CountContaining("no network"), 1u);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1u);
}

TEST(SceneExtension, ASceneExistsWhenTheBuildNamesItWhateverTheCase) {
    World world;
    world.app().scenes().Register("Level12", 3, [] {});
    world.app().scenes().Register("Menu", 1, [] {});
    EXPECT_TRUE(SceneExtension::IsSceneExist("level12"));
    EXPECT_TRUE(SceneExtension::IsSceneExist("MENU"));
    // "Level1" is the start of a registered name and "Level123" extends one, so the whole name has
    // to match and not just a part.
    EXPECT_FALSE(SceneExtension::IsSceneExist("Level1"));
    EXPECT_FALSE(SceneExtension::IsSceneExist("Level123"));
    EXPECT_FALSE(SceneExtension::IsSceneExist(""));
}

}  // namespace
}  // namespace game
