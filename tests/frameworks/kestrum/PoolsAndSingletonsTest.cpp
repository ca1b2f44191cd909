/*
 * Runs pooled effects, pooled sounds, singletons and the frame rate setting inside a live test
 * scene, stepping the world so that waking, playback and destruction really happen. The effect
 * tests share a manager that gets its template before the first step; they play emitters, let
 * simulated time pass and compare the manager's active list with the pool's idle count. The sound
 * test follows the same cycle through a builder chain and a count kept per sound record. In the
 * singleton tests the order of creation and the moment an object wakes decide which copy is
 * registered, so the place of each step matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/ObjectWorld.h"
#include "engine/scene/SceneManager.h"
#include "frameworks/kestrum/EffectManager.h"
#include "frameworks/kestrum/Init.h"
#include "frameworks/kestrum/PanelManager.h"
#include "frameworks/kestrum/SoundPool.h"
#include "tests/frameworks/kestrum/KestrumRoom.h"

namespace game {
namespace {

using kestrum::EffectEmitter;
using kestrum::EffectManager;

// The scene member is built before the constructor body runs, so a world already exists when the
// body creates the manager's object.
class KestrumEffectPoolTest : public ::testing::Test {
protected:
    KestrumEffectPoolTest() {
        manager = engine::GameObject::Create("Effects")->AddComponent<EffectManager>();
        // The template goes in before the first step, so the manager has it when the world starts
        // to run.
        manager->_effectEmitterTemplate = testing::EmitterTemplate();
        scene.world.Step();
    }
    testing::LevelScene scene;
    EffectManager* manager = nullptr;
};

TEST_F(KestrumEffectPoolTest, AnEmitterPlaysWhereAskedAndGoesBackOnceItsParticlesStop) {
    EffectEmitter* emitter = manager->GetAndPlay({1, 2, 3});
    ASSERT_NE(emitter, nullptr);
    EXPECT_EQ(emitter->transform()->parent(), manager->transform());
    EXPECT_EQ(emitter->transform()->position(), (engine::Vector3{1, 2, 3}));
    EXPECT_TRUE(emitter->gameObject()->activeSelf());
    EXPECT_EQ(manager->_activeEffectEmitterList.size(), 1u);
    // No Stop call is made here: 0.6 seconds is long enough for the particles to end, and the
    // emitter then leaves the active list and goes back by itself.
    scene.world.StepSeconds(0.6);
    EXPECT_FALSE(emitter->gameObject()->activeSelf());
    EXPECT_TRUE(manager->_activeEffectEmitterList.empty());
    EXPECT_EQ(manager->Pool()->CountInactive(), 1);
    EXPECT_EQ(manager->GetAndPlay({0, 0, 0}), emitter) << "reused";
    // Stopping by hand returns the emitter at once, with no step in between. The idle count was 1,
    // fell to 0 when the emitter was reused, and is 1 again here.
    emitter->Stop();
    EXPECT_EQ(manager->Pool()->CountInactive(), 1);
}

TEST_F(KestrumEffectPoolTest, ThePoolKeepsAtMostItsCapAndRefusesADoubleReturn) {
    // Each Ref turns false when its object is destroyed, so the survivors can be counted later.
    // Raw pointers could not tell a dead emitter from a live one.
    std::vector<engine::Ref<EffectEmitter>> emitters;
    // No time passes between the plays, so nothing can go back and be reused: 101 plays need 101
    // emitters, one more than the pool keeps.
    for (int i = 0; i < 101; ++i) emitters.push_back(manager->GetAndPlay({0, 0, 0}));
    scene.world.StepSeconds(0.6);
    EXPECT_EQ(manager->Pool()->CountInactive(), 100);
    EXPECT_EQ(manager->Pool()->CountAll(), 100);
    // The extra step gives the destruction of the surplus emitter time to take effect before the
    // Refs are counted.
    scene.world.Step();
    int alive = 0;
    for (const engine::Ref<EffectEmitter>& e : emitters) alive += e ? 1 : 0;
    EXPECT_EQ(alive, 100) << "the 101st is destroyed";

    EffectEmitter* idle = nullptr;
    // Every surviving emitter is idle in the pool by now, so any of them would do. The loop ends
    // with the last one.
    for (const engine::Ref<EffectEmitter>& e : emitters)
        if (e) idle = e.get();
    // A second return must throw and leave the count at 100. An emitter listed twice could be
    // handed to two callers at the same time.
    EXPECT_THROW(manager->ReturnToPool(idle), std::logic_error);
    EXPECT_EQ(manager->Pool()->CountInactive(), 100);
}

TEST_F(KestrumEffectPoolTest, AManagerMadeOnFirstUseHasNoTemplateAndPlaysNothing) {
    // The fixture's manager has to be gone first, or Instance() would return that one, template
    // and all, instead of making a new one.
    engine::Object::DestroyImmediate(manager->gameObject());
    engine::LogCapture log;
    EffectManager* made = EffectManager::Instance();
    EXPECT_EQ(made->gameObject()->name(), "EffectManager(Singleton)");
    EXPECT_EQ(made->GetAndPlay({0, 0, 0}), nullptr);
    EXPECT_TRUE(log.Contains("no emitter template"));
}

// Marker and Keeper add nothing but a class name, so the tests below see the rules of the two
// singleton bases and no other behaviour.
struct Marker : public kestrum::MonoSingleton<Marker> {
    static constexpr const char* kClassName = "Marker";
};
struct Keeper : public kestrum::PersistentMonoSingleton<Keeper> {
    static constexpr const char* kClassName = "Keeper";
};

TEST(KestrumSingletons, APlainSingletonRegistersTheLatestCreatedAndKeepsEveryCopy) {
    testing::LevelScene scene;
    // HasInstance() is asked because reading Instance() may create an object on demand, as the
    // manager test above relies on.
    EXPECT_FALSE(Marker::HasInstance());
    engine::Ref<Marker> first = engine::GameObject::Create("A")->AddComponent<Marker>();
    EXPECT_EQ(Marker::Instance(), first.get());
    Marker* second = engine::GameObject::Create("B")->AddComponent<Marker>();
    EXPECT_EQ(Marker::Instance(), second);
    scene.world.Step();
    EXPECT_TRUE(first) << "no copy is destroyed";
    // The registered copy is removed here, so the next read has to fall back on a search that
    // finds the older one.
    engine::Object::DestroyImmediate(second->gameObject());
    EXPECT_EQ(Marker::Instance(), first.get()) << "the first active one is found again";
}

TEST(KestrumSingletons, APersistentSingletonMovesToTheRootSurvivesLoadsAndLaterCopiesDestroyThemselves) {
    testing::LevelScene scene;
    // The parent is there only to make the move visible: a persistent singleton created under it
    // must end up with no parent.
    engine::GameObject* parent = engine::GameObject::Create("Parent");
    engine::Ref<Keeper> first = engine::GameObject::Create("First", parent->transform())->AddComponent<Keeper>();
    EXPECT_EQ(first->transform()->parent(), nullptr);
    EXPECT_EQ(Keeper::Instance(), first.get());
    // The Ref is to the game object, not the component, so the check after the step shows that a
    // late copy takes its whole object with it.
    engine::Ref<engine::GameObject> copy = engine::GameObject::Create("Copy");
    copy->AddComponent<Keeper>();
    scene.world.Step();
    EXPECT_FALSE(copy);
    EXPECT_EQ(Keeper::Instance(), first.get());
    scene.StartLevel(1);
    EXPECT_TRUE(first) << "kept across the load";
}

TEST(KestrumSingletons, ReadingTheInstanceBeforeTheObjectWakesRegistersThatObject) {
    testing::LevelScene scene;
    engine::Ref<Keeper> early;
    {
        // The object does not wake until this scope closes, so the read inside it happens before
        // the singleton could register itself on waking. The instance must still be this object
        // and not a newly made one.
        engine::BuildScope build;
        early = engine::GameObject::Create("Early")->AddComponent<Keeper>();
        EXPECT_EQ(Keeper::Instance(), early.get());
    }
    scene.world.Step();
    EXPECT_TRUE(early) << "its own wake finds itself registered";
    EXPECT_EQ(Keeper::Instance(), early.get());
    EXPECT_EQ(kestrum::PanelManager::Instance()->gameObject()->name(), "PanelManager(Singleton)");
    EXPECT_EQ(kestrum::PanelManager::Instance()->transform()->parent(), nullptr);
}

TEST(KestrumSoundPool, TheThirtyFirstPlayOfOneRecordIsDroppedUntilOneOfTheThirtyEnds) {
    testing::LevelScene scene;
    const auto clip = engine::AudioClip::Create("tick", 0.5f);
    // The play count is looked up by the address of this record, so each play has to be given this
    // same object and not an equal copy.
    kestrum::SoundData tick{clip.get()};
    auto* manager = engine::GameObject::Create("Sounds")->AddComponent<kestrum::SoundManager>();
    // The template is a function that builds an emitter and links its audio source.
    manager->_soundEmitterTemplate = engine::Prefab{"SoundEmitter", [] {
                                                        engine::GameObject* go = engine::GameObject::Create("Emitter");
                                                        auto* emitter = go->AddComponent<kestrum::SoundEmitter>();
                                                        emitter->_audioSource = go->AddComponent<engine::AudioSource>();
                                                        return go;
                                                    }};
    scene.world.Step();
    // No time passes in the loop, so no sound can end. The first 30 plays fill the limit and the
    // last adds neither an emitter nor a count.
    for (int i = 0; i < 31; ++i) manager->CreateSound().WithSoundData(tick).WithPosition({1, 0, 0}).WithRandomPitch().Play();
    EXPECT_EQ(manager->_activeSoundEmitterList.size(), 30u);
    EXPECT_EQ(manager->SoundCountDict.at(&tick), 30);
    EXPECT_FALSE(manager->CanPlaySound(tick));
    const float pitch = manager->_activeSoundEmitterList[0]->_audioSource->pitch;
    EXPECT_GE(pitch, 0.95f);
    EXPECT_LE(pitch, 1.05f);
    // Stopping one emitter lowers the count from 30 to 29, which leaves room for exactly the one
    // play that follows.
    manager->_activeSoundEmitterList[0]->Stop();
    EXPECT_TRUE(manager->CanPlaySound(tick));
    manager->CreateSound().WithSoundData(tick).Play();
    EXPECT_EQ(manager->SoundCountDict.at(&tick), 30);
    // The clip lasts 0.5 seconds. Even at the lowest pitch of 0.95 it needs about 0.53 seconds, so
    // 0.6 covers every emitter.
    scene.world.StepSeconds(0.6);
    EXPECT_EQ(manager->SoundCountDict.at(&tick), 0) << "every emitter went back when its sound ended";
}

TEST(KestrumInit, AsksForSixtyFramesASecond) {
    testing::LevelScene scene;
    // Starting from -1 makes sure the 60 read below was set by Init and not left over from before.
    engine::Application::SetTargetFrameRate(-1);
    engine::GameObject::Create("Init")->AddComponent<kestrum::Init>();
    EXPECT_EQ(engine::Application::targetFrameRate(), 60);
}

}  // namespace
}  // namespace game
