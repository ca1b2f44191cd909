/*
 * Places a screen of fixed aspect inside a window and maps points between the two. Fit builds the
 * box and the other methods read only its fields, so their answers hold for the window size it was
 * fitted to. Fit keeps every size at 1 or more, which the divisions and clamps here rely on.
 */
#include "desktop/Letterbox.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace desktop {

Letterbox Letterbox::Fit(int screenWidth, int screenHeight, int windowWidth, int windowHeight) {
    Letterbox box;
    box.screenWidth = std::max(1, screenWidth);
    box.screenHeight = std::max(1, screenHeight);
    windowWidth = std::max(1, windowWidth);
    windowHeight = std::max(1, windowHeight);
    // Compared in whole numbers, so that a window of exactly the screen's aspect has no bar.
    const int64_t across = int64_t{windowWidth} * box.screenHeight, down = int64_t{windowHeight} * box.screenWidth;
    // The two aspects are compared by cross-multiplying. A 1080 x 1920 screen in a 540 x 1200
    // window gives across 1036800 and down 1296000, so the width is filled, the height is 1036800
    // / 1080 = 960, and y becomes 120.
    if (across <= down) {
        box.width = windowWidth;
        box.height = static_cast<int>(std::max<int64_t>(1, (across + box.screenWidth / 2) / box.screenWidth));
    } else {
        box.height = windowHeight;
        box.width = static_cast<int>(std::max<int64_t>(1, (down + box.screenHeight / 2) / box.screenHeight));
    }
    box.width = std::min(box.width, windowWidth);
    box.height = std::min(box.height, windowHeight);
    box.x = (windowWidth - box.width) / 2;
    box.y = (windowHeight - box.height) / 2;
    return box;
}

bool Letterbox::Contains(int windowX, int windowY) const {
    return windowX >= x && windowX < x + width && windowY >= y && windowY < y + height;
}

engine::Vector2 Letterbox::ToScreen(int windowX, int windowY) const {
    // Window rows count down from the top, screen rows up from the bottom.
    const double across = (windowX - x + 0.5) * screenWidth / width;
    // The half aims at the pixel's centre: with a picture 960 high and a screen 1920 high, the top
    // row gives 1919 and the bottom row 1.
    const double up = (height - (windowY - y + 0.5)) * screenHeight / height;
    return {static_cast<float>(across), static_cast<float>(up)};
}

engine::Vector2 Letterbox::ToScreenClamped(int windowX, int windowY) const {
    const engine::Vector2 p = ToScreen(windowX, windowY);
    return {std::clamp(p.x, 0.0f, static_cast<float>(screenWidth)),
            std::clamp(p.y, 0.0f, static_cast<float>(screenHeight))};
}

void Letterbox::ToWindow(engine::Vector2 screen, int& windowX, int& windowY) const {
    const auto column = static_cast<int>(std::floor(static_cast<double>(screen.x) * width / screenWidth));
    const auto row = static_cast<int>(std::floor(static_cast<double>(screen.y) * height / screenHeight));
    // A point on the screen's right or top edge floors to width or height, one past the last
    // pixel, so even points on the screen need this clamp.
    windowX = x + std::clamp(column, 0, width - 1);
    windowY = y + height - 1 - std::clamp(row, 0, height - 1);
}

}  // namespace desktop
