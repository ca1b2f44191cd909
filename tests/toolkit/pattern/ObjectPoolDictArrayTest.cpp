/*
 * Exercises a pool that keeps a list of spawned instances per template and hands out those that
 * are inactive. A caller gives an instance back by deactivating it or through ReleaseSceneObject;
 * the next request for that template scans from the newest, drops destroyed entries, and makes a
 * new instance if none is free. Larger requests and pre-filling can spread the work over frames
 * with routines that belong to the pool, and the tests advance these with world.Step(). The last
 * test covers the pool's role as a single shared instance.
 */
#include "toolkit/pattern/ObjectPoolDictArray.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/ObjectWorld.h"
#include "engine/object/Transform.h"
#include "engine/testing/World.h"

namespace game {
namespace {

using engine::GameObject;
using engine::Prefab;
using engine::Quaternion;
using engine::Vector3;

/// Counts its hooks and remembers where it stood when it woke.
struct Coin : engine::Behaviour {
    int awakes = 0;
    int enables = 0;
    // Recorded inside Awake, so it tells whether the pool placed the object before waking it or
    // moved it afterwards.
    Vector3 awakePosition;
    void Awake() override {
        ++awakes;
        awakePosition = transform()->position();
    }
    void OnEnable() override { ++enables; }
};

Prefab CoinTemplate(bool active = true) {
    // The builder can run after this function has returned, so the flag is captured by value.
    return Prefab{"Coin", [active] {
                      auto* root = GameObject::Create("Coin");
                      root->AddComponent<Coin>();
                      // A placement away from the origin lets a test tell the template's own
                      // position from a default one.
                      root->transform()->SetLocalPosition({0, 5, 0});
                      root->SetActive(active);
                      return root;
                  }};
}

Prefab SparkTemplate() {
    return Prefab{"Spark", [] {
                      auto* root = GameObject::Create("Spark");
                      // Looping keeps the effect playing until something stops it. The 45° turn
                      // and the scale of 2 differ from the defaults, so a test can see whether
                      // they were applied again on reuse.
                      root->AddComponent<engine::ParticleSystem>()->main().loop = true;
                      root->transform()->SetLocalEulerAngles({0, 0, 45});
                      root->transform()->SetLocalScale({2, 2, 2});
                      return root;
                  }};
}

struct PoolFixture : ::testing::Test {
    // Declared before the pool because members are initialised in order and destroyed in reverse:
    // the world has to exist when the pool's object is created and has to outlive the fixture's
    // use of it.
    engine::testing::World world;
    ObjectPoolDictArray* pool = GameObject::Create("Pool")->AddComponent<ObjectPoolDictArray>();
    Prefab coin = CoinTemplate();
};

TEST_F(PoolFixture, AMissingTemplateGivesNothingAndRegistersNothing) {
    const Prefab missing;
    EXPECT_EQ(pool->GetSceneObject(missing), nullptr);
    EXPECT_TRUE(pool->GetSceneObjects(missing, 3).empty());
    pool->InitSceneObjects(missing, 2);
    // A null list, and not an empty one, shows that none of the calls above made an entry for the
    // missing template.
    EXPECT_EQ(pool->GetListSpawnedObjects(missing), nullptr);
    EXPECT_EQ(pool->CountSpawnedObjects(missing), 0);
    EXPECT_TRUE(pool->GetActiveObjects(missing).empty());
}

TEST_F(PoolFixture, FreeMeansInactiveAndTheNewestFreeInstanceIsReusedFirst) {
    GameObject* a = pool->GetSceneObject(coin);
    GameObject* b = pool->GetSceneObject(coin);
    ASSERT_NE(a, nullptr);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), pool->transform());
    EXPECT_EQ(a->transform()->position(), Vector3(0, 5, 0))
        << "a new one starts at the template's placement";
    a->SetActive(false);
    b->SetActive(false);
    a->transform()->SetPosition({1, 1, 0});
    // The scan starts at the newest instance, so b comes back before a, although a was freed
    // first.
    EXPECT_EQ(pool->GetSceneObject(coin), b);
    EXPECT_EQ(pool->GetSceneObject(coin), a);
    EXPECT_EQ(a->transform()->position(), Vector3(1, 1, 0)) << "a reused one stays where it was";
    a->SetActive(false);
    // The flag forces a new instance even though a is free, which brings the count to 3. The
    // placed request that follows finds a as the only inactive one.
    GameObject* forced = pool->GetSceneObject(coin, true);
    EXPECT_NE(forced, a);
    EXPECT_EQ(pool->CountSpawnedObjects(coin), 3);
    EXPECT_EQ(pool->GetSceneObject(coin, Vector3{4, 4, 0}, Quaternion::Euler(0, 0, 90)), a);
    EXPECT_EQ(a->transform()->position(), Vector3(4, 4, 0));
    // A quarter turn about z carries the up axis (0, 1, 0) to (−1, 0, 0), which shows that a
    // reused instance takes the rotation too.
    EXPECT_EQ(a->transform()->up(), Vector3(-1, 0, 0));
}

