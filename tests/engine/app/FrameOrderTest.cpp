#include <gtest/gtest.h>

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

struct Stepper : Behaviour {
    Journal* journal;
    void Start() override {
        journal->push_back("Start");
        StartCoroutine(Waits());
    }
    void FixedUpdate() override { journal->push_back("FixedUpdate"); }
    void Update() override { journal->push_back("Update"); }
    void LateUpdate() override { journal->push_back("LateUpdate"); }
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
    app.AddHook(FramePhase::Animate, 1, [&] { journal.push_back("animate-late"); });
    app.AddHook(FramePhase::Animate, 0, [&] { journal.push_back("animate"); });
    app.AddHook(FramePhase::Render, 0, [&] { journal.push_back("render"); });
    auto* s = GameObject::Create("s")->AddComponent<Stepper>();
    s->journal = &journal;
    world.Step(0.02);
    journal.clear();
    app.renderRequested = true;
    world.Step(0.02);
    EXPECT_EQ(journal, (Journal{"input", "FixedUpdate", "physics", "pointer", "Update", "routine", "animate",
                                "animate-late", "LateUpdate", "render", "end-of-frame"}));
}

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

TEST(Frame, TimeScaleScalesDeltaTimeButNotUnscaledTime) {
    World world;
    Time::SetTimeScale(0.5f);
    world.Step(0.1);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(Time::time(), 0.05f);
    EXPECT_FLOAT_EQ(Time::realtimeSinceStartup(), 0.1f);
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
    EXPECT_EQ(c->fixed, 10);
    Time::SetTimeScale(0);
    world.StepFrames(10, 0.02);
    EXPECT_EQ(c->fixed, 10);
}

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
    EXPECT_THROW(App second, std::logic_error);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

bool olderSawNewer = true;
struct Older : AppService {
    ~Older() override;
};
struct Newer : AppService {};
Older::~Older() { olderSawNewer = App::Current().FindService<Newer>() != nullptr; }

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
