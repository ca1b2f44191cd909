/*
 * Checks how the asset catalog builds, shares, unloads and identifies the assets registered with
 * it under string keys. The fixture registers one scriptable object and one prefab; tests then
 * fetch them directly or through asynchronous handles, which finish only when the World steps.
 * Handles for one key share a single asset, and the reference count decides when it is unloaded.
 * Ref variables watch objects without keeping them alive, so they show when something was
 * destroyed.
 */
#include "engine/assets/AssetCatalog.h"

#include <gtest/gtest.h>

#include "engine/object/Behaviour.h"
#include "engine/task/Task.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

struct Tuning : ScriptableObject {
    int gold = 80;
};

// Copies value when Awake runs, which reveals whether the builder's settings were in place by
// then. A seenInAwake of -1 means that Awake has not run.
struct Marker : Behaviour {
    int value = 0;
    int seenInAwake = -1;
    void Awake() override { seenInAwake = value; }
};

// The World is declared first because members are initialised in order and AssetCatalog::Current
// needs its App. Each test gets a new World and registers its assets again.
struct CatalogFixture : ::testing::Test {
    World world;
    AssetCatalog& catalog = AssetCatalog::Current();
    CatalogFixture() {
        catalog.Register("Tuning", [] { return std::make_unique<Tuning>(); });
        catalog.RegisterPrefab("Popup", [] {
            auto* root = GameObject::Create("Popup");
            // The value is set after AddComponent has returned, so Awake can see 3 only if it is
            // held back until the builder is done.
            root->AddComponent<Marker>()->value = 3;
            return root;
        });
    }
};

TEST_F(CatalogFixture, InstantiatingAnActivePrefabRunsAwakeInsideTheCallWithAuthoredValues) {
    Prefab prefab = catalog.GetPrefab("Popup");
    auto* parent = GameObject::Create("Canvas")->transform();
    auto* marker = Instantiate<Marker>(prefab, parent);
    ASSERT_NE(marker, nullptr);
    EXPECT_EQ(marker->seenInAwake, 3);
    EXPECT_EQ(marker->transform()->parent(), parent);
}

// The instance is active itself but not in its hierarchy, so Awake waits until the parent is
// activated and then runs inside SetActive.
TEST_F(CatalogFixture, InstantiatingUnderAnInactiveParentDefersAwake) {
    auto* parent = GameObject::Create("Hidden");
    parent->SetActive(false);
    auto* marker = Instantiate<Marker>(catalog.GetPrefab("Popup"), parent->transform());
    EXPECT_EQ(marker->seenInAwake, -1);
    parent->SetActive(true);
    EXPECT_EQ(marker->seenInAwake, 3);
}

TEST_F(CatalogFixture, AsyncLoadCompletesOnALaterFrameAndReleaseUnloads) {
    auto first = catalog.LoadAssetAsync<Tuning>("Tuning");
    auto second = catalog.LoadAssetAsync<Tuning>("Tuning");
    EXPECT_FALSE(first.IsDone());
    world.Step();
    ASSERT_EQ(first.Status(), AsyncStatus::Succeeded);
    EXPECT_EQ(first.Result()->gold, 80);
    EXPECT_EQ(first.Result(), second.Result()) << "one asset, shared by both handles";
    // The Ref outlasts both handles. It still holds after the first release, as the second handle
    // counts too, and turns empty with the last one.
    Ref<Object> asset = first.Result();
    first.Release();
    EXPECT_FALSE(first.IsValid());
    EXPECT_TRUE(asset);
    second.Release();
    EXPECT_FALSE(asset) << "unloaded once the last handle is released";
    EXPECT_EQ(catalog.ReferenceCount("Tuning"), 0);
}

TEST_F(CatalogFixture, MissingKeyFailsTheHandleWithOneLogLine) {
    LogCapture log;
    auto handle = catalog.LoadAssetAsync<Tuning>("Nope");
    world.Step();
    EXPECT_EQ(handle.Status(), AsyncStatus::Failed);
    EXPECT_EQ(handle.Result(), nullptr);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1u);
}

