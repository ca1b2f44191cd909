/*
 * Checks when lifecycle hooks run and in what order, from creation through enabling and updating
 * to destruction. Many tests add HookRecorder components through AddRecorder, step a World frame
 * by frame and compare the shared journal with the exact list expected; others use small local
 * behaviours that keep what they saw in their own fields. The journal is often cleared after the
 * set-up so that the list covers one action. Where an object may be destroyed, a Ref rather than a
 * raw pointer tells whether it survived.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/ObjectWorld.h"
#include "engine/testing/World.h"
#include "HookRecorder.h"

namespace engine::test {
namespace {

using testing::World;

// The scope closes when the function returns, so on an active object Awake and OnEnable are
// already in the journal when the caller goes on, unless the caller holds a scope of its own.
HookRecorder* AddRecorder(GameObject* go, Journal& journal, std::string label) {
    // Mirrors a builder: values are set before the hooks run.
    BuildScope build;
    auto* r = go->AddComponent<HookRecorder>();
    r->journal = &journal;
    r->label = std::move(label);
    return r;
}

TEST(Lifecycle, AwakeAndOnEnableRunInsideAddComponentOutsideABuild) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;
    auto* go = GameObject::Create("a");
    // A recorder would show nothing here: its journal is still null when Awake runs inside
    // AddComponent.
    struct Probe : Behaviour {
        bool awoke = false;
        void Awake() override { awoke = true; }
    };
    auto* probe = go->AddComponent<Probe>();
    EXPECT_TRUE(probe->awoke);
}

TEST(Lifecycle, StartRunsOnceBeforeTheFirstUpdate) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;
    AddRecorder(GameObject::Create("a"), journal, "a");
    world.StepFrames(2);
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.LateUpdate", "a.FixedUpdate",
                                "a.Update", "a.LateUpdate"}))
        << "the first frame of 1/60 s has no fixed step after Start; the second has one before Update";
}

TEST(Lifecycle, InactiveObjectGetsNoHooksUntilActivated) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;
    auto* go = GameObject::Create("a");
    // Deactivated before the recorder is added; on an active object Awake would run at once.
    go->SetActive(false);
    AddRecorder(go, journal, "a");
    world.StepFrames(3);
    EXPECT_TRUE(journal.empty());
    go->SetActive(true);
    // Both hooks run inside SetActive, before the next frame.
    EXPECT_EQ(journal, (Journal{"a.Awake", "a.OnEnable"}));
    world.Step();
    EXPECT_EQ(journal.back(), "a.LateUpdate");
    // Index 2 is the entry right after Awake and OnEnable. What lies between Start and LateUpdate
    // is left open.
    EXPECT_EQ(journal[2], "a.Start");
}

TEST(Lifecycle, DisabledBehaviourAwakensButDoesNotStart) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;
    auto* go = GameObject::Create("a");
    HookRecorder* r;
    {
        BuildScope build;
        r = go->AddComponent<HookRecorder>();
        r->journal = &journal;
        // Disabled while the scope still holds the hooks back, so OnEnable never gets its turn.
        r->SetEnabled(false);
    }
    world.StepFrames(2);
    // Awake depends on the object being active, not on the component being enabled.
    EXPECT_EQ(journal, (Journal{"r.Awake"}));
    r->SetEnabled(true);
    world.Step();
    EXPECT_EQ(journal, (Journal{"r.Awake", "r.OnEnable", "r.Start", "r.FixedUpdate", "r.Update", "r.LateUpdate"}))
        << "this frame has a fixed step, and it comes after Start";
}

TEST(Lifecycle, DeactivatingAParentDisablesTheWholeHierarchyInOrder) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;
    auto* parent = GameObject::Create("p");
    auto* child = GameObject::Create("c", parent->transform());
    AddRecorder(parent, journal, "p");
    AddRecorder(child, journal, "c");
    journal.clear();
    parent->SetActive(false);
    EXPECT_EQ(journal, (Journal{"p.OnDisable", "c.OnDisable"}));
    EXPECT_FALSE(child->activeInHierarchy());
    // The child's own flag is untouched; only the combined state changed.
    EXPECT_TRUE(child->activeSelf());
    journal.clear();
    // The child is already inactive through its parent, so this changes its own flag and writes no
    // hook.
    child->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(journal, (Journal{"p.OnEnable"})) << "a child inactive by itself stays so";
}

TEST(Lifecycle, BuildScopeDefersAwakeUntilValuesAreSet) {
    World world;
    struct Configured : Behaviour {
        int value = 0;
        // -1 tells "Awake has not run" from "Awake ran and saw the default 0".
        int seenInAwake = -1;
        void Awake() override { seenInAwake = value; }
    };
    Configured* c;
    {
        BuildScope build;
        c = GameObject::Create("a")->AddComponent<Configured>();
        c->value = 7;
        EXPECT_EQ(c->seenInAwake, -1);
    }
    EXPECT_EQ(c->seenInAwake, 7);
}

TEST(Lifecycle, DestroyTakesEffectAtTheEndOfTheFrame) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;
    auto* go = GameObject::Create("a");
    // Without fixed steps the list is the same whichever frame holds one.
    AddRecorder(go, journal, "a")->noteFixedUpdate = false;
    world.Step();
    Ref<GameObject> ref(go);
    journal.clear();
    Object::Destroy(go);
    EXPECT_TRUE(ref) << "still there until the end of the frame";
    world.Step();
    EXPECT_FALSE(ref);
    // The object still gets its whole last frame; the teardown hooks come after LateUpdate.
    EXPECT_EQ(journal, (Journal{"a.Update", "a.LateUpdate", "a.OnDisable", "a.OnDestroy"}));
}

TEST(Lifecycle, DestroyImmediateRunsHooksInsideTheCall) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;
    auto* parent = GameObject::Create("p");
    AddRecorder(parent, journal, "p");
    AddRecorder(GameObject::Create("c", parent->transform()), journal, "c");
    journal.clear();
    Ref<GameObject> ref(parent);
    Object::DestroyImmediate(parent);
    EXPECT_FALSE(ref);
    // Two passes over the hierarchy: every OnDisable comes before the first OnDestroy, with the
    // parent ahead of the child in each pass.
    EXPECT_EQ(journal, (Journal{"p.OnDisable", "c.OnDisable", "p.OnDestroy", "c.OnDestroy"}));
}

TEST(Lifecycle, OnDestroyRunsOnlyForComponentsThatAwoke) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;
    auto* go = GameObject::Create("a");
    // The object is inactive before the recorder arrives, so Awake never runs and no OnDestroy is
    // owed.
    go->SetActive(false);
    AddRecorder(go, journal, "a");
    Object::DestroyImmediate(go);
    EXPECT_TRUE(journal.empty());
}

TEST(Lifecycle, DelayedDestroyWaitsForScaledTime) {
    World world;
    Ref<GameObject> ref(GameObject::Create("a"));
    Object::Destroy(ref.get(), 0.5f);
    // The checks fall at about 0.45 s and 0.55 s, a step either side of the 0.5 s delay, so
    // rounding in the summed steps cannot decide the result.
    world.StepSeconds(0.45, 0.05);
    EXPECT_TRUE(ref);
    world.StepSeconds(0.1, 0.05);
    EXPECT_FALSE(ref);
}

TEST(Lifecycle, ComponentDestroyLeavesTheObject) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;
    auto* go = GameObject::Create("a");
    auto* r = AddRecorder(go, journal, "a");
    // Passing the component, not its object, removes the component alone.
    Object::Destroy(r);
    EXPECT_EQ(go->GetComponent<HookRecorder>(), r) << "until the end of the frame";
    world.Step();
    EXPECT_EQ(go->GetComponent<HookRecorder>(), nullptr);
    EXPECT_NE(go->transform(), nullptr);
}

// Adds a recorder to its dying object from OnDestroy, or a child with one from OnDisable.
struct AddsWhileDying : Behaviour {
    Journal* journal = nullptr;
    bool fromOnDisable = false;
    void OnDisable() override {
        // Parented to the dying object, so the new child joins a hierarchy already being torn
        // down.
        if (fromOnDisable) AddRecorder(GameObject::Create("late", transform()), *journal, "late");
    }
    void OnDestroy() override {
        if (!fromOnDisable) AddRecorder(gameObject(), *journal, "late");
    }
};

TEST(Lifecycle, WhatHooksAddToADyingObjectEndsWithIt) {
    for (const bool fromOnDisable : {false, true}) {
        SCOPED_TRACE(fromOnDisable ? "a child made in OnDisable"
                                   : "a component added in OnDestroy");
        Journal journal;
        World world;
        auto* go = GameObject::Create("a");
        auto* adder = go->AddComponent<AddsWhileDying>();
        // Setting the fields after AddComponent is early enough, as they are first read during the
        // teardown.
        adder->journal = &journal;
        adder->fromOnDisable = fromOnDisable;
        Object::DestroyImmediate(go);
        // Stepping on shows that nothing added late gets a Start or an Update afterwards.
        world.StepFrames(2);
        // Both cases give one list: what is added late still gets a full set of paired hooks, each
        // once.
        EXPECT_EQ(journal,
                  (Journal{"late.Awake", "late.OnEnable", "late.OnDisable", "late.OnDestroy"}));
        EXPECT_EQ(world.app().world().BehaviourCount(), 0u);
    }
}

TEST(Lifecycle, AComponentWhoseOnDestroyDestroysItsObjectEndsOnce) {
    Journal journal;
    World world;
    struct TakesItsObject : Behaviour {
        // Re-enters destruction: the object goes while one of its components is still being
        // destroyed.
        void OnDestroy() override { Object::DestroyImmediate(gameObject()); }
    };
    auto* go = GameObject::Create("a");
    AddRecorder(go, journal, "other");
    auto* taker = go->AddComponent<TakesItsObject>();
    Ref<GameObject> ref(go);
    // Only the component is destroyed here; its OnDestroy then takes the object and the recorder
    // beside it.
    Object::DestroyImmediate(taker);
    EXPECT_FALSE(ref);
    world.Step();
    // The sibling's teardown hooks appear once each, although two destructions overlap.
    EXPECT_EQ(journal,
              (Journal{"other.Awake", "other.OnEnable", "other.OnDisable", "other.OnDestroy"}));
}

TEST(Lifecycle, AHierarchyBeingDestroyedKeepsItsShape) {
    World world;
    struct Detacher : Behaviour {
        Transform* outsider = nullptr;
        void OnDestroy() override {
            // Both changes are refused and each logs one message, which makes the count of 2
            // below.
            transform()->DetachChildren();
            outsider->SetParent(transform());
        }
    };
    auto* parent = GameObject::Create("parent");
    Ref<GameObject> child(GameObject::Create("child", parent->transform()));
    Ref<GameObject> outsider(GameObject::Create("outsider"));
    parent->AddComponent<Detacher>()->outsider = outsider->transform();
    LogCapture log;
    Object::DestroyImmediate(parent);
    EXPECT_FALSE(child) << "a child cannot leave its dying parent";
    ASSERT_TRUE(outsider) << "nor can an object join it";
    // The refused object stays at the root, with no link to the destroyed parent.
    EXPECT_EQ(outsider->transform()->parent(), nullptr);
    EXPECT_EQ(log.CountContaining("is being destroyed"), 2u);
}

TEST(Lifecycle, ExceptionInAHookIsLoggedWithTheObjectNameAndTheFrameGoesOn) {
    Journal journal;
    World world;
    struct Thrower : Behaviour {
        int updates = 0;
        void Update() override {
            ++updates;
            throw std::runtime_error("boom");
        }
    };
    auto* t = GameObject::Create("Bomb")->AddComponent<Thrower>();
    // Created second, so its Update comes after the one that throws and shows that the frame was
    // not cut short.
    AddRecorder(GameObject::Create("after"), journal, "after");
    LogCapture log;
    world.StepFrames(2);
    // A throw does not disable the behaviour; it is called again in the next frame.
    EXPECT_EQ(t->updates, 2);
    EXPECT_EQ(log.Count("Bomb: boom"), 2u);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "after.Update"), 2);
}

TEST(Lifecycle, ExecutionOrderOverridesCreationOrder) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;
    AddRecorder(GameObject::Create("a"), journal, "a")->noteFixedUpdate = false;
    auto* b = AddRecorder(GameObject::Create("b"), journal, "b");
    b->noteFixedUpdate = false;
    // The lower number runs first, so b goes ahead of a in Update and in LateUpdate alike, though
    // a was created earlier.
    world.app().world().SetExecutionOrder(b, -1);
    // The first frame uses up Start, which would otherwise be in the list.
    world.Step();
    journal.clear();
    world.Step();
    EXPECT_EQ(journal, (Journal{"b.Update", "a.Update", "b.LateUpdate", "a.LateUpdate"}));
}

TEST(Lifecycle, FindObjectOfTypeSkipsInactiveUnlessAsked) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;
    auto* go = GameObject::Create("a");
    auto* r = AddRecorder(go, journal, "a");
    go->SetActive(false);
    EXPECT_EQ(GameObject::FindObjectOfType<HookRecorder>(), nullptr);
    EXPECT_EQ(GameObject::FindObjectOfType<HookRecorder>(true), r);
    go->SetActive(true);
    EXPECT_EQ(GameObject::FindObjectsOfType<HookRecorder>().size(), 1u);
    EXPECT_EQ(GameObject::Find("a"), go);
}

TEST(Lifecycle, FindObjectOfTypeFindsADisabledBehaviourOnAnActiveObject) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;
    auto* r = AddRecorder(GameObject::Create("a"), journal, "a");
    r->SetEnabled(false);
    // The search looks at whether the object is active, not at whether the component is enabled.
    EXPECT_EQ(GameObject::FindObjectOfType<HookRecorder>(), r);
    EXPECT_EQ(GameObject::FindObjectsOfType<HookRecorder>(), std::vector<HookRecorder*>{r});
    r->gameObject()->SetActive(false);
    EXPECT_EQ(GameObject::FindObjectOfType<HookRecorder>(), nullptr);
    EXPECT_TRUE(GameObject::FindObjectsOfType<HookRecorder>().empty());
}

TEST(Lifecycle, GetComponentInChildrenSearchesDepthFirstAndSkipsInactive) {
    Journal journal;  // outlives the world, whose teardown still writes to it
    World world;
    auto* root = GameObject::Create("root");
    // The inactive child comes first in depth-first order, so which recorder is found shows
    // whether it was skipped.
    auto* hidden = GameObject::Create("hidden", root->transform());
    auto* deep = GameObject::Create("deep", GameObject::Create("mid", root->transform())->transform());
    auto* inHidden = AddRecorder(hidden, journal, "h");
    auto* inDeep = AddRecorder(deep, journal, "d");
    hidden->SetActive(false);
    EXPECT_EQ(root->GetComponentInChildren<HookRecorder>(), inDeep);
    EXPECT_EQ(root->GetComponentInChildren<HookRecorder>(true), inHidden);
    // The search upwards starts at the object itself, so it finds deep's own Transform and not
    // that of mid.
    EXPECT_EQ(inDeep->GetComponentInParent<Transform>(), deep->transform());
}

TEST(Lifecycle, KeptObjectsSurviveASingleSceneLoad) {
    World world;
    // The function builds the scene's contents when it loads; finding "fresh" below shows that it
    // ran.
    world.app().scenes().Register("Next", 1, [] { GameObject::Create("fresh"); });
    Ref<GameObject> kept(GameObject::Create("kept"));
    Ref<GameObject> dropped(GameObject::Create("dropped"));
    // Only this call sets the two objects apart; without it "kept" would go with the old scene, as
    // "dropped" does.
    Object::DontDestroyOnLoad(kept.get());
    world.LoadScene("Next");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(dropped);
    EXPECT_NE(GameObject::Find("fresh"), nullptr);
}

}  // namespace
}  // namespace engine::test
