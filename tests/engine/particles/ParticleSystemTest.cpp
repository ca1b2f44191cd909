/*
 * Plays small particle effects in a World, steps time by hand and checks the state and the
 * particle count. MakeSystem turns an Effect into a configured system, which a test then plays,
 * steps and reads back. A system left alone emits for its duration and goes on playing until its
 * last particle has died. After a plain Stop it is no longer playing, but counts as stopped only
 * once no particle is left. The expected numbers follow from rate, lifetime and duration.
 */
#include <gtest/gtest.h>

#include "engine/app/Time.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectWorld.h"
#include "engine/object/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

// Tests name just the fields they care about, and designated initialisers must keep this order of
// declaration. The defaults give 10 particles a second for 1 s, each living 0.5 s, so tests that
// leave a field out depend on its value here.
struct Effect {
    float duration = 1;
    bool loop = false;
    float lifetime = 0.5f;
    bool playOnAwake = false;
    float rate = 10;
};

/// A system under `parent`, authored as a prefab builder would before it is enabled.
ParticleSystem* MakeSystem(const Effect& e, const std::string& name = "fx",
                           Transform* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    // Holds back the enabling until the function returns. Without it the component would awake
    // inside AddComponent with its own defaults, where playOnAwake is true, and would be playing
    // before the values below are set.
    BuildScope build;
    auto* system = go->AddComponent<ParticleSystem>();
    system->main().duration = e.duration;
    system->main().loop = e.loop;
    system->main().startLifetime = e.lifetime;
    system->main().playOnAwake = e.playOnAwake;
    system->emission().rateOverTime = e.rate;
    return system;
}

TEST(ParticleSystem, AOneShotEffectWithAStopActionGoesOnceItHasPlayedOut) {
    struct Case {
        ParticleSystemStopAction action;
        bool destroyed;
        bool active;
    };
    for (const Case row : {Case{ParticleSystemStopAction::None, false, true},
                           Case{ParticleSystemStopAction::Disable, false, false},
                           Case{ParticleSystemStopAction::Destroy, true, false}}) {
        SCOPED_TRACE(static_cast<int>(row.action));
        World world;
        ParticleSystem* system = MakeSystem({.duration = 1, .lifetime = 0.5f});
        system->main().stopAction = row.action;
        // A Ref can be tested after the object is destroyed, which the raw system pointer cannot.
        Ref<GameObject> object = system->gameObject();
        system->Play();
        // The effect lasts 1 + 0.5 = 1.5 s. At 1.4 s the action must not have happened yet, at 1.6
        // s it must have.
        world.StepSeconds(1.4);
        EXPECT_TRUE(object && object->activeSelf());
        world.StepSeconds(0.2);
        EXPECT_EQ(!object, row.destroyed);
        // The destroyed object can't be asked for its state, so the active column matters only in
        // the other two rows.
        if (object) EXPECT_EQ(object->activeSelf(), row.active);
    }
}

TEST(ParticleSystem, DefaultsAreThoseOfTheUsualEngine) {
    World world;
    // There is no BuildScope here, so the system awakes on its defaults inside AddComponent.
    auto* system = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    EXPECT_FLOAT_EQ(system->main().duration, 5.f);
    EXPECT_TRUE(system->main().loop);
    EXPECT_TRUE(system->main().playOnAwake);
    EXPECT_EQ(system->main().startColor.color, Color::white());
    EXPECT_TRUE(system->emission().enabled);
    EXPECT_TRUE(system->isPlaying());  // played on awake
}

TEST(ParticleSystem, ANonLoopingSystemPlaysForItsDurationPlusTheLifetime) {
    World world;
    ParticleSystem* system = MakeSystem({.duration = 1, .lifetime = 0.5f});
    system->Play();
    world.StepSeconds(0.9, 0.1);
    EXPECT_TRUE(system->isEmitting());
    // At 1.1 s emission is over, but particles born shortly before 1.0 s live until about 1.5 s
    // and keep the system playing.
    world.StepSeconds(0.2, 0.1);
    EXPECT_FALSE(system->isEmitting());
    EXPECT_TRUE(system->isPlaying());
    EXPECT_GT(system->particleCount(), 0);
    world.StepSeconds(0.3, 0.1);  // 1.4 s
    EXPECT_TRUE(system->isPlaying());
    world.StepSeconds(0.1, 0.1);  // 1.5 s
    EXPECT_FALSE(system->isPlaying());
    EXPECT_TRUE(system->isStopped());
    EXPECT_EQ(system->particleCount(), 0);
}

