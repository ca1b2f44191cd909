/*
 * Runs the skeleton components inside a World and checks how they follow the frame loop, object
 * lifetime and rendering. The fixture registers the box skeleton in the asset catalog and builds
 * components from it, and the tests advance frames of 0.125 s. In a frame the component moves its
 * animation state, poses the skeleton, calls UpdateLocal, computes world transforms and calls
 * UpdateComplete. Routines and tasks awaiting an entry are resumed in a later frame than the one
 * in which it completes, and several tests count frames on that basis.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <type_traits>
#include <vector>

#include "BoxSkeleton.h"
#include "engine/app/Time.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectWorld.h"
#include "engine/skeleton/SkeletonAnimation.h"
#include "engine/skeleton/SkeletonGraphic.h"
#include "engine/skeleton/SkeletonJson.h"
#include "engine/task/Task.h"
#include "engine/testing/World.h"
#include "engine/ui/RectTransform.h"

namespace engine::test {
namespace {

using skeleton::TrackEntry;
using testing::World;

// Gives routines an owner of their own, so that they keep running when the box is destroyed.
struct Host : Behaviour {};

struct SkeletonFixture : ::testing::Test {
    static constexpr double kStep = 0.125;  // binary, so frames land exactly on the box's times
    World world;

    // The world member is built before this body runs, so the catalog is filled with the World
    // already in place.
    SkeletonFixture() { SkeletonDataAsset::Register(AssetCatalog::Current(), "box", kBoxJson); }

    // Built as a scene builder would: every field set before Awake.
    template <typename T = SkeletonAnimation>
    T* MakeBox(const std::string& animation = {}, bool loop = false) {
        // Closes when the function returns, after every field is set. Awake has run by then, so
        // callers can use the skeleton and its state at once.
        BuildScope scope;
        GameObject* go = std::is_same_v<T, SkeletonGraphic>
                             ? GameObject::Create<RectTransform>("box")
                             : GameObject::Create("box");
        T* box = go->AddComponent<T>();
        box->skeletonDataAsset = AssetCatalog::Current().Get<SkeletonDataAsset>("box");
        box->SetAnimationName(animation);
        box->loop = loop;
        return box;
    }
    void Steps(int frames) { world.StepFrames(frames, kStep); }
};

TEST_F(SkeletonFixture, AwakeBuildsTheSkeletonAndPlaysTheAuthoredAnimation) {
    SkeletonAnimation* box = MakeBox("idle", true);
    ASSERT_TRUE(box->valid());
    EXPECT_EQ(box->AnimationName(), "idle");
    ASSERT_NE(box->AnimationState()->GetCurrent(0), nullptr);
    EXPECT_TRUE(box->AnimationState()->GetCurrent(0)->loop);
    // After Awake, setting the name switches track 0 right away, with no frame in between.
    box->SetAnimationName("open");
    EXPECT_EQ(box->AnimationState()->GetCurrent(0)->animation().name, "open");
    box->SetAnimationName("");
    EXPECT_EQ(box->AnimationState()->GetCurrent(0), nullptr);
}

TEST_F(SkeletonFixture, TimeScalesOfTimeStateComponentAndEntryMultiply) {
    SkeletonAnimation* box = MakeBox("turn", true);
    TrackEntry* entry = box->AnimationState()->GetCurrent(0);
    Time::SetTimeScale(0.5f);
    box->timeScale = 2;
    box->AnimationState()->timeScale = 0.25f;
    Steps(8);  // 1 s unscaled: 0.5 s scaled, times 2 times 0.25
    EXPECT_FLOAT_EQ(entry->trackTime, 0.25f);
    // The entry's own scale joins the product: the same eight frames now add 0.25 times 4, one
    // second, to the 0.25 s already played.
    entry->timeScale = 4;
    Steps(8);
    EXPECT_FLOAT_EQ(entry->trackTime, 1.25f);
}

TEST_F(SkeletonFixture, OnlyActiveAndEnabledComponentsAdvance) {
    SkeletonAnimation* box = MakeBox("turn", true);
    TrackEntry* entry = box->AnimationState()->GetCurrent(0);
    box->SetEnabled(false);
    Steps(2);
    // Enables the component again before its object is switched off, so that each switch is tested
    // alone.
    box->SetEnabled(true);
    box->gameObject()->SetActive(false);
    Steps(2);
    EXPECT_FLOAT_EQ(entry->trackTime, 0);
    box->gameObject()->SetActive(true);
    Steps(2);
    // Only the last two frames count, and the entry goes on from where it stood instead of
    // starting over.
    EXPECT_FLOAT_EQ(entry->trackTime, 0.25f);
}

TEST_F(SkeletonFixture, HooksRunAfterThePoseAndAfterTheWorldTransforms) {
    SkeletonAnimation* box = MakeBox("open");
    const skeleton::Bone& lid = *box->Skeleton()->FindBone("lid");
    // Rounds to whole tenths of a degree, so the log compares as text without floating-point
    // noise.
    auto tenths = [](float degrees) { return std::to_string(std::lround(degrees * 10)); };
    std::vector<std::string> log;
    box->UpdateLocal += [&](SkeletonAnimation* animation) {
        EXPECT_EQ(animation, box);
        log.push_back("local " + tenths(lid.rotation) + " world " + tenths(lid.worldRotation()));
    };
    box->UpdateComplete +=
        [&](SkeletonAnimation*) { log.push_back("complete " + tenths(lid.worldRotation())); };
    Steps(2);
    // The lid turns 22.5 degrees a frame. UpdateLocal sees the new local rotation beside the world
    // rotation of the frame before; by UpdateComplete the two agree.
    EXPECT_EQ(log, (std::vector<std::string>{"local 225 world 0", "complete 225",
                                             "local 450 world 225", "complete 450"}));
}

Routine AwaitEntry(TrackEntry* entry, std::vector<std::string>& log) {
    // The await yields true if the entry completed and false if it ended first, by being replaced
    // or by losing its component.
    const bool completed = co_await *entry;
    log.push_back(completed ? "completed" : "ended");
}

TEST_F(SkeletonFixture, RoutineResumesWhenTheEntryCompletesOrEnds) {
    SkeletonAnimation* box = MakeBox();
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    // The routines write to these by reference, so the logs must outlive the frames in which they
    // resume.
    std::vector<std::string> completedLog, endedLog, loopLog;
    host->StartCoroutine(
        AwaitEntry(box->AnimationState()->SetAnimation(0, "open", false), completedLog));
    host->StartCoroutine(
        AwaitEntry(box->AnimationState()->SetAnimation(1, "open", false), endedLog));
    host->StartCoroutine(AwaitEntry(box->AnimationState()->SetAnimation(2, "idle", true), loopLog));
    Steps(1);
    // Replaces the entry at 0.125 s, well before its end, so the routine waiting on track 1 gets
    // false.
    box->AnimationState()->SetAnimation(1, "turn", false);
    Steps(3);  // the opening completes in the Animate phase of this frame
    EXPECT_TRUE(completedLog.empty());
    EXPECT_EQ(endedLog, (std::vector<std::string>{"ended"}));
    // Routines have already had their turn when the Animate phase completes the entry, so the
    // resumption shows one frame later.
    Steps(1);
    EXPECT_EQ(completedLog, (std::vector<std::string>{"completed"}));
    EXPECT_EQ(loopLog, (std::vector<std::string>{"completed"}))
        << "a looping entry resumes at its first loop";
}

Task<> AwaitInTask(TrackEntry* entry, bool& completed) {
    completed = co_await *entry;
}

TEST_F(SkeletonFixture, TaskAwaitsAnEntry) {
    SkeletonAnimation* box = MakeBox();
    bool completed = false;
    Task<> task = AwaitInTask(box->AnimationState()->SetAnimation(0, "open", false), completed);
    // Four frames reach 0.5 s and complete the entry, but the task goes on only in the fifth.
    Steps(4);
    EXPECT_FALSE(task.IsCompleted());
    Steps(1);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_TRUE(completed);
    // An entry that is already complete resumes at once.
    Task<> again = AwaitInTask(box->AnimationState()->GetCurrent(0), completed);
    EXPECT_TRUE(again.IsCompleted());
}

TEST_F(SkeletonFixture, AwaiterOfADestroyedComponentResumesWithoutTouchingIt) {
    SkeletonAnimation* box = MakeBox();
    Host* host = GameObject::Create("host")->AddComponent<Host>();
    std::vector<std::string> log;
    host->StartCoroutine(AwaitEntry(box->AnimationState()->SetAnimation(0, "open", false), log));
    Steps(1);
    // Takes the animation state with it while the host's routine is still waiting on one of its
    // entries. The routine must be told in the next frame, without reading the component that is
    // gone.
    Object::Destroy(box->gameObject());
    Steps(1);  // destroyed at the end of this frame
    EXPECT_TRUE(log.empty());
    Steps(1);
    EXPECT_EQ(log, (std::vector<std::string>{"ended"}));
}

TEST_F(SkeletonFixture, ListenerMayDestroyItsComponentDuringTheUpdate) {
    SkeletonAnimation* box = MakeBox();
    bool destroyed = false, secondListenerRan = false;
    TrackEntry* entry = box->AnimationState()->SetAnimation(0, "open", false);
    entry->Event += [&](TrackEntry*, const skeleton::TimedEvent&) {
        // Runs in the second frame, when the entry passes its event at 0.25 s, while the component
        // is in the middle of its update.
        Object::DestroyImmediate(box->gameObject());
        destroyed = true;
    };
    box->AnimationState()->Event +=
        [&](TrackEntry*, const skeleton::TimedEvent&) { secondListenerRan = true; };
    // Runs normally in the first frame; after the destruction the same update must stop before
    // posing.
    box->UpdateComplete += [&](SkeletonAnimation*) {
        EXPECT_FALSE(destroyed) << "a destroyed component is not posed";
    };
    // The plain pointer is of no use once the object is destroyed, so the check goes through a
    // reference that notices the loss.
    Ref<SkeletonAnimation> watch(box);
    Steps(2);
    EXPECT_TRUE(watch.IsDestroyed());
    EXPECT_TRUE(secondListenerRan) << "the state outlives its component until its notices are out";
    Steps(1);
}

TEST_F(SkeletonFixture, MeshRendererDrawsTheShownAttachments) {
    SkeletonAnimation* box = MakeBox();
    MeshRenderer* renderer = box->gameObject()->GetComponent<MeshRenderer>();
    ASSERT_NE(renderer, nullptr) << "added in Awake";
    EXPECT_EQ(box->meshRenderer(), renderer);
    EXPECT_TRUE(static_cast<bool>(renderer->drawer));
    // The body (2 x 1 at the root) and the lid (2 x 0.5 one unit up).
    EXPECT_EQ(renderer->localBounds.min(), Vector3(-1, -0.5f, 0));
    EXPECT_EQ(renderer->localBounds.max(), Vector3(1, 1.25f, 0));
    box->Skeleton()->FindSlot("lid")->attachmentName.clear();
    Steps(1);
    EXPECT_EQ(renderer->localBounds.max(), Vector3(1, 0.5f, 0)) << "follows what is shown";
    // The renderer stays on the object, so the component has to take back its drawer, or the
    // renderer would keep calling into something destroyed.
    Object::DestroyImmediate(box);
    EXPECT_FALSE(static_cast<bool>(renderer->drawer));
}

TEST_F(SkeletonFixture, GraphicFillsItsDrawListTinted) {
    auto* graphic = MakeBox<SkeletonGraphic>();
    graphic->color = Color(1, 1, 1, 0.5f);
    graphic->Skeleton()->color = Color(1, 0, 0, 1);
    graphic->Skeleton()->FindSlot("lid")->color = Color(1, 1, 1, 0.5f);
    UIDrawList list;
    graphic->PopulateDrawList(list);
    ASSERT_EQ(list.quads.size(), 2u);
    // Colours multiply from graphic to skeleton to slot. The body gets alpha 0.5, and the lid,
    // with its own 0.5, ends at 0.25.
    EXPECT_EQ(list.quads[0].color, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(list.quads[1].color, Color(1, 0, 0, 0.25f));
    EXPECT_EQ(list.quads[1].corners[1], Vector2(-1, 1.25f));
}

TEST_F(SkeletonFixture, CatalogLoadsSkeletonDataAndRefusesMalformedText) {
    AssetHandle<SkeletonDataAsset> handle =
        AssetCatalog::Current().LoadAssetAsync<SkeletonDataAsset>("box");
    Steps(1);
    ASSERT_NE(handle.Result(), nullptr);
    EXPECT_EQ(handle.Result()->GetSkeletonData()->name, "box");
    // Caught by hand because the message matters: it has to name both the asset and the faulty
    // field.
    try {
        SkeletonDataAsset::Register(AssetCatalog::Current(), "broken",
                                    R"({"name": "x", "bones": 3})");
        FAIL() << "expected an exception";
    } catch (const skeleton::SkeletonDataError& e) {
        EXPECT_NE(std::string(e.what()).find("asset 'broken'"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("\"bones\" must be a list"), std::string::npos)
            << e.what();
    }
    // A refused registration must leave no entry behind.
    EXPECT_FALSE(AssetCatalog::Current().Has("broken"));
}

}  // namespace
}  // namespace engine::test
