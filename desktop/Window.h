#pragma once
// A desktop window that shows the game's picture and reports the mouse, the back key and its own
// closing. The game never sees it: WindowSession turns its events into the input driver's
// fingers and shows what the renderer draws.

#include <memory>
#include <string>

#include "desktop/Letterbox.h"

namespace engine {
class RgbaImage;
}

namespace desktop {

struct WindowEvent {
    enum class Kind {
        Close,      ///< the user closed the window (or asked the process to end)
        FocusLost,  ///< the window no longer gets the pointer: held buttons are let go
        ButtonDown,
        ButtonUp,
        Motion,
        Wheel,
        BackDown,  ///< Escape (or a back key) went down; repeats are not reported
        BackUp,
    };
    enum class Button { Left, Right, Other };

    Kind kind = Kind::Close;
    Button button = Button::Left;
    /// The pointer, in window pixels from the top left.
    int x = 0;
    int y = 0;
    /// Wheel notches, positive away from the user.
    float wheel = 0;
};

class Window {
public:
    virtual ~Window() = default;

    /// Takes the next waiting event; false when there is none.
    virtual bool Poll(WindowEvent& event) = 0;
    /// The drawable area, in pixels.
    [[nodiscard]] virtual int width() const = 0;
    [[nodiscard]] virtual int height() const = 0;
    /// Shows `frame` (bottom row first, the box's size) at the box's place, the bars black.
    virtual void Present(const engine::RgbaImage& frame, const Letterbox& box) = 0;
};

struct WindowSpec {
    /// Pixels, at least 1.
    int width = 540;
    int height = 960;
    std::string title = "roomsort";
};

/// Why no window can open here: empty when the environment names a display (X11's DISPLAY or
/// WAYLAND_DISPLAY), else one sentence saying so.
[[nodiscard]] std::string NoDisplayReason();

/// Opens a resizable window of the spec's size, or returns null with one sentence in `problem`
/// (no display, the display refused, or a build without window support).
[[nodiscard]] std::unique_ptr<Window> OpenWindow(const WindowSpec& spec, std::string& problem);

}  // namespace desktop