TEST_F(PoolFixture, ANewInstanceWakesAtItsPlacementOnce) {
    GameObject* placed = pool->GetSceneObject(coin, Vector3{7, 0, 0}, Quaternion::identity());
    auto* c = placed->GetComponent<Coin>();
    EXPECT_EQ(c->awakes, 1);
    EXPECT_EQ(c->enables, 1);
    // The position seen in Awake is already the requested one. Placing the object after waking it
    // would leave (0, 5, 0) here, and switching it off and on to do so would raise the enable
    // count.
    EXPECT_EQ(c->awakePosition, Vector3(7, 0, 0));
    EXPECT_EQ(placed->transform()->position(), Vector3(7, 0, 0))
        << "its world placement is kept under the pool";
}

TEST_F(PoolFixture, AnInstanceOfAnInactiveTemplateIsHandedOutInUse) {
    const Prefab hidden = CoinTemplate(false);
    GameObject* first = pool->GetSceneObject(hidden);
    ASSERT_NE(first, nullptr);
    // Free means inactive, so the pool has to activate what it hands out. If this instance stayed
    // inactive, the next request would find it free and give it to a second caller.
    EXPECT_TRUE(first->activeSelf());
    EXPECT_EQ(first->GetComponent<Coin>()->awakes, 1);
    GameObject* second = pool->GetSceneObject(hidden, Vector3{1, 0, 0}, Quaternion::identity());
    EXPECT_NE(second, first) << "the first is in use, so it never goes to a second caller";
    EXPECT_TRUE(second->activeSelf());
    EXPECT_EQ(pool->GetActivePooledObjectCount(), 2);
}

TEST_F(PoolFixture, ADestroyedInstanceIsCountedUntilTheNextScanOfItsTemplate) {
    GameObject* a = pool->GetSceneObject(coin);
    pool->GetSceneObject(coin);
    engine::Object::DestroyImmediate(a);
    // Counting does not scan, so the destroyed instance is still included. The next request drops
    // it, finds the other one in use and makes a replacement: 2 − 1 + 1 = 2.
    EXPECT_EQ(pool->CountSpawnedObjects(coin), 2);
    EXPECT_EQ(pool->GetListSpawnedObjects(coin)->size(), 2u);
    pool->GetSceneObject(coin);
    EXPECT_EQ(pool->CountSpawnedObjects(coin), 2) << "the scan pruned it and a new one was made";
}

TEST_F(PoolFixture, ListsTakeFreeInstancesFirstThenMakeNewOnes) {
    pool->InitSceneObjects(coin, 2);
    EXPECT_EQ(pool->CountSpawnedObjects(coin), 2);
    EXPECT_EQ(pool->GetActivePooledObjectCount(), 0);
    // The two free instances are used first and one more is made, so the total is 3 and not 5.
    // Reused and new objects alike get the requested position.
    const auto objects = pool->GetSceneObjects(coin, 3, Vector3{0, -1, 0}, Quaternion::identity());
    ASSERT_EQ(objects.size(), 3u);
    for (GameObject* o : objects) {
        EXPECT_TRUE(o->activeSelf());
        EXPECT_EQ(o->transform()->position(), Vector3(0, -1, 0));
    }
    EXPECT_EQ(pool->CountSpawnedObjects(coin), 3);
    // All three are in use and new ones are forced as well, so the total rises by the full 2 to 5.
    const auto coins = pool->GetSceneObjects<Coin>(coin, 2, true);
    ASSERT_EQ(coins.size(), 2u);
    EXPECT_NE(coins[0], nullptr);
    EXPECT_EQ(pool->CountSpawnedObjects(coin), 5);
}

