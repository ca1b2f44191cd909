#pragma once
// The software rasterizer's primitives: convex quads, flat or textured, blended "source over"
// into an RgbaImage. Everything is in pixel coordinates of the target, origin at the bottom-left
// corner; a pixel (x, y) is covered when its centre (x + 0.5, y + 0.5) is inside the quad, with
// half-open edges so that quads sharing an edge never draw a pixel twice. Texture lookups are
// nearest-texel. Worlds, cameras and UI layouts reduce to these calls.

#include <array>
#include <cstdint>
#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Color32.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/RgbaImage.h"
#include "engine/render/StencilBuffer.h"

namespace engine {

class Texture;

/// Corners in the order bottom-left, top-left, top-right, bottom-right (of the unrotated quad);
/// any convex quad, either winding.
using QuadCorners = std::array<Vector2, 4>;

/// The stencil test: a fragment passes when `reference OP stored`. The values are the engine's
/// comparison-function numbers that materials carry as "_StencilComp" (6 = not equal).
enum class StencilCompare {
    Never = 1,
    Less = 2,
    Equal = 3,
    LessEqual = 4,
    Greater = 5,
    NotEqual = 6,
    GreaterEqual = 7,
    Always = 8
};
/// What a passing fragment does to the stored stencil value.
enum class StencilOp { Keep, Replace, IncrementSaturate, DecrementSaturate };

struct StencilState {
    /// Not owned; the same size as the target. Null means no stencil test or write.
    StencilBuffer* buffer = nullptr;
    StencilCompare compare = StencilCompare::Always;
    uint8_t reference = 0;
    StencilOp passOp = StencilOp::Keep;
};

/// Per-draw state shared by every primitive.
struct RasterState {
    /// Pixels whose centre lies outside this rectangle (target pixels) are not touched.
    std::optional<Rect> clipRect;
    StencilState stencil;
    /// Fragments whose final alpha is at or below this (0..1) are discarded: no colour, no
    /// stencil write. 0 drops only fully transparent fragments.
    float alphaCutoff = 0.0f;
    /// False draws only into the stencil (a hidden mask graphic).
    bool colorWrite = true;
};

/// Straight-alpha "source over": src drawn on top of dst.
[[nodiscard]] Color32 BlendSourceOver(Color32 dst, Color32 src);

/// Blends one pixel; coordinates outside the target are ignored.
void BlendPixel(RgbaImage& target, int x, int y, Color32 color);

/// Fills a convex quad with one colour.
void FillQuad(RgbaImage& target, const QuadCorners& corners, Color color,
              const RasterState& state = {});

/// Draws `texture`'s texels inside `uvRect` (0..1 texture coordinates, origin bottom-left) over
/// the quad, corner 0 at (uvRect.xMin, uvRect.yMin) and corner 2 at (xMax, yMax), each texel
/// multiplied by `tint`. A uvRect with negative width or height mirrors the image.
void DrawTexturedQuad(RgbaImage& target, const QuadCorners& corners, const RgbaImage& texture,
                      Rect uvRect, Color tint, const RasterState& state = {});
void DrawTexturedQuad(RgbaImage& target, const QuadCorners& corners, const Texture& texture,
                      Rect uvRect, Color tint, const RasterState& state = {});
/// The texture's shape in one colour: each texel drawn as `color` with its alpha times the
/// texel's alpha (outlines, shadows).
void DrawSilhouetteQuad(RgbaImage& target, const QuadCorners& corners, const RgbaImage& texture,
                        Rect uvRect, Color color, const RasterState& state = {});

/// Triangles, for meshes (skeletons): any winding; uv in 0..1 texture coordinates per corner.
void FillTriangle(RgbaImage& target, const std::array<Vector2, 3>& corners, Color color,
                  const RasterState& state = {});
void DrawTexturedTriangle(RgbaImage& target, const std::array<Vector2, 3>& corners,
                          const std::array<Vector2, 3>& uvs, const RgbaImage& texture, Color tint,
                          const RasterState& state = {});

/// The quad of an axis-aligned rectangle in target pixels.
[[nodiscard]] QuadCorners RectCorners(Rect rect);

}  // namespace engine
