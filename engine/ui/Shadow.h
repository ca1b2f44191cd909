#pragma once
// Draws a copy of the graphic behind it, moved by effectDistance and tinted effectColor.

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/ui/GraphicEffect.h"

namespace engine {

class Shadow : public GraphicEffect {
public:
    Color effectColor{0.0f, 0.0f, 0.0f, 0.5f};
    /// Local units; +y is up.
    Vector2 effectDistance{1.0f, -1.0f};
    /// Whether the copy's alpha is also multiplied by the graphic's own.
    bool useGraphicAlpha = true;

    void ModifyDrawList(UIDrawList& list) const override;

protected:
    /// Inserts, before the quads [begin, end), a copy of them moved by offset.
    void AddCopies(UIDrawList& list, size_t begin, size_t end, Vector2 offset) const;
};

}  // namespace engine
