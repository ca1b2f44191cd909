/*
 * Checks the order of work inside a frame, the clocks each part of it sees, and what an App
 * resets, keeps or ends over its life. A World holds an App and runs one frame per Step; hooks and
 * small behaviours append to a journal or counter that is then compared with the expected result.
 * Because only one App may exist at a time, a test that needs a fresh one first closes the World's
 * scope or calls Restart.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/app/App.h"
#include "engine/app/Screen.h"
#include "engine/object/Behaviour.h"
#include "engine/object/GameObject.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/World.h"

namespace engine::test {
namespace {

using testing::World;
using Journal = std::vector<std::string>;

// Writes one word per callback into the test's journal. The pointer has no initial value, so it
// must be set after AddComponent and before the next Step, when Start first runs.
struct Stepper : Behaviour {
    Journal* journal;
    void Start() override {
        journal->push_back("Start");
        StartCoroutine(Waits());
    }
    void FixedUpdate() override { journal->push_back("FixedUpdate"); }
    void Update() override { journal->push_back("Update"); }
    void LateUpdate() override { journal->push_back("LateUpdate"); }
    // Writes at two points of a frame, after Update and after rendering. Its first run, begun by
    // Start, stops at NextFrame without writing, so the frame in which Start runs shows neither
    // word.
    Routine Waits() {
        for (;;) {
            co_await NextFrame();
            journal->push_back("routine");
            co_await EndOfFrame();
            journal->push_back("end-of-frame");
        }
    }
};

TEST(Frame, StepsRunInTheDocumentedOrder) {
    Journal journal;
    World world;
    auto& app = world.app();
    app.AddHook(FramePhase::Input, 0, [&] { journal.push_back("input"); });
    app.AddHook(FramePhase::FixedStep, 0, [&] { journal.push_back("physics"); });
    app.AddHook(FramePhase::PointerEvents, 0, [&] { journal.push_back("pointer"); });
    // Added before the hook with order 0, to show that the number decides who runs first and not
    // the time of adding.
    app.AddHook(FramePhase::Animate, 1, [&] { journal.push_back("animate-late"); });
    app.AddHook(FramePhase::Animate, 0, [&] { journal.push_back("animate"); });
    app.AddHook(FramePhase::Render, 0, [&] { journal.push_back("render"); });
    auto* s = GameObject::Create("s")->AddComponent<Stepper>();
    s->journal = &journal;
    // This frame uses up Start and brings the routine to its first wait. Its entries are cleared
    // so that the next frame shows only the repeating steps.
    world.Step(0.02);
    journal.clear();
    app.renderRequested = true;
    world.Step(0.02);
    EXPECT_EQ(journal, (Journal{"input", "FixedUpdate", "physics", "pointer", "Update", "routine", "animate",
                                "animate-late", "LateUpdate", "render", "end-of-frame"}));
}

TEST(Frame, ANewBehaviourStartsBeforeTheFirstFixedUpdateOfItsFrame) {
    Journal journal;
    World world;
    world.app().AddHook(FramePhase::Input, 0, [&] { journal.push_back("input"); });
    world.app().AddHook(FramePhase::PointerEvents, 0, [&] { journal.push_back("pointer"); });
    // One frame passes before the behaviour exists, so the test covers an object added between
    // frames of a running game.
    world.Step(0.02);
    GameObject::Create("s")->AddComponent<Stepper>()->journal = &journal;
    journal.clear();
    world.Step(0.02);
    EXPECT_EQ(journal, (Journal{"input", "Start", "FixedUpdate", "pointer", "Update", "LateUpdate"}));
}

struct MadeOnPointer : Behaviour {
    Journal* journal;
    void Start() override { journal->push_back("made.Start"); }
    void Update() override { journal->push_back("made.Update"); }
};

// Pointer events come after the fixed steps, so the Start calls made ahead of those steps are
// already over. The new object needs its Start later in the same frame, before Update reaches it.
TEST(Frame, ABehaviourMadeByAPointerEventStartsBeforeItsFirstUpdate) {
    Journal journal;
    World world;
    bool make = false;
    world.app().AddHook(FramePhase::PointerEvents, 0, [&] {
        // The exchange clears the flag as it reads it, so just one object is made. Setting the
        // journal after AddComponent works because Start does not run inside that call.
        if (std::exchange(make, false)) GameObject::Create("made")->AddComponent<MadeOnPointer>()->journal = &journal;
    });
    world.Step();
    make = true;
    world.Step();
    EXPECT_EQ(journal, (Journal{"made.Start", "made.Update"}));
}

// Records the clocks as they read inside each fixed step, to compare with the frame's own clock
// afterwards.
struct FixedClockProbe : Behaviour {
    std::vector<double> timeSeen, fixedTimeSeen, deltaSeen;
    void FixedUpdate() override {
        timeSeen.push_back(Time::time());
        fixedTimeSeen.push_back(Time::fixedTime());
        deltaSeen.push_back(Time::deltaTime());
    }
};

TEST(Frame, TimeInsideFixedUpdateIsTheFixedClock) {
    World world;
    auto* probe = GameObject::Create("probe")->AddComponent<FixedClockProbe>();
    world.Step(0.05);
    // A frame of 0.05 s holds two steps of 0.02 s; the remaining 0.01 s is too short for a third.
    ASSERT_EQ(probe->timeSeen.size(), 2u);
    EXPECT_NEAR(probe->timeSeen[0], 0.02, 1e-6);
    EXPECT_NEAR(probe->timeSeen[1], 0.04, 1e-6);
    EXPECT_EQ(probe->timeSeen, probe->fixedTimeSeen);
    EXPECT_NEAR(probe->deltaSeen[0], 0.02, 1e-6);
    EXPECT_NEAR(Time::time(), 0.05, 1e-6) << "the frame's clock again once the fixed steps are done";
    EXPECT_NEAR(Time::deltaTime(), 0.05, 1e-6);
}

// The cap of a third of a second applies before the time scale: 5 s at scale 0.5 gives 1/3 * 0.5 =
// 1/6 s, where scaling first would have left 1/3. The step count is the number of whole 0.02 s
// steps in the result, so 1/3 s gives 16, 1/6 s gives 8 and scale 0 gives none. The unscaled
// clocks keep the full frame length.
TEST(Frame, ALongFrameIsCappedAtMaximumDeltaTimeAsItsFixedStepsAre) {
    struct Case {
        double frame;
        float timeScale;
        double deltaTime;
        int fixedSteps;
    };
    const Case cases[] = {
        {0.2, 1, 0.2, 10},
        {1.0, 1, 1.0 / 3.0, 16},
        {5.0, 0.5f, 1.0 / 6.0, 8},
        {1.0, 0, 0, 0},
    };
    struct Counter : Behaviour {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.frame << " s at time scale " << c.timeScale);
        World world;
        auto* counter = GameObject::Create("c")->AddComponent<Counter>();
        Time::SetTimeScale(c.timeScale);
        world.Step(c.frame);
        EXPECT_NEAR(Time::deltaTime(), c.deltaTime, 1e-6);
        EXPECT_NEAR(Time::time(), c.deltaTime, 1e-6);
        EXPECT_NEAR(Time::unscaledDeltaTime(), c.frame, 1e-6) << "unscaled time is the clock's";
        EXPECT_NEAR(Time::realtimeSinceStartup(), c.frame, 1e-6);
        EXPECT_EQ(counter->fixed, c.fixedSteps);
    }
}

// An exception from one hook must not skip the later hooks of the same phase, which the counter in
// the second hook shows.
TEST(Frame, AFailingFrameHookIsLoggedAndTheFrameGoesOn) {
    World world;
    int later = 0;
    world.app().AddHook(FramePhase::Animate, 0, [] { throw std::runtime_error("hook broke"); });
    world.app().AddHook(FramePhase::Animate, 1, [&later] { ++later; });
    LogCapture log;
    world.Step();
    EXPECT_EQ(log.Count("frame hook: hook broke"), 1u);
    EXPECT_EQ(later, 1);
}

// The journal covers four frames. The first gives first, second and once; the second gives only
// second; the third gives nothing, as no hook is left; the fourth gives again and end, so a phase
// that became empty still accepts hooks.
TEST(Frame, ARemovedHookStopsAndAPhaseJoinedAgainRunsItsNewHook) {
    Journal journal;
    World world;
    auto& app = world.app();
    const App::HookId first =
        app.AddHook(FramePhase::Animate, 0, [&] { journal.push_back("first"); });
    const App::HookId second =
        app.AddHook(FramePhase::Animate, 1, [&] { journal.push_back("second"); });
    App::HookId once = 0;
    // The id is captured by reference because AddHook returns it only after the lambda has been
    // made.
    once = app.AddHook(FramePhase::EndOfFrame, 0, [&] {
        journal.push_back("once");
        app.RemoveHook(once);
    });
    world.Step();
    app.RemoveHook(first);
    world.Step();
    app.RemoveHook(second);
    app.RemoveHook(second);  // a second time does nothing
    world.Step();
    app.AddHook(FramePhase::Animate, 0, [&] { journal.push_back("again"); });
    app.AddHook(FramePhase::EndOfFrame, 0, [&] { journal.push_back("end"); });
    world.Step();
    EXPECT_EQ(journal, (Journal{"first", "second", "once", "second", "again", "end"}));
}

// Removal must stop the next hook at once, while the running hook's captures have to outlive its
// own call. Over two frames, seen equals word only if the first hook ran exactly once and the
// second never ran.
TEST(Frame, AHookThatRemovesItselfAndTheNextRunsToItsEndAndTheNextDoesNotRun) {
    World world;
    auto& app = world.app();
    // Long enough to live on the heap, so that a hook destroyed mid-call is caught by the
    // sanitizers when it reads its capture.
    const std::string word(64, 'w');
    std::string seen;
    App::HookId self = 0;
    App::HookId next = 0;
    self = app.AddHook(FramePhase::Animate, 0, [&app, &self, &next, &seen, word] {
        app.RemoveHook(self);
        app.RemoveHook(next);
        app.AddHook(FramePhase::EndOfFrame, 0, [] {});  // the list grows under the running hook
        seen += word;
    });
    next = app.AddHook(FramePhase::Animate, 1, [&seen, word] { seen += "next" + word; });
    world.Step();
    world.Step();
    EXPECT_EQ(seen, word);
}

TEST(Frame, TimeScaleScalesDeltaTimeButNotUnscaledTime) {
    World world;
    Time::SetTimeScale(0.5f);
    world.Step(0.1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::time(), 0.05f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.1f);
    // The count starts at 0 in a new App, so a single Step makes it 1.
    EXPECT_EQ(Time::frameCount(), 1);
}

TEST(Frame, FixedStepsFollowScaledTime) {
    World world;
    struct Counter : Behaviour {
        int fixed = 0;
        void FixedUpdate() override { ++fixed; }
    };
    auto* c = GameObject::Create("c")->AddComponent<Counter>();
    world.Step();  // starts it
    world.StepFrames(10, 0.02);
    // The starting frame counts too, so its default length must stay below one fixed step of 0.02
    // s; otherwise the total would pass ten.
    EXPECT_EQ(c->fixed, 10);
    Time::SetTimeScale(0);
    world.StepFrames(10, 0.02);
    EXPECT_EQ(c->fixed, 10);
}

// These settings are static and could leak from one World into the next. The inner scope ends the
// first App before the second is made.
TEST(App, NewAppResetsClassWideStateAndTime) {
    {
        World world;
        Time::SetTimeScale(0);
        Application::runInBackground = true;
        Screen::sleepTimeout = 0;
        world.StepFrames(3);
    }
    World world;
    EXPECT_EQ(Time::timeScale(), 1.f);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_FALSE(Application::runInBackground);
    EXPECT_EQ(Screen::sleepTimeout, -2);
}

TEST(App, PrefsSurviveANewAppOverTheSameDataFolder) {
    World world;
    Prefs::SetInt("coins", 7);
    Prefs::SetString("name", "tidy");
    Prefs::Save();
    // Restart replaces the App, so the values checked below must come back from the data folder
    // and not from the old App's memory.
    world.Restart();
    EXPECT_EQ(Prefs::GetInt("coins"), 7);
    EXPECT_EQ(Prefs::GetString("name"), "tidy");
}

TEST(App, DeviceIdentifierIsMadeOnceAndKept) {
    World world;
    const std::string id = Application::deviceUniqueIdentifier();
    EXPECT_EQ(id.size(), 32u);
    world.Restart();
    EXPECT_EQ(Application::deviceUniqueIdentifier(), id);
}

TEST(App, OnlyOneAppAtATime) {
    World world;
    // The World already holds a running App, so constructing another one throws.
    EXPECT_THROW(App second, std::logic_error);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// Starts as true so that the test also fails if Older's destructor never runs.
bool olderSawNewer = true;
struct Older : AppService {
    ~Older() override;
};
struct Newer : AppService {};
// Defined below Newer because the body names that type. The lookup runs while the App is ending
// its services, so App::Current must still answer then.
Older::~Older() { olderSawNewer = App::Current().FindService<Newer>() != nullptr; }

// Older is made first and therefore ends last. By then Newer is gone, and the lookup gives null
// although the App can still be reached.
TEST(App, ServicesEndNewestFirstAndAnEndedOneCannotBeFound) {
    {
        testing::World world;
        world.app().Service<Older>();
        world.app().Service<Newer>();
    }
    EXPECT_FALSE(olderSawNewer);
}

}  // namespace
}  // namespace engine::test
