#pragma once
// Where the phone's screen shows in a desktop window: scaled to fit with its aspect kept, centred,
// bars on the two sides it does not fill; and the way back from a window pixel to a screen point.

#include "engine/math/Vector2.h"

namespace desktop {

struct Letterbox {
    /// The game's screen in its own pixels (1080 x 1920 on the phone), both at least 1.
    int screenWidth = 1;
    int screenHeight = 1;
    /// The picture in window pixels, from the window's top left; at least 1 x 1.
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;

    /// The largest picture of the screen's aspect that fits the window, centred. Sizes below 1
    /// count as 1.
    [[nodiscard]] static Letterbox Fit(int screenWidth, int screenHeight, int windowWidth, int windowHeight);

    /// Whether the window pixel shows the game (and not a bar).
    [[nodiscard]] bool Contains(int windowX, int windowY) const;
    /// The screen point (pixels from the bottom left) under the centre of a window pixel; outside
    /// the picture it lies off the screen.
    [[nodiscard]] engine::Vector2 ToScreen(int windowX, int windowY) const;
    /// The same, held to the screen's edges: where a finger dragged past the edge stays.
    [[nodiscard]] engine::Vector2 ToScreenClamped(int windowX, int windowY) const;
    /// The window pixel showing a screen point (the one whose centre maps nearest to it); a point
    /// off the screen gives the nearest pixel of the picture.
    void ToWindow(engine::Vector2 screen, int& windowX, int& windowY) const;

    friend bool operator==(const Letterbox&, const Letterbox&) = default;
};

}  // namespace desktop