TEST_F(CatalogFixture, WrongTypeFailsTheHandle) {
    LogCapture log;
    auto handle = catalog.LoadAssetAsync<TextAsset>("Tuning");
    world.Step();
    EXPECT_EQ(handle.Status(), AsyncStatus::Failed);
    // The failed load must not keep a reference, or the asset would stay loaded with no handle to
    // release it.
    EXPECT_EQ(catalog.ReferenceCount("Tuning"), 0);
}

TEST_F(CatalogFixture, InstantiateAsyncAndReleaseDestroysTheInstance) {
    auto* parent = GameObject::Create("Canvas")->transform();
    auto handle = catalog.InstantiateAsync("Popup", parent);
    world.Step();
    ASSERT_EQ(handle.Status(), AsyncStatus::Succeeded);
    Ref<GameObject> instance = handle.Result();
    EXPECT_EQ(instance->transform()->parent(), parent);
    handle.Release();
    // The instance is checked only after another frame, so its destruction need not happen inside
    // Release.
    world.Step();
    EXPECT_FALSE(instance);
}

// Awaiting a handle gives the asset pointer, or null when the load failed, which becomes -1 here.
Task<int> LoadGold() {
    Tuning* t = co_await AssetCatalog::Current().LoadAssetAsync<Tuning>("Tuning");
    co_return t ? t->gold : -1;
}

TEST_F(CatalogFixture, ATaskCanAwaitAHandle) {
    Task<int> gold = LoadGold();
    world.StepFrames(2);
    ASSERT_TRUE(gold.IsCompleted());
    EXPECT_EQ(gold.GetResult(), 80);
}

// Releasing early must still bring the handle to a finished state; a coroutine awaiting a handle
// that never finished would wait forever.
TEST_F(CatalogFixture, AHandleReleasedBeforeItsLoadFinishesEndsFailedSoAwaitersGoOn) {
    auto handle = catalog.LoadAssetAsync<Tuning>("Tuning");
    handle.Release();
    world.StepFrames(2);
    EXPECT_TRUE(handle.IsDone());
    EXPECT_EQ(handle.Status(), AsyncStatus::Failed);
    EXPECT_EQ(catalog.ReferenceCount("Tuning"), 0) << "nothing was loaded for it";
}

// Get holds a reference of its own, so releasing the only handle leaves the asset loaded and a
// second Get returns the same pointer.
TEST_F(CatalogFixture, GetKeepsTheAssetForTheRun) {
    auto* tuning = catalog.Get<Tuning>("Tuning");
    ASSERT_NE(tuning, nullptr);
    auto handle = catalog.LoadAssetAsync<Tuning>("Tuning");
    world.Step();
    handle.Release();
    EXPECT_EQ(catalog.Get<Tuning>("Tuning"), tuning);
}

TEST_F(CatalogFixture, APrefabKeepsItsIdentityThroughCopiesAndReloads) {
    const auto loadedId = [&] {
        auto handle = catalog.LoadAssetAsync<PrefabAsset>("Popup");
        world.Step();
        // The id is read before Release, because the asset that holds it is unloaded there.
        const int32_t id = handle.Result()->prefab.id;
        handle.Release();  // the last handle: the asset is unloaded
        return id;
    };
    const int32_t first = loadedId();
    EXPECT_EQ(catalog.ReferenceCount("Popup"), 0);
    EXPECT_EQ(loadedId(), first) << "a reload is the same template";
    const Prefab copy = catalog.GetPrefab("Popup");
    EXPECT_EQ(copy.id, first);

    catalog.RegisterPrefab("Other", [] { return GameObject::Create("Other"); });
    EXPECT_NE(catalog.GetPrefab("Other").id, first);
    const Prefab made{"Made", [] { return GameObject::Create("Made"); }};
    const Prefab madeCopy = made;
    EXPECT_EQ(madeCopy.id, made.id);
    // Copying a Prefab keeps its id, while building one from the same name and function draws a
    // new one. Identity therefore does not depend on the contents.
    EXPECT_NE((Prefab{made.name, made.build}.id), made.id) << "a prefab made anew is another template";
}

}  // namespace
}  // namespace engine::test
