/*
 * Maps the screen's aspect onto an orthographic size, inversely: with the defaults, 0.45 gives 9
 * and 0.75 gives 7.2.
 */
#include "foundation/scene/OrvCameraFitter.h"

#include "engine/app/Screen.h"

namespace game {

void OrvCameraFitter::FitCamera() {
    if (!cam) return;
    const float aspect = static_cast<float>(engine::Screen::width()) / static_cast<float>(engine::Screen::height());
    const float t = 1.f - (aspect - ratioRange.min) / (ratioRange.max - ratioRange.min);
    cam->orthographicSize = sizeRange.min + (sizeRange.max - sizeRange.min) * t;
}

}  // namespace game
