/*
 * Tests three small components: CoroutineManager runs routines on behalf of other code,
 * DeeplinkHandle records the link the app was opened with or receives later, and ButtonClickSFX
 * plays a sound when its button is pressed. The tests share no state, as each has its own World.
 * Links are fed in through a fake device, and sounds are read back from the audio system's list of
 * played clips.
 */
#include <gtest/gtest.h>

#include "core/language/ButtonClickSFX.h"
#include "core/language/CoroutineManager.h"
#include "core/language/DeeplinkHandle.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Waits.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneSystem.h"
#include "engine/testing/World.h"
#include "engine/ui/RectTransform.h"
#include "foundation/audio/AudioManager.h"
#include "foundation/host/HJobs.h"
#include "platform/core/Services.h"
#include "platform/testing/FakeDevice.h"

namespace game {
namespace {

using engine::testing::World;

// Never ends by itself, so the count stops only when the routine is stopped or its owner is
// destroyed. The int is written through a pointer and must outlive the routine.
engine::Routine CountFrames(int* frames) {
    for (;;) {
        ++*frames;
        co_await engine::NextFrame();
    }
}

TEST(CoroutineManager, RunsRoutinesForOthersUntilStoppedOrDestroyed) {
    World world;
    auto* manager = engine::GameObject::Create("Coroutines")->AddComponent<CoroutineManager>();
    ASSERT_EQ(CoroutineManager::Instance.get(), manager);
    int kept = 0, stopped = 0;
    CoroutineManager::Instance->StartCoroutineFromOtherClass(CountFrames(&kept));
    engine::Coroutine handle = CoroutineManager::Instance->StartCoroutineFromOtherClassReturn(CountFrames(&stopped));
    // A routine runs up to its first co_await as it is started, hence 1 before any frame. Two
    // frames make 3 for both; after the stop, two more bring only kept to 5.
    EXPECT_EQ(kept, 1);
    EXPECT_TRUE(handle.IsRunning());
    world.StepFrames(2);
    CoroutineManager::Instance->StopCoroutineFromOtherClass(handle);
    world.StepFrames(2);
    EXPECT_EQ(stopped, 3);
    EXPECT_EQ(kept, 5);
    engine::Object::Destroy(manager->gameObject());
    world.StepFrames(2);
    EXPECT_EQ(kept, 6);  // the frame of the destroy still ran it
    EXPECT_FALSE(CoroutineManager::Instance);
}

class DeeplinkHandleTest : public ::testing::Test {
protected:
    DeeplinkHandle* MakeHandle() { return engine::GameObject::Create("Deeplink")->AddComponent<DeeplinkHandle>(); }
    World world;
    // Declared after world, so it is installed once the world exists and before a test makes the
    // handle, which records the start link as soon as it is added.
    platform::testing::FakeDevice& device = platform::Services::Install<platform::testing::FakeDevice>();
};

TEST_F(DeeplinkHandleTest, WithoutALinkRecordsNoneAndALaterLinkReplacesIt) {
    DeeplinkHandle* handle = MakeHandle();
    EXPECT_EQ(handle->deeplinkURL, "[none]");
    device.ActivateDeepLink("roomsort://level/3");
    EXPECT_EQ(handle->deeplinkURL, "roomsort://level/3");
    EXPECT_FALSE(DeeplinkHandle::Instance);
}

TEST_F(DeeplinkHandleTest, TheOpeningLinkIsRecordedAndTheHandleOutlivesSceneLoads) {
    world.app().scenes().Register("Other", 0, [] {});
    device.SetStartLink("roomsort://open");
    engine::Ref<DeeplinkHandle> handle = MakeHandle();
    EXPECT_EQ(handle->deeplinkURL, "roomsort://open");
    // Loading a scene removes the ordinary objects of the old one, so a live handle afterwards
    // shows that it is kept across loads.
    world.LoadScene("Other");
    world.Step();
    ASSERT_TRUE(handle);
    engine::Object::DestroyImmediate(handle->gameObject());
    device.ActivateDeepLink("roomsort://after");  // reaches nothing destroyed
    EXPECT_FALSE(handle);
}

TEST(ButtonClickSFX, APressPlaysTheCommonClickAtFullVolume) {
    World world;
    HJobs::Init();
    engine::AssetCatalog::Current().Register("sfx-Click", [] { return engine::AudioClip::Create("sfx-Click", 0.2f); });
    {
        engine::BuildScope build;
        auto* go = engine::GameObject::Create("Audio");
        auto* audio = go->AddComponent<AudioManager>();
        // Both sources are assigned inside the scope, so the AudioManager is fully wired when the
        // scope ends.
        audio->audioMusic = go->AddComponent<engine::AudioSource>();
        audio->audioSfx = go->AddComponent<engine::AudioSource>();
    }
    auto* button = engine::GameObject::Create<engine::RectTransform>("Button")->AddComponent<engine::Button>();
    button->gameObject()->AddComponent<ButtonClickSFX>();
    button->onClick.Invoke();
    world.StepFrames(3);
    const auto& played = engine::AudioSystem::Current().played();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].clip, "sfx-Click");
    EXPECT_FLOAT_EQ(played[0].volume, 1.f);
}

TEST(ButtonClickSFX, RemovedComponentLeavesTheButtonSilent) {
    World world;
    auto* button = engine::GameObject::Create<engine::RectTransform>("Button")->AddComponent<engine::Button>();
    auto* sfx = button->gameObject()->AddComponent<ButtonClickSFX>();
    engine::Object::DestroyImmediate(sfx);
    int clicks = 0;
    // This listener shows that the press itself still arrives. There is no AudioManager in this
    // world.
    button->onClick.AddListener([&clicks] { ++clicks; });
    button->onClick.Invoke();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace game
