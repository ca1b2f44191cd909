/*
 * Exercises the static hub that runs per-frame, per-second and end-of-frame actions, a queue of
 * one-time actions and a bus of named events, all tied to one hidden host object. Every test
 * builds a World first, registers lambdas or bound methods that write to local counters or logs,
 * then drives them with world.Step or HEvent::Invoke and compares what was written. The failure
 * tests pin the order inside a frame: per-frame actions come before the per-second tick, and
 * end-of-frame actions before the one-time action. Registered callables hold references to locals,
 * so those locals must live until the last step.
 */
#include "foundation/host/HEvent.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/app/Time.h"
#include "engine/core/Log.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/testing/World.h"

namespace game {
namespace {

using engine::Action;
using engine::testing::World;

// Looks at scene roots only, so a child object of the same name is not counted. The walk includes
// the scene of objects kept across loads, where the host lives, so a second host would show up as
// a count of 2.
int CountObjectsNamed(const std::string& name) {
    int count = 0;
    for (auto* scene : engine::ObjectWorld::Current().Scenes().AllWithObjects())
        for (auto* root : scene->roots)
            if (root->name() == name) ++count;
    return count;
}

// Records calls as a plain class of the game would, through bound members.
struct Listener {
    // Borrowed, not owned: the vector must outlive the listener and the actions bound to it.
    std::vector<std::string>* log;
    std::string tag;
    void Tick() { log->push_back(tag); }
    // Appends the tag and the first argument, so an argument of 7 gives "a:7" and an empty list
    // gives "a:-1". std::any_cast wants the exact stored type, so a first argument that is not an
    // int throws std::bad_any_cast.
    void OnEvent(const std::vector<std::any>& args) {
        log->push_back(tag + ":" + std::to_string(args.empty() ? -1 : std::any_cast<int>(args[0])));
    }
};

TEST(HEvent, FirstUseMakesOneHiddenHostKeptAcrossSceneLoads) {
    World world;
    // Reading host() does not make the host; the registration that follows does.
    EXPECT_EQ(HEvent::host(), nullptr);
    HEvent::AddActionPerFrame([] {});
    HEvent::Invoke("Evt_Nothing");
    HEvent::Init();
    EXPECT_EQ(CountObjectsNamed("[HTimer]"), 1);
    ASSERT_NE(HEvent::host(), nullptr);
    EXPECT_TRUE(HEvent::host()->gameObject()->sceneData()->isDontDestroyOnLoad);
}

TEST(HEvent, LongFrameGivesOneTickAndResetsTheAccumulator) {
    World world;
    int ticks = 0;
    HEvent::AddActionPerSecond([&] { ++ticks; });
    world.Step();  // the host's first frame
    EXPECT_TRUE(HEvent::host()->isActive);
    EXPECT_EQ(HEvent::host()->iOnceTime, 1);
    world.StepFrames(3, 0.25);
    EXPECT_EQ(ticks, 0);
    // A long frame counts maximumDeltaTime, which takes the count past the second.
    world.Step(2.5);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(HEvent::host()->fTimeOneSecond, 0.f);
    // 0.7 s of the next frames are not enough: the dropped remainder does not carry over.
    world.StepFrames(7, 0.1);
    EXPECT_EQ(ticks, 1);
    // The 0.7 s since the reset plus this 0.3 s reach one second, so the second tick falls here.
    world.Step(0.3);
    EXPECT_EQ(ticks, 2);
}

TEST(HEvent, FirstFrameOfTheHostGivesNoTickBeforeItIsActive) {
    World world;
    int ticks = 0;
    HEvent::AddActionPerSecond([&] { ++ticks; });
    // Registering makes the host at once, but it stays inactive with a zero iOnceTime until its
    // first frame has run.
    EXPECT_FALSE(HEvent::host()->isActive);
    EXPECT_EQ(HEvent::host()->iOnceTime, 0);
    world.Step(0.5);
    EXPECT_EQ(ticks, 0);
}

TEST(HEvent, TimeScaleZeroStopsOnlyThePerSecondList) {
    World world;
    int perFrame = 0, perSecond = 0, endOfFrame = 0;
    HEvent::AddActionPerFrame([&] { ++perFrame; });
    HEvent::AddActionPerSecond([&] { ++perSecond; });
    HEvent::AddActionLastFrame([&] { ++endOfFrame; });
    // With a scale of zero the scaled frame time is zero, so the per-second accumulator never
    // grows. The other two lists go by frames, not by time, and keep running.
    engine::Time::SetTimeScale(0);
    world.StepFrames(180);
    EXPECT_EQ(perSecond, 0);
    EXPECT_EQ(perFrame, 180);
    EXPECT_EQ(endOfFrame, 180);
    EXPECT_EQ(HEvent::host()->fTimeOneSecond, 0.f);
}

TEST(HEvent, OneTimeActionsRunOnePerFrameEndOldestFirst) {
    World world;
    std::vector<std::string> log;
    HEvent::AddActionLastFrame([&] { log.push_back("end"); });
    HEvent::AddActionLastFrameOneTime([&] {
        log.push_back("a");
        // Queued while the queue is being served, this goes behind b and c, which were already
        // waiting, and so runs in the fourth frame.
        HEvent::AddActionLastFrameOneTime([&] { log.push_back("queued by a"); });
    });
    HEvent::AddActionLastFrameOneTime([&] { log.push_back("b"); });
    HEvent::AddActionLastFrameOneTime([&] { log.push_back("c"); });
    // One inner list per frame. The permanent action "end" comes first each time, then at most one
    // queued action, and the fifth frame shows that the queue is empty again.
    const std::vector<std::vector<std::string>> perFrame = {
        {"end", "a"}, {"end", "b"}, {"end", "c"}, {"end", "queued by a"}, {"end"}};
    for (const auto& expected : perFrame) {
        log.clear();
        world.Step();
        EXPECT_EQ(log, expected);
    }
}

TEST(HEvent, OneTimeActionFromAnotherThreadRunsOnTheMainThread) {
    World world;
    HEvent::Init();
    const auto mainId = std::this_thread::get_id();
    std::thread::id ranOn;
    bool ran = false;
    std::thread producer([&] { HEvent::AddActionLastFrameOneTime([&] { ran = true; ranOn = std::this_thread::get_id(); }); });
    // The join orders the producer's work before the check below, so a false `ran` means the
    // action was queued and not run on the producer's thread.
    producer.join();
    EXPECT_FALSE(ran);
    world.Step();
    EXPECT_TRUE(ran);
    EXPECT_EQ(ranOn, mainId);
}

TEST(HEvent, OffThreadQueueingNeverMakesTheHostAndIsDrainedOnceItExists) {
    World world;
    int ran = 0;
    std::vector<std::thread> producers;
    for (int i = 0; i < 4; ++i)
        producers.emplace_back([&] {
            // The increment needs no atomic: the producers only queue the lambda, and its body
            // runs later inside StepFrames on the test's thread.
            for (int k = 0; k < 25; ++k) HEvent::AddActionLastFrameOneTime([&] { ++ran; });
        });
    for (auto& t : producers) t.join();
    // Queueing 100 actions from other threads has made no host. They wait until Init, called on
    // the test's thread, creates one.
    EXPECT_EQ(HEvent::host(), nullptr);
    EXPECT_EQ(CountObjectsNamed("[HTimer]"), 0);
    HEvent::Init();
    // At one action per frame, 99 frames run 99 of the 4 x 25 = 100 actions, the host's first
    // frame included. The five frames after that run the last one and then find nothing.
    world.StepFrames(99);
    EXPECT_EQ(ran, 99);
    world.StepFrames(5);
    EXPECT_EQ(ran, 100);
}

TEST(HEvent, ListsAreOrderedMultisetsWithIdentityOfObjectAndMethod) {
    World world;
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    HEvent::AddActionPerFrame(Action<>::Bind(&a, &Listener::Tick));
    HEvent::AddActionPerFrame(Action<>::Bind(&b, &Listener::Tick));
    // The same object and method may be registered twice, and each registration gives its own
    // call.
    HEvent::AddActionPerFrame(Action<>::Bind(&a, &Listener::Tick));
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));

