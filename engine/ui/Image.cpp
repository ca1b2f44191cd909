/*
 * Turns a sprite and a rectangle into quads in the graphic's local space. PopulateDrawList settles
 * the rectangle and the drawing type, then hands over to one of the Add methods; the sliced and
 * tiled ones depend on it to call them only with a texture. Sprite pixels become canvas units by
 * dividing by pixelsPerUnit. AddFilled also uses the list's shared clip array, either as scratch
 * space or for lasting wedges that its quad refers to.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ImageFill.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// A tiled image of tiny tiles would flood the rasterizer; beyond this it draws stretched.
constexpr int kMaxTiles = 4096;

// Shrinks the side that is too long and shares out the spare space by the pivot. A 200x100 sprite
// in a 100x100 rectangle becomes 100x50, raised by 25 at pivot.y 0.5 and not at all at 0. Empty
// sizes return the rectangle unchanged, which also avoids dividing by zero.
Rect FitAspect(const Rect& rect, Vector2 spriteSize, Vector2 pivot) {
    if (spriteSize.x <= 0 || spriteSize.y <= 0 || rect.width <= 0 || rect.height <= 0) return rect;
    const float spriteRatio = spriteSize.x / spriteSize.y;
    Rect fitted = rect;
    if (spriteRatio > rect.width / rect.height) {
        fitted.height = rect.width / spriteRatio;
        fitted.y += (rect.height - fitted.height) * pivot.y;
    } else {
        fitted.width = rect.height * spriteRatio;
        fitted.x += (rect.width - fitted.width) * pivot.x;
    }
    return fitted;
}

}  // namespace

void Image::SetFillAmount(float value) {
    // A share computed from a zero total arrives as NaN; it shows as empty rather than as garbage.
    fillAmount_ = std::isnan(value) ? 0.0f : Mathf::Clamp01(value);
}

// Sprite pixels per canvas unit, not per world unit: a sprite at 50 against a reference of 100
// gives 0.5, so 64 pixels span 128 units.
float Image::pixelsPerUnit() const {
    const Sprite* s = sprite.get();
    const Canvas* c = canvas();
    const float reference = c ? c->referencePixelsPerUnit() : 100.0f;
    return (s ? s->pixelsPerUnit() : 100.0f) / reference;
}

void Image::SetNativeSize() {
    const Sprite* s = sprite.get();
    RectTransform* rt = rectTransform();
    if (!s || !rt) return;
    const float ppu = pixelsPerUnit();
    // The anchors must coincide, since only then does the size delta equal the size.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(s->rect().size() / ppu);
}

void Image::PopulateDrawList(UIDrawList& list) const {
    const RectTransform* rt = rectTransform();
    if (!rt) return;
    Rect rect = rt->rect();
    const Sprite* s = sprite.get();
    const bool drawable = s && s->texture();
    if (drawable && preserveAspect && (type == Type::Simple || type == Type::Filled))
        rect = FitAspect(rect, s->rect().size(), rt->pivot());
    // Without a texture, sliced and tiled become simple because their methods read the sprite
    // without a null check; filled stays, since AddFilled handles a missing texture.
    switch (drawable ? type : (type == Type::Filled ? Type::Filled : Type::Simple)) {
        case Type::Simple:
            AddSimple(list, rect);
            return;
        case Type::Sliced:
            AddSliced(list, rect);
            return;
        case Type::Tiled:
            AddTiled(list, rect);
            return;
        case Type::Filled:
            AddFilled(list, rect);
            return;
    }
}

void Image::AddSimple(UIDrawList& list, const Rect& rect) const {
    const Sprite* s = sprite.get();
    if (s && s->texture())
        list.AddQuad(RectCorners(rect), color, &s->texture()->image(), s->uvRect());
    else
        list.AddQuad(RectCorners(rect), color);
}

void Image::AddSliced(UIDrawList& list, const Rect& rect) const {
    const Sprite* s = sprite.get();
    const Vector4 border = s->border();  // left, bottom, right, top in sprite pixels
    const float ppu = pixelsPerUnit();
    float left = border.x / ppu, bottom = border.y / ppu, right = border.z / ppu,
          top = border.w / ppu;
    // Borders wider than the rectangle shrink in proportion, so the corners never overlap.
    if (left + right > rect.width && left + right > 0) {
        // Borders of 30 and 30 in a width of 40 give k = 2/3, so each becomes 20 and the middle
        // column vanishes.
        const float k = rect.width / (left + right);
        left *= k;
        right *= k;
    }
    if (bottom + top > rect.height && bottom + top > 0) {
        const float k = rect.height / (bottom + top);
        bottom *= k;
        top *= k;
    }
    const Rect uv = s->uvRect();
    const Rect pixels = s->rect();
    // Texture shares come from the unshrunk border, so a squeezed corner still shows its whole
    // artwork.
    const float uLeft = uv.width * border.x / pixels.width,
                uRight = uv.width * border.z / pixels.width;
    const float vBottom = uv.height * border.y / pixels.height,
                vTop = uv.height * border.w / pixels.height;
    const float xs[4] = {rect.xMin(), rect.xMin() + left, rect.xMax() - right, rect.xMax()};
    const float ys[4] = {rect.yMin(), rect.yMin() + bottom, rect.yMax() - top, rect.yMax()};
    const float us[4] = {uv.xMin(), uv.xMin() + uLeft, uv.xMax() - uRight, uv.xMax()};
    const float vs[4] = {uv.yMin(), uv.yMin() + vBottom, uv.yMax() - vTop, uv.yMax()};
    const RgbaImage* texture = &s->texture()->image();
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 3; ++x) {
            // A zero border or a squeezed-out middle leaves a cell without area, which is skipped.
            if (xs[x + 1] <= xs[x] || ys[y + 1] <= ys[y]) continue;
            list.AddQuad(RectCorners(Rect::MinMaxRect(xs[x], ys[y], xs[x + 1], ys[y + 1])), color,
                         texture, Rect::MinMaxRect(us[x], vs[y], us[x + 1], vs[y + 1]));
        }
}

void Image::AddTiled(UIDrawList& list, const Rect& rect) const {
    const Sprite* s = sprite.get();
    const float ppu = pixelsPerUnit();
    const Vector2 tile = s->rect().size() / ppu;
    if (tile.x <= 0 || tile.y <= 0 || rect.width <= 0 || rect.height <= 0) return;
    // Rounding up covers the remainder: a width of 250 with tiles of 100 gives 3 columns, the last
    // 50 wide with half the texture's width.
    const int columns = static_cast<int>(std::ceil(rect.width / tile.x));
    const int rows = static_cast<int>(std::ceil(rect.height / tile.y));
    // Widened before multiplying, since the product of two ints could overflow and miss the limit.
    if (static_cast<long long>(columns) * rows > kMaxTiles) {
        AddSimple(list, rect);
        return;
    }
    const Rect uv = s->uvRect();
    const RgbaImage* texture = &s->texture()->image();
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            const float x0 = rect.xMin() + static_cast<float>(column) * tile.x;
            const float y0 = rect.yMin() + static_cast<float>(row) * tile.y;
            // The last tile of a row or column is cut, and its texture with it.
            const float w = std::min(tile.x, rect.xMax() - x0),
                        h = std::min(tile.y, rect.yMax() - y0);
            list.AddQuad(RectCorners({x0, y0, w, h}), color, texture,
                         {uv.x, uv.y, uv.width * w / tile.x, uv.height * h / tile.y});
        }
}

void Image::AddFilled(UIDrawList& list, const Rect& rect) const {
    // The list may already hold clips, so only entries from firstShape on belong to this image.
    const size_t firstShape = list.clips.size();
    AppendFillShapes(fillMethod, fillOrigin, fillClockwise, fillAmount_, list.clips);
    const size_t shapeCount = list.clips.size() - firstShape;
    if (shapeCount == 0) return;
    // Scales the shapes from 0..1 to the rectangle: corner (0.5, 1) in a 200x100 rectangle at (10,
    // 20) becomes (110, 120).
    for (size_t i = firstShape; i < list.clips.size(); ++i)
        for (Vector2& corner : list.clips[i])
            corner = rect.position() + Vector2::Scale(corner, rect.size());

    const Sprite* s = sprite.get();
    const bool axisFill =
        fillMethod == FillMethod::Horizontal || fillMethod == FillMethod::Vertical;
    if (!s || !s->texture() || axisFill) {
        // Strips and flat wedges are plain quads: the texture is cut with the strip.
        const Rect uv = s && s->texture() ? s->uvRect() : Rect{0, 0, 1, 1};
        const RgbaImage* texture = s && s->texture() ? &s->texture()->image() : nullptr;
        for (size_t i = firstShape; i < firstShape + shapeCount; ++i) {
            const QuadCorners shape = list.clips[i];
            // Opposite corners of the strip, as shares of the rectangle, choose the matching part
            // of the texture: a strip over the left quarter takes the left quarter of uv.
            const Vector2 a = Rect::PointToNormalized(rect, shape[0]),
                          b = Rect::PointToNormalized(rect, shape[2]);
            list.AddQuad(shape, color, texture,
                         Rect::MinMaxRect(uv.x + a.x * uv.width, uv.y + a.y * uv.height,
                                          uv.x + b.x * uv.width, uv.y + b.y * uv.height));
        }
        // The shapes are now quads, so these clips are dropped while the list's earlier ones stay.
        list.clips.resize(firstShape);
        return;
    }
    // A textured wedge keeps the texture where the whole image has it: draw the image limited
    // to the wedges.
    UIQuad quad{RectCorners(rect),
                &s->texture()->image(),
                s->uvRect(),
                color,
                static_cast<uint32_t>(firstShape),
                static_cast<uint32_t>(shapeCount)};
    // The quad names its wedges by index and count, so they have to stay in list.clips at those
    // positions.
    list.quads.push_back(quad);
}

}  // namespace engine
