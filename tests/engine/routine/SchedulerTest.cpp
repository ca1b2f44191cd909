/*
 * Checks that the scheduler never resumes a routine whose host is gone or going, and that it keeps
 * no record of one. The tests cover a host that dies while its routine is parked, a wait condition
 * that ends its own routine or host, and starts made from OnDestroy. Each case uses a new World,
 * steps it a few frames and then reads the scheduler's counts, where zero live routines means
 * nothing was left behind.
 */
#include "engine/routine/Scheduler.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/routine/Routine.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;

// Counts before its first wait too, so a total of zero proves that the routine never began, not
// merely that it was not resumed.
Routine CountSegments(int& segments) {
    ++segments;
    co_await NextFrame();
    ++segments;
    co_await NextFrame();
    ++segments;
}

// An object that is neither a component nor a scene object: nothing stops its routines when it
// dies, so only the scheduler's own look at the host keeps them from resuming.
struct PlainHost : Object {
    using Object::Object;
};

struct WaitCase {
    const char* name;
    // Builds the wait when the routine awaits it, so that a condition can count its tests in the
    // counter of the current run. The other kinds ignore the argument.
    std::function<detail::SchedulerAwaiter(int& conditionTests)> wait;
};

// Holds the case by reference, so the table of cases must outlive the routine.
Routine WaitOnce(const WaitCase& kind, int& conditionTests, int& resumed) {
    co_await kind.wait(conditionTests);
    ++resumed;
}

TEST(Scheduler, ARoutineWhoseHostDiedIsNeverResumedNorItsConditionTested) {
    const WaitCase cases[] = {
        {"next frame", [](int&) { return NextFrame(); }},
        {"end of frame", [](int&) { return EndOfFrame(); }},
        {"fixed step", [](int&) { return FixedStep(); }},
        {"seconds", [](int&) { return Seconds(0.01f); }},
        {"condition", [](int& tests) { return Until([&tests] { return ++tests > 0; }); }},
    };
    for (const WaitCase& kind : cases) {
        SCOPED_TRACE(kind.name);
        World world;
        auto* host = new PlainHost("plain");
        int conditionTests = 0, resumed = 0;
        StartRoutine(host, WaitOnce(kind, conditionTests, resumed));
        Object::DestroyImmediate(host);
        // The 0.01 s wait is over within the first 0.05 s frame, so a timer that ignored the dead
        // host would resume the routine here.
        world.StepFrames(3, 0.05);
        EXPECT_EQ(resumed, 0);
        EXPECT_EQ(conditionTests, 0) << "a condition may reach into the dead host";
        EXPECT_EQ(world.app().scheduler().LiveRoutineCount(), 0u) << "its record is freed";
        // The wait itself must be gone from the scheduler as well as the routine's record.
        EXPECT_EQ(world.app().scheduler().ParkedCount(), 0u);
    }
}

// Takes the condition by value and moves it into the wait, so the routine owns it and destroys it
// when it is stopped.
Routine UntilThenCount(std::function<bool()> condition, int& resumed) {
    co_await Until(std::move(condition));
    ++resumed;
}

TEST(Scheduler, ARoutineStoppedOrLeftHostlessByItsOwnConditionDoesNotResume) {
    enum class Act { StopItsRoutine, DestroyItsHost };
    for (const Act act : {Act::StopItsRoutine, Act::DestroyItsHost}) {
        SCOPED_TRACE(act == Act::StopItsRoutine ? "stops its routine" : "destroys its host");
        World world;
        auto* host = new PlainHost("plain");
        int resumed = 0;
        // Captured by reference because it is filled only when StartRoutine returns. The condition
        // is first tested in a later frame, so the id is there by then.
        Coroutine handle;
        // Touches nothing of its own after acting: stopping the routine destroys this lambda.
        auto condition = [&handle, host, act] {
            if (act == Act::StopItsRoutine) {
                Scheduler::Current().Stop(handle.id());
            } else {
                Object::DestroyImmediate(host);
            }
            // Asks for a resume in the same call that ended the routine or its host. The scheduler
            // must therefore look at both again after the test, not only before it.
            return true;
        };
        handle = StartRoutine(host, UntilThenCount(condition, resumed));
        world.StepFrames(3);
        EXPECT_EQ(resumed, 0);
        EXPECT_FALSE(handle.IsRunning());
        EXPECT_EQ(world.app().scheduler().LiveRoutineCount(), 0u);
        EXPECT_EQ(world.app().scheduler().ParkedCount(), 0u);
        // In the other case the condition has already destroyed the host, and a second destroy
        // would use a dead pointer.
        if (act == Act::StopItsRoutine) Object::DestroyImmediate(host);
    }
}