TEST_F(PoolFixture, ReleasingMovesUnderThePoolKeepingTheWorldPlacement) {
    auto* holder = GameObject::Create("holder")->transform();
    holder->SetPosition({10, 0, 0});
    GameObject* a = pool->GetSceneObject(coin);
    // Passing false keeps the local position (0, 5, 0), which puts the coin at (10, 5, 0) in the
    // world. The release then keeps that world position while changing the parent, so the coin
    // does not jump back to (0, 5, 0).
    a->transform()->SetParent(holder, false);
    pool->ReleaseSceneObject(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), pool->transform());
    EXPECT_EQ(a->transform()->position(), Vector3(10, 5, 0));
    pool->ReleaseSceneObject(nullptr);
}

TEST_F(PoolFixture, ActiveCountsLookAtTheHierarchyWhileTheScanLooksAtTheOwnFlag) {
    auto* hidden = GameObject::Create("hidden");
    hidden->SetActive(false);
    GameObject* a = pool->GetSceneObject(coin);
    GameObject* b = pool->GetSceneObject(coin);
    a->transform()->SetParent(hidden->transform());
    // Under an inactive parent a is not active in the hierarchy, so only b is counted. Its own
    // flag is still set, though, so the list of active objects includes it and the next request
    // does not take it.
    EXPECT_EQ(pool->GetActivePooledObjectCount(), 1);
    EXPECT_EQ(pool->GetActiveObjects(coin), (std::vector<GameObject*>{b, a})) << "newest first";
    EXPECT_NE(pool->GetSceneObject(coin), a) << "still in use";
}

struct IterateCase {
    // Zero means everything that is left in the next frame, and a negative amount works like its
    // absolute value. Free instances handed out in the call itself are not limited by it.
    int amountEachFrame;
    std::vector<int> perFrame;  // objects handed out in the call, then in each following frame
    int finishedAfter;          // index into perFrame of the step that runs onFinished
};

class PoolIterate : public PoolFixture, public ::testing::WithParamInterface<IterateCase> {};

TEST_P(PoolIterate, FiveObjectsWithTwoFree) {
    const IterateCase& c = GetParam();
    pool->InitSceneObjects(coin, 2);
    int handed = 0;
    int finishedAt = -1;
    std::vector<int> perFrame;
    const auto handle = pool->GetSceneObjectsIterate(
        coin, 5, c.amountEachFrame,
        [&](GameObject* o) {
            EXPECT_TRUE(o->activeSelf());
            // The step's entry is pushed after the step, so the size of perFrame during the
            // callback is the index of the running step.
            ++handed;
        },
        [&] { finishedAt = static_cast<int>(perFrame.size()); });
    // Two free instances were handed out inside the call; the three that are left need a routine.
    EXPECT_TRUE(handle.IsRunning());
    perFrame.push_back(handed);
    // The frame limit ends the test if the routine stalls. The loop also stops as soon as the
    // fifth object arrives, so onFinished has to run in that same step to be recorded.
    for (int frame = 0; frame < 6 && handed < 5; ++frame) {
        const int before = handed;
        world.Step();
        perFrame.push_back(handed - before);
    }
    EXPECT_EQ(perFrame, c.perFrame);
    EXPECT_EQ(finishedAt, c.finishedAfter);
    EXPECT_EQ(pool->CountSpawnedObjects(coin), 5);
}

// Every row starts with the 2 free instances. The remaining 3 come as 2 + 1 for an amount of 2 or
// −2, all at once for 0, and one per frame for −1.
INSTANTIATE_TEST_SUITE_P(AmountsPerFrame, PoolIterate,
                         ::testing::Values(IterateCase{2, {2, 2, 1}, 2}, IterateCase{0, {2, 3}, 1},
                                           IterateCase{-1, {2, 1, 1, 1}, 3},
                                           IterateCase{-2, {2, 2, 1}, 2}));

TEST_F(PoolFixture, IteratingNeedsNoRoutineWhenEverythingIsFreeOrNothingIsAsked) {
    pool->InitSceneObjects(coin, 3);
    int handed = 0, finished = 0;
    // Three free instances cover the request, so all objects and the end callback arrive inside
    // the call and the returned handle is empty.
    EXPECT_FALSE(pool->GetSceneObjectsIterate(
        coin, 3, 1, [&](GameObject*) { ++handed; }, [&] { ++finished; }));
    EXPECT_EQ(handed, 3);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(pool->GetSceneObjectsIterate(
        coin, 0, 1, [&](GameObject*) { ++handed; }, [&] { ++finished; }));
    // Without an object callback, onFinished still runs, as it does for an amount of 0 and for a
    // missing template, which makes 4 in total.
    EXPECT_FALSE(pool->GetSceneObjectsIterate(coin, 2, 1, nullptr, [&] { ++finished; }));
    EXPECT_FALSE(pool->GetSceneObjectsIterate(
        Prefab{}, 2, 1, [&](GameObject*) { ++handed; }, [&] { ++finished; }));
    EXPECT_EQ(finished, 4);
    EXPECT_EQ(handed, 3);
}

