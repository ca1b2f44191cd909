/*
 * Covers pools that own a template and track instances by explicit use and return, unlike a pool
 * that looks for inactive objects. Stack and queue variants differ only in which returned instance
 * comes out next. On top of them the tests check a pool whose template has to be loaded first, a
 * control that remembers what it handed out, and a group that keeps one pool per template. Gradual
 * fills are routines that need a Behaviour to run them, so the fixture supplies a host and a
 * container to parent the instances.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/AssetCatalog.h"
#include "engine/core/Log.h"
#include "engine/object/Transform.h"
#include "engine/testing/World.h"
#include "toolkit/pattern/AssetRefQueuePool.h"
#include "toolkit/pattern/ObjectStackPoolControl.h"
#include "toolkit/pattern/TemplatePool.h"
#include "toolkit/pattern/TemplateStackPoolGroup.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Prefab;
using engine::Ref;

struct Bullet : engine::Behaviour {
    int awakes = 0;
    void Awake() override { ++awakes; }
};

Prefab BulletTemplate(std::string name = "Bullet") {
    // The name is copied into the builder, which can run after this function has returned.
    return Prefab{name, [name] {
                      auto* root = GameObject::Create(name);
                      root->AddComponent<Bullet>();
                      root->transform()->SetLocalPosition({1, 2, 0});
                      return root;
                  }};
}

struct PoolsFixture : ::testing::Test {
    engine::testing::World world;
    engine::Transform* container = GameObject::Create("Container")->transform();
    // Any concrete Behaviour would do to run routines; it is not under the container, so it does
    // not disturb the child counts.
    engine::Behaviour* host = GameObject::Create("Host")->AddComponent<Bullet>();
    Prefab bullet = BulletTemplate();

    /// Instances made per frame while `routine` runs on the host: the first entry is its first
    /// step.
    template <typename Pool>
    std::vector<int> MadePerFrame(Pool& pool, engine::Routine routine, int frames) {
        std::vector<int> made;
        int before = pool.CountMaxSpawned();
        // Starting a routine runs it up to its first yield at once, so the first difference is
        // taken before any frame passes.
        host->StartCoroutine(std::move(routine));
        made.push_back(pool.CountMaxSpawned() - before);
        for (int i = 0; i < frames; ++i) {
            before = pool.CountMaxSpawned();
            world.Step();
            made.push_back(pool.CountMaxSpawned() - before);
        }
        return made;
    }
};

TEST_F(PoolsFixture, AStackHandsBackTheLastReturnedFirstAndAQueueTheLongestWaiting) {
    TemplateStackPool<Bullet> stack(bullet, container, 1);
    TemplateQueuePool<Bullet> queue(bullet, container, 1);
    std::vector<Bullet*> fromStack, fromQueue;
    for (int i = 0; i < 3; ++i) {
        fromStack.push_back(stack.UseSceneObject());
        fromQueue.push_back(queue.UseSceneObject());
    }
    EXPECT_EQ(stack.CountMaxSpawned(), 3);
    // Both get their instances back in the order 0, 1, 2. The stack then gives 2, 1, 0 and the
    // queue 0, 1, 2.
    for (int i = 0; i < 3; ++i) {
        stack.ReturnSceneObject(fromStack[static_cast<size_t>(i)]);
        queue.ReturnSceneObject(fromQueue[static_cast<size_t>(i)]);
        EXPECT_FALSE(fromStack[static_cast<size_t>(i)]->gameObject()->activeSelf());
    }
    EXPECT_EQ(stack.UseSceneObject(), fromStack[2]);
    EXPECT_EQ(stack.UseSceneObject(), fromStack[1]);
    EXPECT_EQ(stack.UseSceneObject(), fromStack[0]);
    EXPECT_EQ(queue.UseSceneObject(), fromQueue[0]);
    EXPECT_EQ(queue.UseSceneObject(), fromQueue[1]);
    EXPECT_EQ(queue.UseSceneObject(), fromQueue[2]);
    EXPECT_TRUE(fromStack[0]->gameObject()->activeSelf());
    EXPECT_EQ(stack.CountMaxSpawned(), 3) << "nothing new was made";
    EXPECT_EQ(fromStack[0]->transform()->parent(), container);
    EXPECT_EQ(fromStack[0]->transform()->localPosition(), engine::Vector3(1, 2, 0));
}

TEST_F(PoolsFixture, ADoubleReturnIsRefusedWithOneLogLine) {
    TemplateStackPool<Bullet> stack(bullet, container, 2);
    Bullet* a = stack.UseSceneObject();
    Bullet* b = stack.UseSceneObject();
    engine::LogCapture log;
    stack.ReturnSceneObject(a);
    // If the second return were accepted, a would be stored twice and handed to two users. Instead
    // it is refused, so of the two requests below the first gets a and the second another
    // instance.
    stack.ReturnSceneObject(a);
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1u);
    EXPECT_TRUE(log.Contains("given back twice"));
    EXPECT_EQ(stack.UseSceneObject(), a);
    EXPECT_NE(stack.UseSceneObject(), a) << "the instance never goes to a second user";
    stack.ReturnSceneObject(b);
    // The regular return of b logs nothing, so the single line is still the one from the refused
    // return.
    EXPECT_EQ(log.Lines().size(), 1u);
}

TEST_F(PoolsFixture, DestroyedInstancesAreIgnoredOnReturnAndSkippedOnUse) {
    TemplateStackPool<Bullet> stack(bullet, container, 2);
    Ref<Bullet> a = stack.UseSceneObject();
    Ref<Bullet> b = stack.UseSceneObject();
    stack.ReturnSceneObject(a);
    stack.ReturnSceneObject(b);
    // The pool still holds b, on top of the stack. The next request has to pass over it and reach
    // a.
    engine::Object::DestroyImmediate(b->gameObject());
    EXPECT_EQ(stack.UseSceneObject(), a.get()) << "the destroyed one whose turn it was is dropped";
    Ref<Bullet> c = stack.UseSceneObject();
    // Here the instance dies while in use, so its return must not store a dead object; an empty
    // Ref is accepted in the same way. The count stays 3 because it tells how many were made, not
    // how many are alive, and the request below has to make a fourth.
    engine::Object::DestroyImmediate(c->gameObject());
    stack.ReturnSceneObject(c);
    stack.ReturnSceneObject(Ref<Bullet>{});
    EXPECT_EQ(stack.CountMaxSpawned(), 3);
    EXPECT_NE(stack.UseSceneObject(), nullptr);
    EXPECT_EQ(stack.CountMaxSpawned(), 4);
}

TEST_F(PoolsFixture, PreFillsCountEveryInstanceMade) {
    TemplateQueuePool<Bullet> pool(bullet, container, 0);
    Bullet* used = pool.UseSceneObject();
    EXPECT_EQ(pool.CountMaxSpawned(), 1);
    // PrePool adds its amount to what exists, 1 + 3 = 4, whereas PrePoolMax fills up to a total: 6
    // makes two more, and 2 makes none.
    pool.PrePool(3);
    EXPECT_EQ(pool.CountMaxSpawned(), 4);
    pool.PrePoolMax(6);
    EXPECT_EQ(pool.CountMaxSpawned(), 6);
    pool.PrePoolMax(2);
    EXPECT_EQ(pool.CountMaxSpawned(), 6);
    pool.PrePool(-4);
    EXPECT_EQ(pool.CountMaxSpawned(), 6) << "a negative amount makes nothing and counts nothing";
    EXPECT_EQ(container->childCount(), 6);
    EXPECT_EQ(used->awakes, 1) << "made from an active template, each woke once";

    // The count is reset at once, but the five free children leave the container only in the next
    // step. The pool does not destroy the instance that is in use.
    pool.DestroyPool();
    EXPECT_EQ(pool.CountMaxSpawned(), 0);
    world.Step();
    EXPECT_EQ(container->childCount(), 1) << "only the instance in use survives";
}

struct FillCase {
    bool toMaximum;  // IEPrePoolMaxIterate, else IEPrePoolIterate
    int amount, perFrame;
    std::vector<int> made;  // first step, then each following frame
};

class PoolFill : public PoolsFixture, public ::testing::WithParamInterface<FillCase> {};

TEST_P(PoolFill, InstancesMadePerFrame) {
    const FillCase& c = GetParam();
    TemplateStackPool<Bullet> pool(bullet, container, 0);
    engine::Routine routine = c.toMaximum ? pool.IEPrePoolMaxIterate(c.amount, c.perFrame)
                                          : pool.IEPrePoolIterate(c.amount, c.perFrame);
    // The first entry comes from starting the routine, so one frame fewer than the number of
    // entries is stepped.
    EXPECT_EQ(MadePerFrame(pool, std::move(routine), static_cast<int>(c.made.size()) - 1), c.made);
}

// The plain fill makes a single instance in its first step and full batches after it: 10 by 3
// gives 1, 3, 3, 3. The fill to a maximum starts with a full batch, so 7 by 3 gives 3, 3, 1. An
// amount per frame of 0 makes all the rest in one step, and a negative one works like its absolute
// value. The closing 0 shows that the routine has stopped.
INSTANTIATE_TEST_SUITE_P(
    Batches, PoolFill,
    ::testing::Values(FillCase{false, 10, 3, {1, 3, 3, 3, 0}},
                      FillCase{false, 4, 1, {1, 1, 1, 1, 0}}, FillCase{false, 10, 0, {1, 9, 0}},
                      FillCase{false, 5, -1, {1, 1, 1, 1, 1, 0}},
                      FillCase{false, 7, -3, {1, 3, 3, 0}}, FillCase{false, 0, 3, {0, 0}},
                      FillCase{true, 7, 3, {3, 3, 1, 0}}, FillCase{true, 7, 0, {7, 0}},
                      FillCase{true, 3, -1, {1, 1, 1, 0}}));

TEST_F(PoolsFixture, TheMaximumFillReadsTheLiveCount) {
    TemplateStackPool<Bullet> pool(bullet, container, 0);
    host->StartCoroutine(pool.IEPrePoolMaxIterate(6, 2));
    EXPECT_EQ(pool.CountMaxSpawned(), 2);
    // Raises the total from 2 to 5 while the routine waits, so it has one left to make. A routine
    // that counted only its own instances would end at 9.
    pool.PrePool(3);
    world.StepFrames(3);
    EXPECT_EQ(pool.CountMaxSpawned(), 6);
}

TEST_F(PoolsFixture, ARoutineOfAPoolThatIsGoneEndsQuietly) {
    auto pool = std::make_unique<TemplateStackPool<Bullet>>(bullet, container, 0);
    const auto handle = host->StartCoroutine(pool->IEPrePoolIterate(10, 1));
    // The routine is suspended after its first instance when the pool goes away. It has to notice
    // this on the next step and end without touching the pool; the instance already made stays in
    // the container.
    pool.reset();
    world.StepFrames(3);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(container->childCount(), 1);
}

TEST_F(PoolsFixture, AnAssetKeyedPoolMakesNothingUntilItsTemplateIsLoaded) {
    // Registering only makes the prefab available under its key. The pool has no template until
    // LoadTemplate succeeds, and until then use returns null and the four fills make and count
    // nothing.
    engine::AssetCatalog::Current().RegisterPrefab("Shell", [] {
        auto* root = GameObject::Create("Shell");
        root->AddComponent<Bullet>();
        return root;
    });
    AssetRefQueuePool<Bullet> pool("Shell", container, 2);
    EXPECT_EQ(pool.UseSceneObject(), nullptr);
    pool.PrePool(2);
    pool.PrePoolMax(4);
    host->StartCoroutine(pool.IEPrePoolIterate(3));
    host->StartCoroutine(pool.IEPrePoolMaxIterate(3));
    world.Step();
    EXPECT_EQ(pool.CountMaxSpawned(), 0);
    ASSERT_TRUE(pool.LoadTemplate());
    Bullet* first = pool.UseSceneObject();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->gameObject()->name(), "Shell");
    pool.ReturnSceneObject(first);
    // Adds a fresh instance behind the returned one. A stack would hand out the fresh one next, a
    // queue gives back the first.
    pool.PrePool(1);
    EXPECT_EQ(pool.UseSceneObject(), first) << "a queue";
    engine::LogCapture log;
    AssetRefQueuePool<Bullet> missing("Nothing", container, 1);
    EXPECT_FALSE(missing.LoadTemplate());
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 1u);
}

TEST_F(PoolsFixture, TheControlTakesBackOnlyWhatItHandedOut) {
    ObjectStackPoolControl<Bullet> control;
    control.templatePrefab = bullet;
    control.container = container;
    // SetUp follows the assignments, as the pool it prepares needs the template and the container.
    control.SetUp();
    const auto objects = control.UseObjects(3);
    ASSERT_EQ(objects.size(), 3u);
    EXPECT_EQ(control.objectUsing.size(), 3u);

    TemplateStackPool<Bullet> elsewhere(bullet, container, 1);
    Bullet* foreign = elsewhere.UseSceneObject();
    control.ReturnObject(foreign);
    EXPECT_TRUE(foreign->gameObject()->activeSelf()) << "not handed out by the control";
    engine::LogCapture log;
    // The first return removes the entry from objectUsing, so the second finds none and stops
    // before the pool could report a double return.
    control.ReturnObject(objects[1]);
    control.ReturnObject(objects[1]);
    EXPECT_EQ(log.Lines().size(), 0u) << "a second return is ignored quietly";
    EXPECT_EQ(control.objectUsing.size(), 2u);
    EXPECT_EQ(control.UseObject(), objects[1]);

    // The last use put objects[1] at the end of the list, so it reads 0, 2, 1. Returning from the
    // back puts objects[0] on top of the stack, which is why it comes out next.
    control.ClearUsingObject();
    EXPECT_TRUE(control.objectUsing.empty());
    for (Bullet* b : objects) EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(control.UseObject(), objects[0]) << "given back from the last to the first";

    Ref<Bullet> kept = objects[0];
    // In contrast to a pool's DestroyPool, this also destroys the instances in use. The Ref is
    // needed to observe it after the step.
    control.DestroyPools();
    world.Step();
    EXPECT_FALSE(kept) << "handed-out instances go too";
    EXPECT_EQ(container->childCount(), 1) << "only the foreign instance is left";
}

TEST_F(PoolsFixture, AGroupKeepsOnePoolPerTemplate) {
    TemplateStackPoolGroup<Bullet> group;
    group.container = container;
    const Prefab other = BulletTemplate("Other");
    EXPECT_EQ(group.GetObject(bullet), nullptr);
    auto& pool = group.AddPool(bullet, 4);
    // Adding a known template returns the existing pool, so references held by callers stay valid
    // and its instances are kept.
    EXPECT_EQ(&group.AddPool(bullet, 99), &pool);
    EXPECT_EQ(group.GetPool(bullet), &pool);
    EXPECT_EQ(group.GetPool(other), nullptr);
    Bullet* b = group.GetObject(bullet);
    ASSERT_NE(b, nullptr);
    group.ReturnObject(bullet, b);
    // No pool exists for the other template, so this return has no effect and b still comes out of
    // its own pool. Starting a fill is stricter: without a pool it throws.
    group.ReturnObject(other, b);
    EXPECT_EQ(group.GetObject(bullet), b);
    EXPECT_THROW(group.PrePoolMaxIterate(host, other, 3), std::logic_error);
}

TEST_F(PoolsFixture, AGroupsFillFollowsTheLargestMaximumAskedFor) {
    TemplateStackPoolGroup<Bullet> group;
    auto& pool = group.AddPool(bullet, 0);
    group.PrePoolMaxIterate(host, bullet, 10);
    // The call makes one instance and each step another, so 1 + 2 = 3.
    world.StepFrames(2);
    EXPECT_EQ(pool.CountMaxSpawned(), 3);
    // The restart makes its first instance at once, which gives 4. Asking for 15 later must not
    // cut the fill short, so the total still reaches 20, with more frames stepped than needed to
    // show that it stops there.
    group.PrePoolMaxIterate(host, bullet, 20);  // restarts towards 20
    EXPECT_EQ(pool.CountMaxSpawned(), 4);
    world.Step();
    group.PrePoolMaxIterate(host, bullet, 15);  // never lowers the target
    world.StepFrames(30);
    EXPECT_EQ(pool.CountMaxSpawned(), 20);
    group.PrePoolMaxIterate(host, bullet, 30);
    world.StepFrames(30);
    EXPECT_EQ(pool.CountMaxSpawned(), 30);
    // The target is already reached, so asking again makes nothing.
    group.PrePoolMaxIterate(host, bullet, 30);
    world.Step();
    EXPECT_EQ(pool.CountMaxSpawned(), 30);
}

}  // namespace
}  // namespace game
