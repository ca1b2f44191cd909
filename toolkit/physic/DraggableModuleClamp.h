#pragma once
// Limits a dragged position to a rectangle, in world units or in viewport units (0..1 over the
// screen, converted through the main camera at each call, so the area follows the camera).
// Depth is never limited.

#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/object/Behaviour.h"

namespace game {

class DraggableModuleClamp : public engine::Behaviour {
public:
    bool isClampRelativeToViewport = false;
    /// x min, y min, width, height (a negative size puts the upper edge below the lower one).
    engine::Rect areaClampPosition{-1, -1, 2, 2};

    [[nodiscard]] engine::Vector3 Clamp(engine::Vector3 position) const {
        return ClampToArea(position, areaClampPosition, isClampRelativeToViewport);
    }

    /// x becomes the lower edge when below it, else the upper edge when above it; y likewise.
    [[nodiscard]] static engine::Vector3 ClampToArea(engine::Vector3 position, engine::Rect area,
                                                     bool isRelativeToViewport);
};

}  // namespace game
