// The window on SDL2: a window surface that the software renderer's picture is copied into, and
// SDL's event queue read as the mouse, the back key and closing.

#include <SDL2/SDL.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "desktop/Window.h"
#include "engine/render/RgbaImage.h"

namespace desktop {
namespace {

// Destroying this object shuts down SDL as a whole and not just its own window, so nothing else
// may go on using SDL after it.
class SdlWindow final : public Window {
public:
    explicit SdlWindow(SDL_Window* window) : window_(window) {}
    ~SdlWindow() override {
        SDL_DestroyWindow(window_);
        SDL_Quit();
    }
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    bool Poll(WindowEvent& event) override {
        SDL_Event e;
        // Events without a use are skipped inside the loop, so false means the queue is empty, not
        // that one event was dropped.
        while (SDL_PollEvent(&e))
            if (Translate(e, event)) return true;
        return false;
    }

    [[nodiscard]] int width() const override { return Drawable().x; }
    [[nodiscard]] int height() const override { return Drawable().y; }

    void Present(const engine::RgbaImage& frame, const Letterbox& box) override {
        // Asked for anew each time: SDL replaces the surface when the window is resized, and the
        // old pointer is then no longer valid.
        SDL_Surface* surface = SDL_GetWindowSurface(window_);
        // The copy below reads box.width pixels from each of box.height rows, so a frame of
        // another size is not shown at all.
        if (!surface || frame.width() != box.width || frame.height() != box.height) return;
        // The window may have shrunk since the box was fitted; copying by the old box would then
        // write past the surface.
        if (surface->w < box.x + box.width || surface->h < box.y + box.height) return;
        if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) return;
        // A new surface (the window was resized) or a new picture place leaves old pixels in
        // what are now the bars.
        if (surface != lastSurface_ || box != lastBox_) {
            // Blackens the whole surface, the picture's place included, since the copy below
            // covers that again. Remembering the surface and box lets later frames with the same
            // layout skip the fill.
            SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
            lastSurface_ = surface;
            lastBox_ = box;
        }
        auto* pixels = static_cast<unsigned char*>(surface->pixels);
        for (int row = 0; row < box.height; ++row) {
            // The picture's rows count up from the bottom, the window's down from the top.
            const engine::Color32* source = frame.Row(box.height - 1 - row);
            // Rows are stepped by pitch, the surface's bytes per row, which can be more than its
            // width times the pixel size. With the box at (0, 120), row 0 starts 120 * pitch bytes
            // in.
            unsigned char* target = pixels + static_cast<ptrdiff_t>(box.y + row) * surface->pitch +
                                    static_cast<ptrdiff_t>(box.x) * surface->format->BytesPerPixel;
            // Converted one row at a time because source rows run backwards while target rows run
            // forwards. The source has four bytes a pixel; the target takes whatever format the
            // surface has.
            SDL_ConvertPixels(box.width, 1, SDL_PIXELFORMAT_RGBA32, source, box.width * 4, surface->format->format,
                              target, surface->pitch);
        }
        if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
        SDL_UpdateWindowSurface(window_);
    }

private:
    struct Size {
        int x, y;
    };
    [[nodiscard]] Size Drawable() const {
        // The surface's size comes first because Present draws into that surface; the window's own
        // size only stands in when there is none.
        if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) return {surface->w, surface->h};
        int w = 1, h = 1;
        SDL_GetWindowSize(window_, &w, &h);
        return {w, h};
    }

    // Window coordinates to drawable pixels, which differ on a scaled display.
    void ToPixels(int x, int y, WindowEvent& event) const {
        int w = 1, h = 1;
        SDL_GetWindowSize(window_, &w, &h);
        const Size pixels = Drawable();
        // With a window 540 wide and a surface 1080 wide, x = 100 becomes 200. The product is
        // taken in 64 bits so that it cannot overflow, and a width of 0 leaves x unscaled instead
        // of dividing by it.
        event.x = w > 0 ? static_cast<int>(static_cast<int64_t>(x) * pixels.x / w) : x;
        event.y = h > 0 ? static_cast<int>(static_cast<int64_t>(y) * pixels.y / h) : y;
    }

