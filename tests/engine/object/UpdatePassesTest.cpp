// The update passes call every hook a behaviour has, however its class came by it, while
// skipping the behaviours that leave a hook as Behaviour has it.

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "HookRecorder.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/object/ObjectWorld.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

struct Counts {
    int update = 0, late = 0, fixed = 0;
    bool operator==(const Counts&) const = default;
};

// Gives the different behaviours a common base, so that the test can hold them in one array and
// read their counts alike.
struct Counting : Behaviour {
    Counts counts;
};

struct AllThree : Counting {
    void Update() override { ++counts.update; }
    void LateUpdate() override { ++counts.late; }
    void FixedUpdate() override { ++counts.fixed; }
};
struct Inherited : AllThree {};  // its hooks come from its base
struct LateOnly : Counting {
    void LateUpdate() override { ++counts.late; }
};
// The overrides are private by the default of `class`. C++ checks access against the type a
// virtual call goes through, so they can still be reached through Behaviour.
class Hidden : public Counting {  // hooks declared out of reach of the engine
    void Update() override { ++counts.update; }
    void FixedUpdate() override { ++counts.fixed; }
};
struct Replaced : AllThree {  // overrides again, and still counts
    // Adding 10 tells this override from the one it replaces: two frames give 20, and a call to
    // the base version would show up as a different number.
    void Update() override { counts.update += 10; }
};
struct None : Counting {};

TEST(UpdatePasses, EveryHookABehaviourHasRunsOncePerPass) {
    World world;
    GameObject* go = GameObject::Create("holder");
    const std::array<Counting*, 6> behaviours{go->AddComponent<AllThree>(), go->AddComponent<Inherited>(),
                                              go->AddComponent<LateOnly>(), go->AddComponent<Hidden>(),
                                              go->AddComponent<Replaced>(), go->AddComponent<None>()};
    world.Step(0.02);  // Start, then one of each pass
    world.Step(0.02);
    // How many fixed passes fit into two steps depends on the fixed time step, so the count of
    // AllThree serves as the reference. It must be above zero, or the zeros expected of the others
    // would prove nothing.
    const int fixed = behaviours[0]->counts.fixed;
    ASSERT_GT(fixed, 0);
    const std::array<Counts, 6> expected{Counts{2, 2, fixed}, Counts{2, 2, fixed}, Counts{0, 2, 0},
                                         Counts{2, 0, fixed}, Counts{20, 2, fixed}, Counts{0, 0, 0}};
    const std::array<const char*, 6> names{"all three", "inherited", "late only", "hidden", "replaced", "none"};
    for (size_t i = 0; i < behaviours.size(); ++i) {
        const Counts& got = behaviours[i]->counts;
        EXPECT_EQ(got, expected[i]) << names[i] << ": " << got.update << " " << got.late << " " << got.fixed;
    }
}

// Does something to the others once, in the middle of the Update pass.
struct Meddler : Behaviour {
    std::function<void(Meddler&)> act;
    void Update() override {
        // std::exchange empties act before the call, so it runs in one frame only. The function
        // then lives in a temporary on the stack, which lets it destroy this Meddler while it is
        // still running.
        if (act) std::exchange(act, nullptr)(*this);
    }
};
// Has no Update, so it stands for a behaviour that is changed during a pass it takes no part in.
// The journal must be set before the first frame, as the hook uses it unchecked.
struct LateRecorder : Behaviour {
    Journal* journal = nullptr;
    void LateUpdate() override { journal->push_back("late.LateUpdate"); }
};
// The empty overrides are deliberate: they give a Filler a place in both passes without adding to
// a journal.
struct Filler : Behaviour {
    void Update() override {}
    void LateUpdate() override {}
};

// The names are relative to the meddler in pass order: before has had its Update when act runs,
// after has not.
struct Cast {
    HookRecorder* before;
    Meddler* meddler;
    HookRecorder* after;
    LateRecorder* late;
};

struct MidPassCase {
    const char* name;
    std::function<void(Cast&)> prepare;  // before the frame, after every behaviour started
    std::function<void(Cast&, Meddler&)> act;
    Journal expected;  // the frame of the change
    Journal next;      // the frame after it
};

HookRecorder* Recorder(Journal& journal, const char* label) {
    BuildScope build;  // its hooks wait for the journal
    auto* r = GameObject::Create(label)->AddComponent<HookRecorder>();
    r->journal = &journal;
    r->label = label;
    // The journals are compared entry by entry, so fixed passes, whose number per frame depends on
    // the time step, are kept out.
    r->noteFixedUpdate = false;
    return r;
}

