/*
 * Checks how scenes are loaded, swapped, stacked and unloaded through SceneManager, with a World
 * driving the frames. The fixture registers three scenes whose builders create one named root
 * object apiece, so a test can tell which scenes are up by looking for those roots. It also
 * records the manager's notices as text lines in order of arrival. The tests request a change,
 * step the world, then compare roots, scene handles and notices.
 */
#include <gtest/gtest.h>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSystem.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

struct SceneFixture : ::testing::Test {
    World world;
    std::vector<std::string> notices;
    SceneFixture() {
        world.app().scenes().Register("First", 0, [] { GameObject::Create("first-root"); });
        world.app().scenes().Register("Menu", 1, [] { GameObject::Create("menu-root"); });
        world.app().scenes().Register("Extra", 2, [] { GameObject::Create("extra-root"); });
        SceneManager::sceneLoaded += Action<Scene, LoadSceneMode>([this](Scene s, LoadSceneMode) {
            notices.push_back("loaded " + s.name() + " #" + std::to_string(s.buildIndex()));
        });
        // The suffix shows up only if the handle still reports itself loaded when the notice
        // arrives, so an expected plain "unloaded First" also proves that the scene was already
        // marked as gone.
        SceneManager::sceneUnloaded += Action<Scene>([this](Scene s) {
            notices.push_back("unloaded " + s.name() + (s.isLoaded() ? " (still loaded)" : ""));
        });
        SceneManager::activeSceneChanged +=
            Action<Scene, Scene>([this](Scene, Scene next) { notices.push_back("active " + next.name()); });
    }
};

TEST_F(SceneFixture, SingleLoadReplacesScenesAtTheEndOfTheFrame) {
    SceneManager::LoadScene("First");
    EXPECT_EQ(GameObject::Find("first-root"), nullptr) << "loads happen at the end of the frame";
    world.Step();
    EXPECT_NE(GameObject::Find("first-root"), nullptr);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "First");
    // Drops the notices of the first load, so that the comparison below covers the swap alone.
    notices.clear();
    world.LoadScene("Menu");
    EXPECT_EQ(GameObject::Find("first-root"), nullptr);
    // The order is part of the contract: the old scene goes first, then the active scene changes,
    // and the loaded notice comes last.
    EXPECT_EQ(notices,
              (std::vector<std::string>{"unloaded First", "active Menu", "loaded Menu #1"}));
    EXPECT_FALSE(SceneManager::GetSceneByName("First").IsValid());
}

TEST_F(SceneFixture, AdditiveLoadKeepsTheActiveScene) {
    world.LoadScene("Menu");
    SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive);
    world.StepFrames(3);
    EXPECT_EQ(SceneManager::sceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "Menu");
    EXPECT_NE(GameObject::Find("extra-root"), nullptr);
    notices.clear();
    auto unload = SceneManager::UnloadSceneAsync("Extra");
    ASSERT_NE(unload, nullptr);
    world.Step();
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(GameObject::Find("extra-root"), nullptr);
    // There is no "active" line here, because Menu was active before the unload and stays so.
    EXPECT_EQ(notices, (std::vector<std::string>{"unloaded Extra"}));
}

TEST_F(SceneFixture, HeldActivationKeepsTheOldSceneUntilAllowed) {
    world.LoadScene("First");
    auto op = SceneManager::LoadSceneAsync("Menu");
    ASSERT_NE(op, nullptr);
    // Must be set before the next frame runs, or the load would go on to activate the scene.
    op->allowSceneActivation = false;
    world.StepFrames(10);
    // A held load parks at 0.9 however many frames pass; the old scene keeps its objects until
    // activation is allowed.
    EXPECT_FLOAT_EQ(op->progress(), 0.9f);
    EXPECT_FALSE(op->isDone());
    EXPECT_NE(GameObject::Find("first-root"), nullptr);
    EXPECT_EQ(GameObject::Find("menu-root"), nullptr);
    op->allowSceneActivation = true;
    world.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(GameObject::Find("first-root"), nullptr);
    EXPECT_NE(GameObject::Find("menu-root"), nullptr);
}

TEST_F(SceneFixture, UnknownSceneLogsOneLineAndLoadsNothing) {
    LogCapture log;
    EXPECT_EQ(SceneManager::LoadSceneAsync("Nowhere"), nullptr);
    world.Step();
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1u);
    EXPECT_EQ(SceneManager::GetActiveScene().name(), "");
}

TEST_F(SceneFixture, LoadByBuildIndexAndSceneHandlesGoInvalidAfterUnload) {
    SceneManager::LoadScene(2);
    world.Step();
    Scene extra = SceneManager::GetActiveScene();
    EXPECT_EQ(extra.name(), "Extra");
    EXPECT_EQ(SceneManager::sceneCountInBuildSettings(), 3);
    EXPECT_EQ(SceneManager::GetSceneNamesInBuildSettings(),
              (std::vector<std::string>{"First", "Menu", "Extra"}));
    world.LoadScene("Menu");
    // The handle outlives its scene. It turns invalid and reports no roots, so code holding one
    // can still query it.
    EXPECT_FALSE(extra.IsValid());
    EXPECT_EQ(extra.rootCount(), 0);
}

struct SpawnsWhenAwake : Behaviour {
    Ref<GameObject>* spawned = nullptr;
    // Writes through a pointer that starts out null, so Awake must not run before the scene
    // builder has assigned it.
    void Awake() override { *spawned = GameObject::Create("spawned"); }
};

TEST_F(SceneFixture, ObjectsMadeInAwakeDuringASingleLoadBelongToTheLoadedScene) {
    Ref<GameObject> spawned;
    world.app().scenes().Register("Spawning", 3, [&spawned] {
        // The assignment follows AddComponent, which works because Awake waits until the builder
        // is done.
        GameObject::Create("spawner")->AddComponent<SpawnsWhenAwake>()->spawned = &spawned;
    });
    world.LoadScene("Spawning");
    ASSERT_TRUE(spawned);
    EXPECT_EQ(spawned->scene().name(), "Spawning");
    EXPECT_EQ(SceneManager::sceneCount(), 1);
    // A second scene goes in first, so that one is left when Spawning is unloaded.
    SceneManager::LoadSceneAsync("Extra", LoadSceneMode::Additive);
    world.StepFrames(3);
    SceneManager::UnloadSceneAsync("Spawning");
    world.Step();
    EXPECT_FALSE(spawned) << "it goes with its scene";
    EXPECT_EQ(SceneManager::sceneCount(), 1);
}

struct AwaitsLoad : Behaviour {
    bool resumed = false;
    Routine Run(AsyncOperationHandle op) {
        co_await *op;
        resumed = true;
    }
};

TEST_F(SceneFixture, ARoutineCanAwaitALoad) {
    auto* waiter = GameObject::Create("waiter")->AddComponent<AwaitsLoad>();
    // A single load replaces the scenes and their objects; the waiter has to survive it to see its
    // routine resume.
    Object::DontDestroyOnLoad(waiter->gameObject());
    waiter->StartCoroutine(waiter->Run(SceneManager::LoadSceneAsync("Menu")));
    world.StepFrames(4);
    EXPECT_TRUE(waiter->resumed);
}

}  // namespace
}  // namespace engine::test
