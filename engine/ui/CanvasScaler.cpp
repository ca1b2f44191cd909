#include "engine/ui/CanvasScaler.h"

#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

float CanvasScaler::scaleFactor() const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return 1.0f;
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0) return 1.0f;
    const Canvas* canvas = GetComponent<Canvas>();
    const Vector2 pixels = canvas ? canvas->pixelSize() : Vector2{referenceResolution};
    if (pixels.x <= 0 || pixels.y <= 0) return 1.0f;
    // Blending logarithms keeps the result symmetric: a screen twice as wide and half as high
    // as the reference gets factor 1 at an even match.
    const float logWidth = std::log2(pixels.x / referenceResolution.x);
    const float logHeight = std::log2(pixels.y / referenceResolution.y);
    return std::exp2(Mathf::Lerp(logWidth, logHeight, matchWidthOrHeight));
}

}  // namespace engine