TEST(UpdatePasses, WhatAHookChangesMidPassTakesEffectInTheRestOfThePass) {
    // "b" is the recorder before the meddler and "a" the one after it; the meddler itself writes
    // nothing.
    const Journal all{"b.Update", "a.Update", "b.LateUpdate", "a.LateUpdate", "late.LateUpdate"};
    const Journal withoutAfter{"b.Update", "b.LateUpdate", "late.LateUpdate"};
    const Journal withoutLate{"b.Update", "a.Update", "b.LateUpdate", "a.LateUpdate"};
    // Each row expects two frames: the one in which act runs, where hooks called by the change
    // appear between b.Update and the rest of the pass, and the settled one after it. A behaviour
    // enabled in mid-pass still gets its Update in that pass if it has already started.
    const std::vector<MidPassCase> cases{
        {"nothing", nullptr, [](Cast&, Meddler&) {}, all, all},
        {"destroys a later one",
         nullptr,
         [](Cast& c, Meddler&) { Object::DestroyImmediate(c.after->gameObject()); },
         {"b.Update", "a.OnDisable", "a.OnDestroy", "b.LateUpdate", "late.LateUpdate"},
         withoutAfter},
        {"destroys an earlier one",
         nullptr,
         [](Cast& c, Meddler&) { Object::DestroyImmediate(c.before->gameObject()); },
         {"b.Update", "b.OnDisable", "b.OnDestroy", "a.Update", "a.LateUpdate", "late.LateUpdate"},
         {"a.Update", "a.LateUpdate", "late.LateUpdate"}},
        {"destroys itself", nullptr,
         [](Cast&, Meddler& self) { Object::DestroyImmediate(self.gameObject()); }, all, all},
        {"destroys one with only a LateUpdate", nullptr,
         [](Cast& c, Meddler&) { Object::DestroyImmediate(c.late->gameObject()); }, withoutLate,
         withoutLate},
        {"disables a later one",
         nullptr,
         [](Cast& c, Meddler&) { c.after->SetEnabled(false); },
         {"b.Update", "a.OnDisable", "b.LateUpdate", "late.LateUpdate"},
         withoutAfter},
        {"deactivates a later one",
         nullptr,
         [](Cast& c, Meddler&) { c.after->gameObject()->SetActive(false); },
         {"b.Update", "a.OnDisable", "b.LateUpdate", "late.LateUpdate"},
         withoutAfter},
        {"enables a later one that has started",
         [](Cast& c) { c.after->SetEnabled(false); },
         [](Cast& c, Meddler&) { c.after->SetEnabled(true); },
         {"b.Update", "a.OnEnable", "a.Update", "b.LateUpdate", "a.LateUpdate", "late.LateUpdate"},
         all},
        {"disables the one with only a LateUpdate", nullptr,
         [](Cast& c, Meddler&) { c.late->SetEnabled(false); }, withoutLate, withoutLate},
        {"adds behaviours, enough to move the lists",
         nullptr,
         [](Cast& c, Meddler&) {
             // The new recorder wakes and is enabled at once, but gets no Update or LateUpdate in
             // this frame. Its Start opens the next frame, ahead of b.Update, and its other hooks
             // then come after the older ones.
             Recorder(*c.before->journal, "n");
             for (int i = 0; i < 300; ++i) GameObject::Create("filler")->AddComponent<Filler>();
         },
         {"b.Update", "n.Awake", "n.OnEnable", "a.Update", "b.LateUpdate", "a.LateUpdate",
          "late.LateUpdate"},
         {"n.Start", "b.Update", "a.Update", "n.Update", "b.LateUpdate", "a.LateUpdate",
          "late.LateUpdate", "n.LateUpdate"}},
    };
    for (const MidPassCase& c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;  // outlives the world, whose teardown still writes to it
        World world;
        // A braced list is evaluated from left to right, so the objects are created as b, meddler,
        // a, late. The expected journals rely on that order.
        Cast cast{Recorder(journal, "b"), GameObject::Create("meddler")->AddComponent<Meddler>(),
                  Recorder(journal, "a"), GameObject::Create("late")->AddComponent<LateRecorder>()};
        cast.late->journal = &journal;
        // This frame gets every Start over with. Clearing the journal after prepare also drops
        // what the preparation wrote, such as a.OnDisable.
        world.Step();
        if (c.prepare) c.prepare(cast);
        journal.clear();
        // The captures by reference hold because act runs and is emptied in the Step just below,
        // while c and cast are still in scope.
        cast.meddler->act = [&](Meddler& self) { c.act(cast, self); };
        world.Step();
        EXPECT_EQ(journal, c.expected);
        journal.clear();
        world.Step();
        EXPECT_EQ(journal, c.next);
    }
}

}  // namespace
}  // namespace engine::test
