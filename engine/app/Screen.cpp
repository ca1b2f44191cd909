/*
 * Keeps one static screen state shared by its readers; setting a resolution also resets the safe
 * area, so a custom area must be set afterwards.
 */
#include "engine/app/Screen.h"

#include "engine/core/Statics.h"

namespace engine {

Screen::State Screen::s;
int Screen::sleepTimeout = -2;
namespace {
const StaticReset sleepTimeoutReset{Screen::sleepTimeout};
}  // namespace

void Screen::SetResolution(int width, int height) {
    s.width = width;
    s.height = height;
    s.safeArea = Rect(0, 0, static_cast<float>(width), static_cast<float>(height));
}

}  // namespace engine
