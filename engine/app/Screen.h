#pragma once
// The device screen as the App was configured with it.

#include "engine/math/Rect.h"

namespace engine {

class Screen {
public:
    /// Pixels.
    [[nodiscard]] static int width() { return s.width; }
    [[nodiscard]] static int height() { return s.height; }
    /// Dots per inch.
    [[nodiscard]] static float dpi() { return s.dpi; }
    /// The part of the screen not covered by notches or rounded corners, in pixels from the bottom left.
    [[nodiscard]] static Rect safeArea() { return s.safeArea; }
    /// Keeps the screen on while the game runs (recorded only here).
    static int sleepTimeout;

    /// Changes the screen (tests and start-up); the safe area becomes the whole screen.
    static void SetResolution(int width, int height);
    static void SetSafeArea(const Rect& area) { s.safeArea = area; }
    static void SetDpi(float dpi) { s.dpi = dpi; }

private:
    struct State {
        int width = 1080;
        int height = 1920;
        float dpi = 420;
        Rect safeArea{0, 0, 1080, 1920};
    };
    static State s;
    friend class App;
};

}  // namespace engine