    // A freshly built action of the same object and method removes the most recent registration.
    HEvent::RemoveActionPerFrame(Action<>::Bind(&a, &Listener::Tick));
    log.clear();
    world.Step();
    // The order tells which copy went: removing the last "a" from a, b, a leaves a, b, while
    // removing the first would leave b, a.
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));

    Listener never{&log, "never"};
    // Neither an unregistered object nor a new lambda matches an entry, so both removals leave the
    // list as it was. The method alone is not enough for a match, since `never` shares Tick with
    // the others.
    HEvent::RemoveActionPerFrame(Action<>::Bind(&never, &Listener::Tick));
    HEvent::RemoveActionPerFrame([] {});
    log.clear();
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST(HEvent, ChangesDuringARunCountFromTheNextRun) {
    World world;
    std::vector<std::string> log;
    Listener late{&log, "late"};
    HEvent::AddActionLastFrame([&] {
        log.push_back("adder");
        // Each run of the adder appends one more `late`. The first run therefore logs only
        // "adder", and the second logs one "late" from the first run, although a second copy has
        // been added by then.
        HEvent::AddActionLastFrame(Action<>::Bind(&late, &Listener::Tick));
    });
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"adder"}));
    log.clear();
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"adder", "late"}));
}

TEST(HEvent, BusCallsHandlersInOrderWithTheSameArguments) {
    World world;
    std::vector<std::string> log;
    Listener a{&log, "a"}, b{&log, "b"};
    HEvent::AddListener("Evt_ChangeCurrency", HEvent::Event::Bind(&a, &Listener::OnEvent));
    HEvent::AddListener("Evt_ChangeCurrency", HEvent::Event::Bind(&b, &Listener::OnEvent));
    HEvent::AddListener("Evt_ChangeCurrency", HEvent::Event::Bind(&a, &Listener::OnEvent));
    HEvent::Invoke("Evt_ChangeCurrency", {std::any(7)});
    EXPECT_EQ(log, (std::vector<std::string>{"a:7", "b:7", "a:7"}));

    log.clear();
    // Publishing a name without handlers does nothing and does not throw.
    HEvent::Invoke("Evt_NobodyListens", {std::any(1)});
    HEvent::Invoke("Evt_ChangeCurrency");
    EXPECT_EQ(log, (std::vector<std::string>{"a:-1", "b:-1", "a:-1"}));
}

