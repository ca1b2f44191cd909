#pragma once
// The base of everything a canvas draws: a colour, whether pointer ray casts may hit it, and the
// quads it fills its rectangle with. Graphics draw in hierarchy order, children over parents.

#include "engine/math/Color.h"
#include "engine/object/Behaviour.h"
#include "engine/ui/UIDrawList.h"

namespace engine {

class Canvas;
class RectTransform;

class Graphic : public Behaviour {
public:
    Color color = Color::white();
    /// Whether the UI ray cast (and so pointer events) can hit this graphic.
    bool raycastTarget = true;

    [[nodiscard]] RectTransform* rectTransform() const;
    /// The nearest active and enabled canvas at or above this object; null outside any canvas.
    [[nodiscard]] Canvas* canvas() const;

    /// The colour's alpha, 0..1.
    [[nodiscard]] float alpha() const { return color.a; }
    void SetAlpha(float value) { color.a = value; }

    /// A tint that widgets lay over `color` without touching it (a button's pressed tint, a
    /// toggle's checkmark fade); white by default.
    [[nodiscard]] Color rendererColor() const { return rendererColor_; }
    void SetRendererColor(Color value) { rendererColor_ = value; }

    /// Appends this graphic's quads, in its local space, in `color` (the canvas applies the
    /// renderer tint and group alpha afterwards).
    virtual void PopulateDrawList(UIDrawList& list) const = 0;

private:
    Color rendererColor_ = Color::white();
};

}  // namespace engine
