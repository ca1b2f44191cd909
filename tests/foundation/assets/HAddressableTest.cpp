/*
 * Checks how loaded assets and instances are kept or released when a scene unloads. The fixture
 * registers assets, a prefab and two scenes, and enters Menu; a test then loads through Await,
 * switches scene and looks at the queue of handles, the catalog's reference counts, the refs it
 * holds and the release lines in the log. Loads flagged true join the shared queue and are let go
 * at the next unload, while unflagged ones are left alone.
 */
#include "foundation/assets/HAddressable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/DataAssets.h"
#include "engine/core/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/World.h"
#include "foundation/host/HJobs.h"

namespace game {
namespace {

using engine::testing::World;

// A bare named object is enough, as the tests look only at its name and whether it is alive.
struct Sprite : engine::Object {
    using engine::Object::Object;
};

class HAddressableTest : public ::testing::Test {
protected:
    // Everything is registered before Menu is loaded, and HJobs is initialised first too. Menu
    // must be the running scene, because the tests trigger a release by leaving it.
    HAddressableTest() {
        catalog.Register("icon", [] { return std::make_unique<Sprite>("icon"); });
        catalog.Register("shop-icon", [] { return std::make_unique<Sprite>("shop-icon"); });
        catalog.RegisterPrefab("PopupRate", [] { return engine::GameObject::Create("PopupRate"); });
        world.app().scenes().Register("Menu", 0, [] { engine::GameObject::Create("menu"); });
        world.app().scenes().Register("Level", 1, [] { engine::GameObject::Create("level"); });
        HJobs::Init();
        world.LoadScene("Menu");
    }
    // Runs a task to its end on stepped frames.
    template <typename T>
    T Await(engine::Task<T> task) {
        // Stops after ten frames, so a task that never completes cannot hang the test run.
        for (int i = 0; i < 10 && !task.IsCompleted(); ++i) world.Step();
        return task.GetResult();
    }
    // The release lines, each marked when it is not at the info level: they tell of routine
    // work, not of a problem.
    std::vector<std::string> ReleaseLines(const engine::LogCapture& capture) {
        std::vector<std::string> lines;
        for (const auto& line : capture.Lines())
            if (line.text.starts_with("release asset: "))
                lines.push_back((line.level == engine::LogLevel::Info ? "" : "not info: ") + line.text);
        return lines;
    }
    // Declared before catalog on purpose: members are initialised in this order, and the current
    // catalog is looked up once the world exists.
    World world;
    engine::AssetCatalog& catalog = engine::AssetCatalog::Current();
};

TEST_F(HAddressableTest, LoadReturnsTheAssetAndUnknownKeyReturnsNoneAndQueuesNothing) {
    engine::Ref<Sprite> icon = Await(HAddressable::LoadAS<Sprite>("icon", false));
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->name(), "icon");

    engine::LogCapture capture;
    EXPECT_FALSE(Await(HAddressable::LoadAS<Sprite>("no-such-key", true)));
    // The load was flagged, yet a failed load leaves no handle behind to release later.
    EXPECT_TRUE(HAddressable::queuAOH.empty());
    EXPECT_EQ(capture.CountLevel(engine::LogLevel::Error), 1u) << "the catalog's own line, none of ours";
}

TEST_F(HAddressableTest, FlaggedLoadsAreReleasedInLoadOrderAtTheNextSceneUnload) {
    auto a = Await(HAddressable::LoadAS<Sprite>("icon", true));
    auto b = Await(HAddressable::LoadAS<Sprite>("shop-icon", true));
    // A second load of the same key gets a handle and a reference of its own, hence three queue
    // entries and a count of 2 for icon.
    auto c = Await(HAddressable::LoadAS<Sprite>("icon", true));
    ASSERT_EQ(HAddressable::queuAOH.size(), 3u);
    std::vector<std::string> handleTexts;
    // Taken now, because the unload empties the queue and the handles could not be read
    // afterwards.
    for (const auto& h : HAddressable::queuAOH) handleTexts.push_back("release asset: " + h.ToString());
    EXPECT_EQ(catalog.ReferenceCount("icon"), 2);

    engine::LogCapture capture;
    world.LoadScene("Level");
    // The unload logs the queue's size twice and then one line per handle, oldest first.
    const std::vector<std::string> expected = {"release asset: 3", "release asset: 3", handleTexts[0], handleTexts[1],
                                               handleTexts[2]};
    EXPECT_EQ(ReleaseLines(capture), expected);
    EXPECT_TRUE(HAddressable::queuAOH.empty());
    EXPECT_EQ(catalog.ReferenceCount("icon"), 0);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    EXPECT_FALSE(c);
}

TEST_F(HAddressableTest, UnloadWithNothingQueuedLogsZeroTwice) {
    engine::LogCapture capture;
    world.LoadScene("Level");
    EXPECT_EQ(ReleaseLines(capture), (std::vector<std::string>{"release asset: 0", "release asset: 0"}));
}

TEST_F(HAddressableTest, UnflaggedLoadsAndHandlesReleasedElsewhereAreNotReleasedHere) {
    auto kept = Await(HAddressable::LoadAS<Sprite>("icon", false));
    auto flagged = Await(HAddressable::LoadAS<Sprite>("shop-icon", true));
    ASSERT_TRUE(flagged);
    // Releases the asset but leaves the handle in the queue. At unload it still counts towards the
    // 1 that is logged twice, but gets no release line of its own.
    HAddressable::queuAOH.front().Release();
    EXPECT_FALSE(flagged);
    engine::LogCapture capture;
    world.LoadScene("Level");
    EXPECT_EQ(ReleaseLines(capture), (std::vector<std::string>{"release asset: 1", "release asset: 1"}));
    EXPECT_TRUE(kept);
    // The unflagged load still holds its reference, and a second scene change below does not take
    // it either.
    EXPECT_EQ(catalog.ReferenceCount("icon"), 1);
    world.LoadScene("Menu");
    EXPECT_TRUE(kept);
}

TEST_F(HAddressableTest, InstanceGoesUnderTheParentAndIsDestroyedAtUnloadWhenFlagged) {
    auto* canvas = engine::GameObject::Create("Canvas");
    // Keeps the parent across the scene change. Otherwise both instances would go with Menu, and
    // the flag would make no visible difference.
    engine::Object::DontDestroyOnLoad(canvas);
    engine::Ref<engine::GameObject> kept = Await(HAddressable::Instance("PopupRate", canvas->transform(), false));
    engine::Ref<engine::GameObject> released = Await(HAddressable::Instance("PopupRate", canvas->transform(), true));
    ASSERT_TRUE(kept);
    ASSERT_TRUE(released);
    EXPECT_EQ(released->transform()->parent(), canvas->transform());
    EXPECT_EQ(HAddressable::queuAOH.size(), 1u);

    engine::LogCapture capture;
    EXPECT_FALSE(Await(HAddressable::Instance("NoSuchPopup", nullptr, true)));
    // Still the one entry of the flagged popup; the failed instance added none.
    EXPECT_EQ(HAddressable::queuAOH.size(), 1u);

    world.LoadScene("Level");
    // One more frame, so that a destroy that takes effect late is done before the refs are
    // checked.
    world.Step();
    EXPECT_TRUE(kept);
    EXPECT_FALSE(released);
}

}  // namespace
}  // namespace game