TEST_F(PoolFixture, ComponentIterationsSkipOnFinishedForAMissingTemplateButSpawnWithoutACallback) {
    int finished = 0;
    // The component overload differs from the plain one: a missing template returns without
    // running onFinished, while a null object callback still spawns the requested instances.
    EXPECT_FALSE(pool->GetSceneObjectsIterate<Coin>(
        Prefab{}, 2, 1, [](Coin*) {}, [&] { ++finished; }));
    EXPECT_EQ(finished, 0);
    pool->GetSceneObjectsIterate<Coin>(coin, 2, 0, nullptr, [&] { ++finished; });
    world.Step();
    EXPECT_EQ(pool->CountSpawnedObjects(coin), 2);
    EXPECT_EQ(finished, 1);
    std::vector<Coin*> coins;
    // Both earlier coins are in use, so a third has to be made. Its Awake position shows that the
    // routine places a new instance before waking it.
    pool->GetSceneObjectsIterate<Coin>(coin, 1, Vector3{3, 0, 0}, Quaternion::identity(), 1,
                                       [&](Coin* c) { coins.push_back(c); });
    world.Step();
    ASSERT_EQ(coins.size(), 1u);
    EXPECT_EQ(coins[0]->transform()->position(), Vector3(3, 0, 0));
    EXPECT_EQ(coins[0]->awakePosition, Vector3(3, 0, 0));
}

struct PrePoolCase {
    int amount, each;
    std::vector<int> perFrame;  // made in the call, then in each following frame
    int endAfter;
};

class PoolPrePooling : public PoolFixture, public ::testing::WithParamInterface<PrePoolCase> {};

TEST_P(PoolPrePooling, BatchesPerFrame) {
    const PrePoolCase& c = GetParam();
    std::vector<int> perFrame;
    int endAt = -1;
    // The callback notes the index of the step it runs in, since that step's count is pushed only
    // afterwards. An end inside the call is recorded as 0 and skips the loop.
    pool->PrePooling(coin, c.amount, c.each, [&] { endAt = static_cast<int>(perFrame.size()); });
    perFrame.push_back(pool->CountSpawnedObjects(coin));
    while (endAt < 0 && perFrame.size() < 8) {
        const int before = pool->CountSpawnedObjects(coin);
        world.Step();
        perFrame.push_back(pool->CountSpawnedObjects(coin) - before);
    }
    EXPECT_EQ(perFrame, c.perFrame);
    EXPECT_EQ(endAt, c.endAfter);
    EXPECT_EQ(pool->GetActivePooledObjectCount(), 0) << "pre-made instances are free";
}

// A total that divides evenly ends one frame later: 9 by 3 makes 3, 3, 3 and then a step with
// nothing, while 10 by 3 ends in the step that makes the last one. Requests that fit in one batch,
// and an amount per frame of 0, end inside the call.
INSTANTIATE_TEST_SUITE_P(Amounts, PoolPrePooling,
                         ::testing::Values(PrePoolCase{10, 3, {3, 3, 3, 1}, 3},
                                           PrePoolCase{9, 3, {3, 3, 3, 0}, 3},
                                           PrePoolCase{2, 3, {2}, 0}, PrePoolCase{4, 0, {4}, 0},
                                           PrePoolCase{0, 3, {0}, 0}));

TEST_F(PoolFixture, ASecondPrePoolingStopsTheFirstWhoseEndNeverRuns) {
    int firstEnded = 0, secondEnded = 0;
    pool->PrePooling(coin, 10, 3, [&] { ++firstEnded; });
    world.Step();
    EXPECT_EQ(pool->CountSpawnedObjects(coin), 6);
    // The new request adds 4 to the 6 already made, which gives 10. Had the first one gone on, its
    // missing 4 would have brought the total to 14.
    pool->PrePooling(coin, 4, 2, [&] { ++secondEnded; });
    world.StepFrames(5);
    EXPECT_EQ(firstEnded, 0);
    EXPECT_EQ(secondEnded, 1);
    EXPECT_EQ(pool->CountSpawnedObjects(coin), 10) << "the first's instances stay";

    int maxEnded = 0;
    pool->PrePoolingMax(coin, 8, 1, [&] { ++maxEnded; });
    EXPECT_EQ(maxEnded, 1) << "already over the maximum: at once";
    // The maximum counts existing instances, so only 12 − 10 = 2 are made, inside the call because
    // the amount per frame is 0.
    pool->PrePoolingMax(coin, 12, 0, [&] { ++maxEnded; });
    EXPECT_EQ(pool->CountSpawnedObjects(coin), 12);
    EXPECT_EQ(maxEnded, 2);
}