// Starts a routine from its OnDestroy, on itself or on another behaviour of the dying hierarchy.
struct StartsWhenDestroyed : Behaviour {
    // Null means that the routine is started on this behaviour itself.
    Behaviour* on = nullptr;
    // Must be set before the object dies, since OnDestroy dereferences it unchecked.
    int* segments = nullptr;
    Coroutine started;
    void OnDestroy() override { started = (on ? on : this)->StartCoroutine(CountSegments(*segments)); }
};
struct Plain : Behaviour {};

enum class Death { Destroy, DestroyImmediate, SceneUnload };
// EarlierSibling is a behaviour added to the same object before the starter. Parent sits on the
// root, with the starter on a child object below it.
enum class Target { Itself, EarlierSibling, Parent };

// In each case the start must be refused: no segment runs, no record stays, and exactly one error
// is logged.
TEST(Scheduler, ARoutineStartedOnAHierarchyBeingDestroyedNeverRuns) {
    struct Case {
        const char* name;
        Target target;
        Death death;
    };
    const Case cases[] = {
        {"itself, at the end of the frame", Target::Itself, Death::Destroy},
        {"itself, at once", Target::Itself, Death::DestroyImmediate},
        {"an earlier sibling", Target::EarlierSibling, Death::DestroyImmediate},
        {"the dying parent", Target::Parent, Death::Destroy},
        {"itself, in a scene unload", Target::Itself, Death::SceneUnload},
        {"the parent, in a scene unload", Target::Parent, Death::SceneUnload},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world;
        int segments = 0;
        StartsWhenDestroyed* starter = nullptr;
        GameObject* root = nullptr;
        // Runs as the builder of the "Doomed" scene, so the hierarchy belongs to that scene and
        // goes with it. The pointers are captured by reference to hand the objects back to the
        // test.
        auto build = [&] {
            root = GameObject::Create("root");
            auto* parentBehaviour = root->AddComponent<Plain>();
            GameObject* holder = c.target == Target::Parent ? GameObject::Create("child", root->transform()) : root;
            auto* sibling = holder->AddComponent<Plain>();
            starter = holder->AddComponent<StartsWhenDestroyed>();
            starter->segments = &segments;
            if (c.target == Target::EarlierSibling) starter->on = sibling;
            if (c.target == Target::Parent) starter->on = parentBehaviour;
        };
        world.app().scenes().Register("Doomed", 0, build);
        // An empty scene, there only so that loading it unloads "Doomed".
        world.app().scenes().Register("Next", 1, [] {});
        world.LoadScene("Doomed");
        // Confirms that the load ran the builder, since root and starter are set nowhere else.
        ASSERT_NE(starter, nullptr);
        // Begins after the scene is loaded, so the count of one takes in only what the destruction
        // logs.
        LogCapture log;
        switch (c.death) {
            case Death::Destroy: Object::Destroy(root); break;
            case Death::DestroyImmediate: Object::DestroyImmediate(root); break;
            case Death::SceneUnload: SceneManager::LoadScene("Next"); break;
        }
        // A plain Destroy takes effect only at the end of a frame, so OnDestroy may run during
        // these steps. The later frames would resume a routine that had slipped through.
        world.StepFrames(4);
        EXPECT_EQ(segments, 0);
        EXPECT_EQ(world.app().scheduler().LiveRoutineCount(), 0u);
        EXPECT_EQ(log.CountLevel(LogLevel::Error), 1u) << "the refused start is logged";
    }
}

}  // namespace
}  // namespace engine::test
