#pragma once
// A sprite (or a flat colour without one) drawn into its rectangle: stretched, nine-sliced by
// the sprite's border, tiled, or filled part-way along an axis or round a pivot.

#include "engine/object/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Image : public Graphic {
public:
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    /// fillOrigin values per fill method.
    enum class OriginHorizontal { Left, Right };
    enum class OriginVertical { Bottom, Top };
    enum class Origin90 { BottomLeft, TopLeft, TopRight, BottomRight };
    enum class Origin180 { Bottom, Left, Top, Right };
    enum class Origin360 { Bottom, Right, Top, Left };

    /// Not owned; null draws the colour alone.
    Ref<Sprite> sprite;
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    /// One of the origin enums of fillMethod, as an int.
    int fillOrigin = 0;
    /// Radial fills grow clockwise when set, counter-clockwise otherwise.
    bool fillClockwise = true;
    /// Simple and filled images keep the sprite's aspect, fitted inside the rectangle.
    bool preserveAspect = false;

    /// The filled share, 0..1; values outside are clamped when set, NaN counts as 0.
    [[nodiscard]] float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float value);

    /// Sprite pixels per canvas unit: the sprite's pixelsPerUnit over the canvas's reference.
    [[nodiscard]] float pixelsPerUnit() const;
    /// Sizes the rectangle to the sprite's pixels (anchors collapse onto anchorMin).
    void SetNativeSize();

    void PopulateDrawList(UIDrawList& list) const override;

private:
    void AddSimple(UIDrawList& list, const Rect& rect) const;
    void AddSliced(UIDrawList& list, const Rect& rect) const;
    void AddTiled(UIDrawList& list, const Rect& rect) const;
    void AddFilled(UIDrawList& list, const Rect& rect) const;

    float fillAmount_ = 1.0f;
};

}  // namespace engine
