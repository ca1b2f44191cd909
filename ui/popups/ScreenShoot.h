#pragma once
// The square screenshot of the room that the older win and lose popups show: the main camera
// rendered once into an off-screen target, a square of it read into a texture and made a sprite.

#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

struct ScreenShoot {
    /// Authored; not read.
    engine::Ref<engine::RectTransform> rectHeader;
    engine::Ref<engine::RectTransform> rectMask;
    /// Receives the screenshot.
    engine::Ref<engine::Image> imageSC;

    /// Renders the main camera into an h x h target (h its pixel height) and puts the square of
    /// side h / 1.6 at (x0, h / 5) into imageSC, x0 = (w + xExtra) / (aspect x 2.4 / 0.42857143);
    /// nothing without a main camera.
    void Capture(float xExtra);
};

}  // namespace game
