/*
 * Drives a WindowSession with a scripted window, steps the engine by hand and checks both
 * directions of traffic. Events pushed into FakeWindow are taken up by the session during a step
 * and read back as touches, keys or a quit request through Input and Application. Pictures go the
 * other way: what the renderer draws arrives in FakeWindow's Present, which keeps the latest one
 * for comparison. An event has to be pushed before the step that should see it.
 */
#include "desktop/WindowSession.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "desktop/Window.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/routine/Routine.h"
#include "engine/routine/Waits.h"
#include "engine/testing/World.h"
#include "tests/engine/render/RenderTestSupport.h"

namespace desktop {
namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

// A window that plays back scripted events and keeps what it was shown.
class FakeWindow final : public Window {
public:
    // Hands events out oldest first. With none left it returns false and does not touch the
    // caller's event.
    bool Poll(WindowEvent& event) override {
        ++polls;
        if (events.empty()) return false;
        event = events.front();
        events.pop_front();
        return true;
    }
    [[nodiscard]] int width() const override { return w; }
    [[nodiscard]] int height() const override { return h; }
    // Overwrites the previous picture and box, so after several frames a test sees the last one,
    // while presents tells how many came.
    void Present(const engine::RgbaImage& frame, const Letterbox& box) override {
        shown = frame;
        shownBox = box;
        ++presents;
    }

    void Push(WindowEvent::Kind kind, int x = 0, int y = 0, WindowEvent::Button button = WindowEvent::Button::Left,
              float wheel = 0) {
        // The initializer follows the field order of WindowEvent, where the button comes before
        // the position, unlike in the parameters of Push.
        events.push_back({kind, button, x, y, wheel});
    }

