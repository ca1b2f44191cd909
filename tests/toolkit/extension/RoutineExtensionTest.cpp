/*
 * Checks helpers that run an action later: after some frames, after scaled or unscaled seconds, or
 * once a predicate holds. The fixture supplies a host behaviour and a journal in which the host
 * and the delayed actions write their frame numbers, so order within a frame can be read back. The
 * Wait forms start on a host at once, whereas the Delay forms hand back a routine that does
 * nothing until it is started. Time moves only when a test steps the world.
 */
#include "toolkit/extension/RoutineExtension.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/Time.h"
#include "engine/object/GameObject.h"
#include "engine/testing/World.h"

namespace game {
namespace {

using engine::Time;
using namespace RoutineExtension;

/// Marks the frames at which things happen: Update writes "u<frame>" before routines resume.
struct Host : engine::Behaviour {
    // Not owned, and it must be set before the next frame, because both callbacks write through it
    // without a null check.
    std::vector<std::string>* journal = nullptr;
    void Update() override { journal->push_back("u" + std::to_string(Time::frameCount())); }
    void LateUpdate() override { journal->push_back("l" + std::to_string(Time::frameCount())); }
};

struct DelayFixture : ::testing::Test {
    engine::testing::World world;
    std::vector<std::string> journal;
    Host* host = nullptr;
    int runs = 0;
    DelayFixture() {
        host = engine::GameObject::Create("host")->AddComponent<Host>();
        host->journal = &journal;
        // One frame is run and its entries are dropped, so tests begin with a host that has
        // already been updated and with an empty journal.
        world.Step();
        journal.clear();
    }
    // The action keeps a copy of the label but only a pointer to the fixture, so it must not run
    // after the fixture is gone.
    ActionCallback Mark(const std::string& label) {
        return [this, label] {
            ++runs;
            journal.push_back(label + std::to_string(Time::frameCount()));
        };
    }
};

TEST_F(DelayFixture, FrameDelays) {
    const int now = Time::frameCount();
    const auto handle = WaitFrames(host, Mark("frames"), 2);
    EXPECT_TRUE(handle.IsRunning());
    // One frame more than the delay is stepped, so a second run of the action would show in the
    // count.
    world.StepFrames(3);
    const std::string due = "frames" + std::to_string(now + 2);
    ASSERT_NE(std::find(journal.begin(), journal.end(), due), journal.end());
    EXPECT_EQ(runs, 1);

    WaitFrames(host, Mark("zero"), 0);
    EXPECT_EQ(runs, 2) << "no frames: inside the call";
}

TEST_F(DelayFixture, OneFrameMeansTheEndOfThisFrame) {
    // Started from an Update, it runs after this frame's LateUpdate, not in the next frame.
    struct Starter : engine::Behaviour {
        DelayFixture* fixture = nullptr;
        bool started = false;
        void Update() override {
            // Without this guard every further Update would start another delay.
            if (started) return;
            started = true;
            WaitOneFrame(this, fixture->Mark("end"));
        }
    };
    engine::GameObject::Create("starter")->AddComponent<Starter>()->fixture = this;
    world.Step();
    const std::string frame = std::to_string(Time::frameCount());
    // Comparing the whole journal fixes the order as well as the content: the action comes after
    // LateUpdate and carries the same frame number.
    EXPECT_EQ(journal, (std::vector<std::string>{"u" + frame, "l" + frame, "end" + frame}));
}

TEST_F(DelayFixture, ScaledDelaysStandStillAtTimeScaleZeroAndUnscaledOnesDoNot) {
    WaitToDo(host, Mark("scaled"), 0.5f);
    WaitToDoUnscaled(host, Mark("real"), 0.5f);
    // Entries end in a frame number, so they are matched by their beginning; rfind with position 0
    // can only match there.
    const auto ran = [&](const std::string& label) {
        return std::any_of(journal.begin(), journal.end(),
                           [&](const std::string& e) { return e.rfind(label, 0) == 0; });
    };
    Time::SetTimeScale(0);
    // A full second passes, twice what the unscaled delay needs, while the scaled clock gains
    // nothing and still has its whole 0.5 s to wait.
    world.StepSeconds(1);
    EXPECT_TRUE(ran("real"));
    EXPECT_FALSE(ran("scaled"));
    Time::SetTimeScale(1);
    world.StepSeconds(0.5);
    EXPECT_TRUE(ran("scaled"));
    EXPECT_EQ(runs, 2);
}

TEST_F(DelayFixture, ADurationOfZeroOrLessRunsAtOnceAndStartsNothing) {
    EXPECT_FALSE(WaitToDo(host, Mark("now"), 0));
    EXPECT_FALSE(WaitToDoUnscaled(host, Mark("now"), -1));
    EXPECT_EQ(runs, 2);
    EXPECT_TRUE(WaitToDo(host, Mark("later"), 0.01f));
    EXPECT_EQ(runs, 2);
    world.Step();
    EXPECT_EQ(runs, 3);
    EXPECT_TRUE(WaitToDo(host, nullptr, 0.01f)) << "an empty action is simply skipped";
    world.Step();
}

TEST_F(DelayFixture, PredicateDelays) {
    bool ready = true;
    EXPECT_FALSE(WaitToDoUntil(host, Mark("ready"), [&] { return ready; }));
    EXPECT_EQ(runs, 1) << "already true: inside the call";
    ready = false;
    EXPECT_TRUE(WaitToDoUntil(host, Mark("ready"), [&] { return ready; }));
    world.StepFrames(3);
    EXPECT_EQ(runs, 1);
    ready = true;
    world.Step();
    EXPECT_EQ(runs, 2);
    // A missing predicate is refused inside the call, unlike a missing action, which is skipped
    // when its time comes.
    EXPECT_THROW(WaitToDoUntil(host, Mark("x"), nullptr), std::invalid_argument);
}

TEST_F(DelayFixture, DeactivatingOrDestroyingTheHostCancelsTheAction) {
    WaitToDo(host, Mark("cancelled"), 0.1f);
    WaitFrames(host, Mark("cancelled"), 1);
    host->gameObject()->SetActive(false);
    world.StepSeconds(0.5);
    // Activating the host again does not revive its delays: the count is still 0 after another
    // half second.
    host->gameObject()->SetActive(true);
    auto* other = engine::GameObject::Create("other")->AddComponent<Host>();
    other->journal = &journal;
    WaitToDoUnscaled(other, Mark("cancelled"), 0.1f);
    engine::Object::Destroy(other->gameObject());
    world.StepSeconds(0.5);
    EXPECT_EQ(runs, 0);
}

TEST_F(DelayFixture, DelayFormsReturnTheRoutineUnstarted) {
    // The 0.2 s count from the start of the routine, not from its creation, so the half second
    // stepped here does not use them up.
    engine::Routine routine = DelayToDo(Mark("own"), 0.2f);
    world.StepSeconds(0.5);
    EXPECT_EQ(runs, 0);
    host->StartCoroutine(std::move(routine));
    world.StepSeconds(0.25);
    EXPECT_EQ(runs, 1);
    // StartCoroutine runs a routine up to its first wait. With zero frames there is no wait, so
    // the action has run when the call returns.
    host->StartCoroutine(DelayFrames(Mark("f"), 0));
    EXPECT_EQ(runs, 2);
    bool go = false;
    host->StartCoroutine(DelayToDoUntil(Mark("u"), [&] { return go; }));
    go = true;
    world.Step();
    EXPECT_EQ(runs, 3);
}

}  // namespace
}  // namespace game
