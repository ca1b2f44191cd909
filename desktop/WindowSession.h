#pragma once
// Plays the running App in a desktop window. It joins the frame twice: before the input driver's
// Input step it takes the window's events (the mouse as fingers, Escape as the back key, closing
// as the app being closed), and in the Render step it draws the screen at the size the window
// shows it and presents it. Nothing in the game knows about the window.

#include "desktop/Letterbox.h"
#include "desktop/MouseFingers.h"
#include "engine/app/App.h"
#include "engine/render/RgbaImage.h"

namespace desktop {

class Window;
struct WindowEvent;

class WindowSession {
public:
    /// Order in the Input step: before the input driver (0), which applies what was fed.
    static constexpr int kInputOrder = -100;

    /// Both must outlive the session; the session's hooks leave the App with it.
    WindowSession(engine::App& app, Window& window);
    ~WindowSession();
    WindowSession(const WindowSession&) = delete;
    WindowSession& operator=(const WindowSession&) = delete;

    /// Steps the App on the real clock until the window is closed, then one more frame so that
    /// the saves the last frame asked for are written (they wait for the next frame).
    void RunUntilClosed();

    /// The picture shown last: the screen at the letterbox's size, bottom row first.
    [[nodiscard]] const engine::RgbaImage& frame() const { return frame_; }
    /// Where the window shows the screen now.
    [[nodiscard]] const Letterbox& letterbox() const { return box_; }
    /// The window asked to close; the App is then told to quit.
    [[nodiscard]] bool closed() const { return closed_; }

private:
    void TakeEvents();
    void Take(const WindowEvent& event);
    void Show();
    void Fit();

    engine::App& app_;
    Window& window_;
    MouseFingers fingers_;
    Letterbox box_;
    engine::RgbaImage frame_;
    engine::App::HookId inputHook_ = 0;
    engine::App::HookId renderHook_ = 0;
    bool closed_ = false;
};

}  // namespace desktop
