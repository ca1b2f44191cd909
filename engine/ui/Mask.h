#pragma once
// Shows the graphics below it only where the graphic on its own object covers (its sprite's
// alpha counts, so round masks work). Ray casts below it must also fall inside its rectangle.
// Without a graphic on the same object it has no effect.

#include "engine/object/Behaviour.h"

namespace engine {

class Graphic;

class Mask : public Behaviour {
public:
    /// Whether the masking graphic itself is drawn.
    bool showMaskGraphic = true;

    /// The enabled graphic on this object that shapes the mask; null when there is none.
    [[nodiscard]] Graphic* graphic() const;
    /// Enabled and shaped by a graphic.
    [[nodiscard]] bool MaskEnabled() const;
};

}  // namespace engine