TEST(HEvent, RemovingTheOnlyHandlerSilencesTheNameUntilAHandlerIsAddedAgain) {
    World world;
    std::vector<std::string> log;
    Listener a{&log, "a"};
    HEvent::AddListener("Evt_LevelCompleted", HEvent::Event::Bind(&a, &Listener::OnEvent));
    // Removal uses a newly built action, which matches because it binds the same object and method
    // as the one added.
    HEvent::RemoveListener("Evt_LevelCompleted", HEvent::Event::Bind(&a, &Listener::OnEvent));
    HEvent::RemoveListener("Evt_NeverAdded", HEvent::Event::Bind(&a, &Listener::OnEvent));
    HEvent::Invoke("Evt_LevelCompleted");
    EXPECT_TRUE(log.empty());
    HEvent::AddListener("Evt_LevelCompleted", HEvent::Event::Bind(&a, &Listener::OnEvent));
    HEvent::Invoke("Evt_LevelCompleted");
    EXPECT_EQ(log, (std::vector<std::string>{"a:-1"}));
}

TEST(HEvent, HandlerAddedDuringInvokeIsNotCalledInThatInvoke) {
    World world;
    std::vector<std::string> log;
    Listener late{&log, "late"};
    HEvent::AddListener("Evt_X", [&](const std::vector<std::any>&) {
        log.push_back("first");
        // The second Invoke adds another copy as well, but calls only the one left by the first,
        // hence a single "late:-1".
        HEvent::AddListener("Evt_X", HEvent::Event::Bind(&late, &Listener::OnEvent));
    });
    HEvent::Invoke("Evt_X");
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
    log.clear();
    HEvent::Invoke("Evt_X");
    EXPECT_EQ(log, (std::vector<std::string>{"first", "late:-1"}));
}

TEST(HEvent, FailingHandlerStopsLaterHandlersAndReachesThePublisher) {
    World world;
    std::vector<std::string> log;
    HEvent::AddListener("Evt_X", [&](const std::vector<std::any>&) { log.push_back("one"); });
    HEvent::AddListener("Evt_X", [](const std::vector<std::any>&) { throw std::runtime_error("boom"); });
    HEvent::AddListener("Evt_X", [&](const std::vector<std::any>&) { log.push_back("three"); });
    // An exception on the bus passes through Invoke to its caller, and "three" is never reached.
    // Failures in the host's frame actions end up in the log instead, as the next tests check.
    EXPECT_THROW(HEvent::Invoke("Evt_X"), std::runtime_error);
    EXPECT_EQ(log, (std::vector<std::string>{"one"}));
}