TEST_F(PoolFixture, RoutinesEndWithThePool) {
    int ended = 0;
    pool->PrePooling(coin, 6, 2, [&] { ++ended; });
    // The pre-pooling call has left 2 free instances; this request takes them at once and still
    // needs a third. Both routines therefore have work pending when the pool is deactivated.
    pool->GetSceneObjectsIterate(
        coin, 3, 1, [](GameObject*) {}, [&] { ++ended; });
    pool->gameObject()->SetActive(false);
    world.StepFrames(5);
    EXPECT_EQ(ended, 0);
}

TEST_F(PoolFixture, ParticlesPlayAtTheTemplatesRotationAndScale) {
    const Prefab spark = SparkTemplate();
    engine::ParticleSystem* first = pool->GetParticle(spark, Vector3{1, 0, 0});
    ASSERT_NE(first, nullptr);
    EXPECT_FLOAT_EQ(first->transform()->eulerAngles().z, 45);
    first->gameObject()->SetActive(false);
    // Turns the free instance away from 45° so that the check on reuse cannot pass by leftover
    // state.
    first->transform()->SetEulerAngles({0, 0, 10});
    EXPECT_EQ(pool->GetParticle(spark, Vector3{2, 0, 0}), first);
    EXPECT_FLOAT_EQ(first->transform()->eulerAngles().z, 45)
        << "a reused one turns back to the template's rotation";

    first->gameObject()->SetActive(false);
    // The number multiplies the template's scale, 2 × 1.5 = 3, instead of replacing it.
    pool->PlayParticleOnce(spark, Vector3{0, 3, 0}, 1.5f);
    EXPECT_TRUE(first->isPlaying());
    EXPECT_EQ(first->transform()->localScale(), Vector3(3, 3, 3));
    EXPECT_TRUE(first->gameObject()->activeSelf()) << "it is not given back afterwards";
    first->gameObject()->SetActive(false);
    // The overload with a rotation uses that rotation and not the template's 45°. It leaves the
    // scale alone, so a reused instance shows whatever size an earlier call set.
    pool->PlayParticleOnce(spark, Vector3{0, 0, 0}, Quaternion::Euler(0, 0, 90));
    EXPECT_EQ(first->transform()->localScale(), Vector3(3, 3, 3))
        << "without a scale it keeps the last";
    EXPECT_FLOAT_EQ(first->transform()->eulerAngles().z, 90);
    EXPECT_EQ(pool->GetParticles(spark, 2).size(), 2u);
    EXPECT_EQ(pool->GetLine(spark), nullptr) << "no line on the template";
}

TEST_F(PoolFixture, TheFirstPoolIsTheInstanceAndASecondDestroysItself) {
    EXPECT_EQ(ObjectPoolDictArray::Instance(), pool);
    auto* other = GameObject::Create("Second pool");
    other->AddComponent<Coin>();
    // These are Refs because the objects are destroyed during the step below: a Ref then tests as
    // false, where a raw pointer would dangle.
    engine::Ref<ObjectPoolDictArray> secondPool = other->AddComponent<ObjectPoolDictArray>();
    engine::Ref<GameObject> second = other;
    EXPECT_EQ(ObjectPoolDictArray::Instance(), pool);
    world.Step();
    EXPECT_FALSE(second) << "it went with its object and that object's other components";
    EXPECT_FALSE(secondPool);
    EXPECT_EQ(ObjectPoolDictArray::Instance(), pool);
    // Destruction takes effect in the step. After that no instance is registered, and the next
    // pool to be created takes over the role.
    engine::Object::Destroy(pool->gameObject());
    world.Step();
    EXPECT_EQ(ObjectPoolDictArray::Instance(), nullptr);
    EXPECT_FALSE(ObjectPoolDictArray::IsExistInstance());
    auto* third = GameObject::Create("Third pool")->AddComponent<ObjectPoolDictArray>();
    EXPECT_EQ(ObjectPoolDictArray::Instance(), third);
}

}  // namespace
}  // namespace game