    std::deque<WindowEvent> events;
    // Half of the 1080x1920 screen in both directions, so by default there are no bars and one
    // window pixel covers two screen units.
    int w = 540, h = 960;
    int polls = 0, presents = 0;
    engine::RgbaImage shown;
    Letterbox shownBox;
};

class WindowSessionTest : public ::testing::Test {
protected:
    // A session is a local of the test body, so it is gone before the world and the window it was
    // built on.
    engine::testing::World world;
    FakeWindow window;
};

TEST_F(WindowSessionTest, APressInTheWindowIsAFingerAtTheSameSpotOfTheScreen) {
    WindowSession session(world.app(), window);
    window.Push(WindowEvent::Kind::ButtonDown, 270, 480);
    // Queued together with the press, yet the motion shows one frame later: the first step reports
    // Began at the pressed spot, the second Moved.
    window.Push(WindowEvent::Kind::Motion, 100, 100);
    world.Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    EXPECT_EQ(Input::GetTouch(0).position, session.letterbox().ToScreen(270, 480));
    // Pixel centres are mapped and y is flipped: x = (270 + 0.5) * 2 = 541, y = 1920 - (480 + 0.5)
    // * 2 = 959.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(541, 959));
    world.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(201, 1719));
    window.Push(WindowEvent::Kind::ButtonUp, 100, 100);
    world.Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(WindowSessionTest, BarsTakeNoPressAndTheScreenFollowsAResizedWindow) {
    // At 600 high the picture is 600 * 1080 / 1920 = 337.5 wide, which leaves a bar of about 231
    // on either side. The points at x 50, 100 and 700 below therefore all lie in bars.
    window.w = 800;
    window.h = 600;
    WindowSession session(world.app(), window);
    EXPECT_EQ(session.letterbox(), Letterbox::Fit(1080, 1920, 800, 600));
    window.Push(WindowEvent::Kind::ButtonDown, 100, 300);
    window.Push(WindowEvent::Kind::Wheel, 700, 300, WindowEvent::Button::Left, 2);
    window.Push(WindowEvent::Kind::ButtonDown, 50, 300, WindowEvent::Button::Right);
    world.StepFrames(3);
    EXPECT_EQ(Input::touchCount(), 0);
    window.Push(WindowEvent::Kind::ButtonUp, 100, 300);

    // No event announces the new size; the session has to notice it from width() and height()
    // during the step.
    window.w = 1080;
    window.h = 1920;
    window.Push(WindowEvent::Kind::ButtonDown, 10, 10);
    world.Step();
    EXPECT_EQ(session.letterbox(), Letterbox::Fit(1080, 1920, 1080, 1920));
    ASSERT_EQ(Input::touchCount(), 1);
    // The window now matches the screen one to one, so only the half pixel and the flip remain:
    // 1920 - 10.5 = 1909.5.
    EXPECT_EQ(Input::GetTouch(0).position, Vector2(10.5f, 1909.5f));
}

TEST_F(WindowSessionTest, EveryFrameShowsWhatTheRendererDrawsAtThePicturesSize) {
    engine::test::MainCamera2D()->backgroundColor = engine::Color::blue();
    window.w = 800;
    window.h = 600;
    WindowSession session(world.app(), window);
    world.StepFrames(3);
    EXPECT_EQ(window.presents, 3);
    EXPECT_EQ(window.shownBox, session.letterbox());
    ASSERT_EQ(window.shown.width(), session.letterbox().width);
    ASSERT_EQ(window.shown.height(), session.letterbox().height);
    engine::RgbaImage expected(window.shown.width(), window.shown.height());
    // Draws the same scene again at the same size, which gives a reference for the picture the
    // window received.
    engine::RenderSystem::Current().Capture(expected);
    EXPECT_EQ(window.shown, expected);
    EXPECT_EQ(window.shown.Get(0, 0), (engine::Color32{0, 0, 255, 255}));
    // The screen's own picture is not drawn for the window.
    EXPECT_TRUE(engine::RenderSystem::Current().screenFrame().empty());
}

TEST_F(WindowSessionTest, EscapeIsTheBackKeyAndALostPointerLetsTheFingerGo) {
    WindowSession session(world.app(), window);
    window.Push(WindowEvent::Kind::BackDown);
    // Press and release fall into one frame, and the key must still be seen as pressed in it.
    window.Push(WindowEvent::Kind::BackUp);
    world.Step();
    EXPECT_TRUE(Input::GetKeyDown(engine::KeyCode::Escape));
    world.Step();
    window.Push(WindowEvent::Kind::ButtonDown, 200, 200);
    // No ButtonUp follows, so the touch has to end through the lost focus: Began in the first
    // frame, Canceled in the second.
    window.Push(WindowEvent::Kind::FocusLost);
    world.StepFrames(2);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
}

// Something the game asks for in the frame the window closes: it is done one frame later, as a
// deferred save is.
class OneFrameLater : public engine::Behaviour {
public:
    void Update() override {
        // Without the started flag a new coroutine would begin in each further frame after the
        // quit request.
        if (!started && engine::Application::quitRequested()) {
            started = true;
            StartCoroutine(Later());
        }
    }
    engine::Routine Later() {
        co_await engine::NextFrame();
        done = true;
    }
    bool started = false;
    bool done = false;
};

TEST_F(WindowSessionTest, ClosingEndsTheRunAfterTheFrameThatTheCloseLeftWorkFor) {
    auto* pending = engine::GameObject::Create("pending")->AddComponent<OneFrameLater>();
    WindowSession session(world.app(), window);
    // An ordinary frame first, so that the component is already running when the close arrives.
    world.Step();
    window.Push(WindowEvent::Kind::Close);
    // Without a frame rate the real clock does not wait, so this returns at once.
    engine::Application::SetTargetFrameRate(-1);
    session.RunUntilClosed();
    EXPECT_TRUE(session.closed());
    EXPECT_TRUE(engine::Application::quitRequested());
    EXPECT_TRUE(pending->started);
    // Set one frame after the coroutine began, so the loop must have run a further frame after the
    // one that saw the close.
    EXPECT_TRUE(pending->done);
}

}  // namespace
}  // namespace desktop
