#pragma once
// Scales a root canvas so that layouts made for one screen size fit others: the canvas's units
// per screen pixel follow the screen's width, its height, or a blend of the two in log space.

#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"

namespace engine {

class CanvasScaler : public Behaviour {
public:
    enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    /// The screen size, in pixels, the layout was made for.
    Vector2 referenceResolution{800.0f, 600.0f};
    /// 0 follows the width, 1 the height; between them a blend in log space.
    float matchWidthOrHeight = 0.0f;
    /// A sprite with this pixelsPerUnit draws one texture pixel per canvas unit.
    float referencePixelsPerUnit = 100.0f;

    /// Screen pixels per canvas unit for the canvas on this object.
    [[nodiscard]] float scaleFactor() const;
};

}  // namespace engine