TEST(ParticleSystem, ALoopingSystemPlaysUntilStoppedAndItsParticlesDieOut) {
    World world;
    ParticleSystem* system = MakeSystem({.duration = 1, .loop = true, .lifetime = 2});
    system->Play();
    world.StepSeconds(3.5, 0.1);
    EXPECT_TRUE(system->isPlaying());
    // time() starts over with each cycle: 3.5 s into a loop of 1 s reads 0.5.
    EXPECT_NEAR(system->time(), 0.5f, 1e-4f);
    system->Stop();
    EXPECT_FALSE(system->isPlaying());
    EXPECT_FALSE(system->isStopped());  // its particles still live
    // The youngest particles were born around the time of the stop and live 2 s, so some are left
    // after 1.9 s and none after 2.0 s.
    world.StepSeconds(1.9, 0.1);
    EXPECT_GT(system->particleCount(), 0);
    world.StepSeconds(0.1, 0.1);
    EXPECT_EQ(system->particleCount(), 0);
    EXPECT_TRUE(system->isStopped());
}

TEST(ParticleSystem, StopEmittingAndClearRemovesTheParticlesAtOnce) {
    World world;
    ParticleSystem* system = MakeSystem({.loop = true, .lifetime = 2});
    system->Play();
    world.StepSeconds(1.0, 0.1);
    system->Stop(true, ParticleSystemStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(system->particleCount(), 0);
    // With no particle alive the system counts as stopped at once, without another step.
    EXPECT_TRUE(system->isStopped());
}

TEST(ParticleSystem, TheParticleCountFollowsRateAndLifetimeUpToTheCap) {
    struct Case {
        float rate;
        float lifetime;
        int cap;
        double seconds;
        int expected;
    };
    // In the first row nothing has died yet: 10 * 1 = 10. In the second, births and deaths balance
    // at rate times lifetime, 10 * 2 = 20. In the third, 100 * 2 = 200 would be alive, but the cap
    // holds the count at 50.
    for (const Case c :
         {Case{10, 2, 1000, 1.0, 10}, Case{10, 2, 1000, 3.0, 20}, Case{100, 5, 50, 2.0, 50}}) {
        SCOPED_TRACE(c.expected);
        World world;
        ParticleSystem* system =
            MakeSystem({.duration = 10, .lifetime = c.lifetime, .rate = c.rate});
        system->main().maxParticles = c.cap;
        system->Play();
        world.StepSeconds(c.seconds, 0.1);
        EXPECT_EQ(system->particleCount(), c.expected);
    }
}

TEST(ParticleSystem, SwitchingEmissionOffStopsNewParticles) {
    World world;
    ParticleSystem* system = MakeSystem({.duration = 10, .lifetime = 5});
    system->Play();
    world.StepSeconds(1.0, 0.1);
    system->emission().enabled = false;
    world.StepSeconds(1.0, 0.1);
    // These are the 10 from the first second; with a lifetime of 5 s none of them has died by 2 s.
    EXPECT_EQ(system->particleCount(), 10);
    EXPECT_TRUE(system->isPlaying());
}

TEST(ParticleSystem, PlayWithChildrenReachesActiveChildSystemsOnly) {
    World world;
    ParticleSystem* root = MakeSystem({}, "root");
    ParticleSystem* child = MakeSystem({}, "child", root->transform());
    ParticleSystem* grandchild = MakeSystem({}, "grandchild", child->transform());
    ParticleSystem* hidden = MakeSystem({}, "hidden", root->transform());
    hidden->gameObject()->SetActive(false);

    root->Play(false);
    EXPECT_TRUE(root->isPlaying());
    EXPECT_FALSE(child->isPlaying());
    // root is already playing here, and the call must still reach its children. The inactive child
    // is passed over.
    root->Play();
    EXPECT_TRUE(child->isPlaying());
    EXPECT_TRUE(grandchild->isPlaying());
    EXPECT_FALSE(hidden->isPlaying());

    root->Stop();
    EXPECT_FALSE(child->isPlaying());
    EXPECT_FALSE(grandchild->isPlaying());
}

TEST(ParticleSystem, PauseHoldsEverythingUntilPlay) {
    World world;
    ParticleSystem* system = MakeSystem({.duration = 1});
    system->Play();
    world.StepSeconds(0.5, 0.1);
    system->Pause();
    EXPECT_TRUE(system->isPaused());
    EXPECT_FALSE(system->isPlaying());
    const int count = system->particleCount();
    // 3 s is longer than both the lifetime and the rest of the cycle, so an unchanged count shows
    // that births and deaths have both halted.
    world.StepSeconds(3.0, 0.1);
    EXPECT_EQ(system->particleCount(), count);
    system->Play();
    EXPECT_TRUE(system->isPlaying());
    EXPECT_NEAR(system->time(), 0.5f, 1e-4f);
}

TEST(ParticleSystem, PlayOnAnEmittingSystemGoesOnAndAfterItsCycleStartsAgain) {
    World world;
    ParticleSystem* system = MakeSystem({.duration = 1, .lifetime = 1});
    system->Play();
    world.StepSeconds(0.5, 0.1);
    system->Play();
    EXPECT_NEAR(system->time(), 0.5f, 1e-4f);
    world.StepSeconds(0.7, 0.1);  // past the cycle, particles still alive
    ASSERT_FALSE(system->isEmitting());
    // At 1.2 s the cycle of 1 s is over, so this Play starts a new one from 0, whereas the one at
    // 0.5 s left the time alone.
    system->Play();
    EXPECT_TRUE(system->isEmitting());
    EXPECT_FLOAT_EQ(system->time(), 0.f);
}

TEST(ParticleSystem, ClearRemovesParticlesButEmissionGoesOn) {
    World world;
    ParticleSystem* system = MakeSystem({.duration = 10, .lifetime = 5});
    system->Play();
    world.StepSeconds(1.0, 0.1);
    system->Clear();
    EXPECT_EQ(system->particleCount(), 0);
    world.StepSeconds(0.5, 0.1);
    // Half a second at 10 a second gives 5, so emission neither restarts its cycle nor makes up
    // for the cleared particles.
    EXPECT_EQ(system->particleCount(), 5);
}

TEST(ParticleSystem, PlaysOnAwakeAndDeactivationStopsAndClears) {
    World world;
    ParticleSystem* system = MakeSystem({.loop = true, .lifetime = 2, .playOnAwake = true});
    EXPECT_TRUE(system->isPlaying());
    world.StepSeconds(1.0, 0.1);
    system->gameObject()->SetActive(false);
    EXPECT_FALSE(system->isPlaying());
    EXPECT_EQ(system->particleCount(), 0);
    system->Play();  // an inactive system cannot play
    EXPECT_FALSE(system->isPlaying());
    system->gameObject()->SetActive(true);
    // Activation plays the system again because playOnAwake is set.
    EXPECT_TRUE(system->isPlaying());
}

TEST(ParticleSystem, RunsOnScaledTime) {
    World world;
    ParticleSystem* system = MakeSystem({.duration = 1});
    system->Play();
    // With a scale of 0 the 5 s stepped below add nothing to the system's time, so it is still at
    // the start of its 1 s cycle.
    Time::SetTimeScale(0);
    world.StepSeconds(5.0, 0.1);
    EXPECT_TRUE(system->isEmitting());
    EXPECT_FLOAT_EQ(system->time(), 0.f);
}

TEST(ParticleSystem, TheStartColourIsAuthoredAsAConstant) {
    World world;
    ParticleSystem* system = MakeSystem({});
    system->main().startColor = Color(1, 0.5f, 0, 0.25f);
    EXPECT_EQ(system->main().startColor.color, Color(1, 0.5f, 0, 0.25f));
}

TEST(ParticleSystem, DestroyingAPlayingSystemIsSafe) {
    World world;
    ParticleSystem* system = MakeSystem({.loop = true});
    system->Play();
    world.Step();
    Object::DestroyImmediate(system->gameObject());
    // The frames after the destruction are the check: they must run through without the system
    // that was playing a moment before.
    world.StepFrames(3);
}

}  // namespace
}  // namespace engine::test
