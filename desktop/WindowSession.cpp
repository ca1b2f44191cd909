/*
 * Joins a window to the App's frame through two hooks. The Input hook turns waiting window events
 * into finger and key changes and then offers the driver the next one; the Render hook captures
 * the screen at the box's size and presents it. Both refit the box first, so that positions and
 * picture follow the window's current size.
 */
#include "desktop/WindowSession.h"

#include "desktop/Window.h"
#include "engine/app/Application.h"
#include "engine/app/Screen.h"
#include "engine/input/InputDriver.h"
#include "engine/render/RenderSystem.h"

namespace desktop {
namespace {
/// The frame after the close: long enough to count as a frame for whatever waits on time.
constexpr double kLastFrame = 1.0 / 60.0;
}  // namespace

WindowSession::WindowSession(engine::App& app, Window& window)
    : app_(app), window_(window), fingers_(engine::Screen::width(), engine::Screen::height()) {
    Fit();
    engine::InputDriver& driver = app.Service<engine::InputDriver>();
    // Events are taken before Feed, so a change can reach the driver in the frame its event
    // arrived. The hook holds a reference to the driver, which must therefore last as long as the
    // hook.
    inputHook_ = app.AddHook(engine::FramePhase::Input, kInputOrder, [this, &driver] {
        TakeEvents();
        fingers_.Feed(driver);
        // Every frame is drawn: the window is the phone's screen.
        app_.renderRequested = true;
    });
    renderHook_ = app.AddHook(engine::FramePhase::Render, 0, [this] { Show(); });
}

WindowSession::~WindowSession() {
    // Both hooks capture this session, so they must be gone before its members are.
    app_.RemoveHook(inputHook_);
    app_.RemoveHook(renderHook_);
}

void WindowSession::RunUntilClosed() {
    app_.RunRealtime();
    // The hooks are still registered here, so the window must still exist during this last step.
    app_.Step(kLastFrame);
}

void WindowSession::Fit() {
    box_ = Letterbox::Fit(engine::Screen::width(), engine::Screen::height(), window_.width(), window_.height());
}

void WindowSession::TakeEvents() {
    Fit();
    WindowEvent event;
    while (window_.Poll(event)) Take(event);
}

void WindowSession::Take(const WindowEvent& event) {
    using Kind = WindowEvent::Kind;
    using Button = WindowEvent::Button;
    const bool onPicture = box_.Contains(event.x, event.y);
    switch (event.kind) {
        case Kind::Close:
            closed_ = true;
            engine::Application::Quit();
            break;
        case Kind::FocusLost: fingers_.CancelAll(); break;
        case Kind::ButtonDown:
            // A press on a bar touches nothing: the phone's screen ends at the picture.
            if (!onPicture) break;
            if (event.button == Button::Left) fingers_.LeftDown(box_.ToScreen(event.x, event.y));
            else if (event.button == Button::Right) fingers_.RightDown(box_.ToScreen(event.x, event.y));
            break;
        case Kind::ButtonUp:
            // Taken on the bars too: otherwise a finger pressed on the picture and let go outside
            // it would stay down. The point is held to the screen's edge.
            if (event.button == Button::Left) fingers_.LeftUp(box_.ToScreenClamped(event.x, event.y));
            else if (event.button == Button::Right) fingers_.RightUp();
            break;
        case Kind::Motion: fingers_.MoveTo(box_.ToScreenClamped(event.x, event.y)); break;
        case Kind::Wheel:
            if (onPicture) fingers_.Wheel(event.wheel, box_.ToScreen(event.x, event.y));
            break;
        case Kind::BackDown: fingers_.BackDown(); break;
        case Kind::BackUp: fingers_.BackUp(); break;
    }
}

void WindowSession::Show() {
    Fit();
    // The frame must match the box exactly, because the SDL window does not show one of another
    // size.
    if (frame_.width() != box_.width || frame_.height() != box_.height) frame_.Resize(box_.width, box_.height);
    engine::RenderSystem::Current().Capture(frame_);
    window_.Present(frame_, box_);
}

}  // namespace desktop