TEST(HEvent, FailingPerFrameActionDelaysTheTickToTheNextFrame) {
    World world;
    engine::LogCapture capture;
    int ticks = 0;
    bool fail = false;
    HEvent::AddActionPerFrame([&] {
        if (fail) throw std::runtime_error("per-frame failure");
    });
    HEvent::AddActionPerSecond([&] { ++ticks; });
    world.Step();
    // Three frames of 0.3 s make 0.9 s, so the failing frame is the one that passes the second.
    world.StepFrames(3, 0.3);  // just short of a second
    fail = true;
    world.Step(0.3);
    EXPECT_EQ(ticks, 0);
    EXPECT_TRUE(capture.Contains("per-frame failure"));
    fail = false;
    // The failed frame's 0.3 s was still counted: without it the total would be about 0.91 s and
    // this short frame could not tick. The tick that was due is late by one frame, not lost.
    world.Step(0.01);
    EXPECT_EQ(ticks, 1);
}

TEST(HEvent, FailingEndOfFrameActionDelaysTheOneTimeActionAndFailedOneTimeIsNotRetried) {
    World world;
    engine::LogCapture capture;
    bool failEnd = true;
    int oneTimeRuns = 0, failingRuns = 0;
    HEvent::AddActionLastFrame([&] {
        if (failEnd) throw std::runtime_error("end failure");
    });
    HEvent::AddActionLastFrameOneTime([&] {
        ++failingRuns;
        throw std::runtime_error("one-time failure");
    });
    HEvent::AddActionLastFrameOneTime([&] { ++oneTimeRuns; });
    world.Step();
    // The end-of-frame failure cut this frame short before the queue was reached, so the one-time
    // action is still waiting.
    EXPECT_EQ(failingRuns, 0);
    failEnd = false;
    world.Step();
    // The action throws but has already left the queue, so the next frame goes on to the second
    // action instead of running it again.
    EXPECT_EQ(failingRuns, 1);
    EXPECT_EQ(oneTimeRuns, 0);
    world.Step();
    EXPECT_EQ(failingRuns, 1);
    EXPECT_EQ(oneTimeRuns, 1);
}

TEST(HEvent, RoutinesOnTheHostOutliveTheirStarterAndStopByHandle) {
    World world;
    int steps = 0;
    // The lambda captures nothing and takes the counter as a parameter, so the routine does not
    // depend on the closure object. The counter itself is held by reference and must outlive the
    // routine.
    auto counting = [](int& n) -> engine::Routine {
        for (;;) {
            ++n;
            co_await engine::NextFrame();
        }
    };
    engine::Coroutine handle = HEvent::CallStartCoroutine(counting(steps));
    // The routine runs up to its first co_await at the start call, before any frame. Three frames
    // then bring the count from 1 to 4.
    EXPECT_EQ(steps, 1);
    world.StepFrames(3);
    EXPECT_EQ(steps, 4);
    HEvent::CallStopCoroutine(handle);
    world.StepFrames(3);
    EXPECT_EQ(steps, 4);
}

TEST(HEvent, NewHostKeepsTheActionListsAndStartsAnEmptyEventMap) {
    World world;
    int perFrame = 0;
    std::vector<std::string> log;
    HEvent::AddActionPerFrame([&] { ++perFrame; });
    HEvent::AddListener("Evt_X", [&](const std::vector<std::any>&) { log.push_back("x"); });
    // Destroying the host takes its event map with it, while the action lists are static and
    // survive. A game that replaces the host must therefore add its bus listeners again, but not
    // its actions.
    engine::Object::DestroyImmediate(HEvent::host()->gameObject());
    EXPECT_EQ(HEvent::host(), nullptr);
    HEvent::Init();
    world.Step();
    EXPECT_EQ(perFrame, 1);
    HEvent::Invoke("Evt_X");
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(HEvent::actionPerFrame.Count(), 3u);  // two empty actions and ours
}

TEST(HEvent, SceneLoadRaisesTheSceneLoadListWithItsBuildIndex) {
    World world;
    world.app().scenes().Register("Menu", 3, [] { engine::GameObject::Create("menu root"); });
    HEvent::Init();
    std::vector<int> indexes;
    // The build index arrives as an int32_t inside std::any, and the cast must name that type.
    // With at(0), an empty argument list would throw instead of reading past the end.
    HEvent::evtSceneLoad.Add([&](const std::vector<std::any>& args) { indexes.push_back(std::any_cast<int32_t>(args.at(0))); });
    world.LoadScene("Menu");
    EXPECT_EQ(indexes, std::vector<int>{3});
}

}  // namespace
}  // namespace game