    static WindowEvent::Button ButtonOf(Uint8 button) {
        if (button == SDL_BUTTON_LEFT) return WindowEvent::Button::Left;
        if (button == SDL_BUTTON_RIGHT) return WindowEvent::Button::Right;
        return WindowEvent::Button::Other;
    }

    static bool IsBackKey(const SDL_KeyboardEvent& key) {
        return key.keysym.sym == SDLK_ESCAPE || key.keysym.sym == SDLK_AC_BACK;
    }

    // False for the events the game has no use for.
    bool Translate(const SDL_Event& e, WindowEvent& event) const {
        // Cleared first, so that kinds without a pointer carry position 0, 0 and not what the
        // previous event left there.
        event = {};
        switch (e.type) {
            case SDL_QUIT: event.kind = WindowEvent::Kind::Close; return true;
            case SDL_WINDOWEVENT:
                // SDL also sends SDL_QUIT when the last window is closed, so one click on the
                // close button can arrive as two Close events.
                if (e.window.event == SDL_WINDOWEVENT_CLOSE) event.kind = WindowEvent::Kind::Close;
                else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) event.kind = WindowEvent::Kind::FocusLost;
                else return false;
                return true;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                event.kind = e.type == SDL_MOUSEBUTTONDOWN ? WindowEvent::Kind::ButtonDown : WindowEvent::Kind::ButtonUp;
                event.button = ButtonOf(e.button.button);
                ToPixels(e.button.x, e.button.y, event);
                return true;
            case SDL_MOUSEMOTION:
                event.kind = WindowEvent::Kind::Motion;
                ToPixels(e.motion.x, e.motion.y, event);
                return true;
            case SDL_MOUSEWHEEL:
                event.kind = WindowEvent::Kind::Wheel;
                // With reversed scrolling SDL reports the direction as flipped; the change of sign
                // brings back positive for away from the user. preciseY can hold parts of a notch.
                event.wheel = e.wheel.preciseY * (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
                ToPixels(e.wheel.mouseX, e.wheel.mouseY, event);
                // A purely sideways scroll has no vertical part and is dropped.
                return event.wheel != 0;
            case SDL_KEYDOWN:
            case SDL_KEYUP:
                if (e.key.repeat || !IsBackKey(e.key)) return false;
                event.kind = e.type == SDL_KEYDOWN ? WindowEvent::Kind::BackDown : WindowEvent::Kind::BackUp;
                return true;
            default: return false;
        }
    }

    SDL_Window* window_;
    SDL_Surface* lastSurface_ = nullptr;
    Letterbox lastBox_;
};

const char* Named(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value ? value : nullptr;
}

// SDL tries a comma-separated list in order, so with both variables set the result is
// "x11,wayland" and X11 is tried first.
std::string DisplayDrivers() {
    std::string drivers = Named("DISPLAY") ? "x11" : "";
    if (Named("WAYLAND_DISPLAY")) drivers += drivers.empty() ? "wayland" : ",wayland";
    return drivers;
}

std::string DisplayNames() {
    std::string names;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"})
        if (const char* value = Named(variable)) names += (names.empty() ? "'" : " or '") + std::string(value) + "'";
    return names;
}

}  // namespace

std::unique_ptr<Window> OpenWindow(const WindowSpec& spec, std::string& problem) {
    problem = NoDisplayReason();
    // Past this point at least one of the two variables is set, so the driver list below is not
    // empty.
    if (!problem.empty()) return nullptr;
    // Only the displays the environment names: when none answers, SDL would otherwise go on to a
    // window nobody sees.
    if (!std::getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, DisplayDrivers().c_str());
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        problem = "cannot reach the display " + DisplayNames() + ": " + SDL_GetError();
        return nullptr;
    }
    SDL_Window* window = SDL_CreateWindow(spec.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          std::max(1, spec.width), std::max(1, spec.height), SDL_WINDOW_RESIZABLE);
    // Asking for the surface already here makes a display that cannot give one fail at opening,
    // with a reason, instead of leaving Present with nothing to draw on.
    if (!window || !SDL_GetWindowSurface(window)) {
        // The error text is copied before the cleanup, whose own SDL calls could change it.
        problem = std::string("cannot open a window: ") + SDL_GetError();
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
        return nullptr;
    }
    return std::make_unique<SdlWindow>(window);
}

}  // namespace desktop
