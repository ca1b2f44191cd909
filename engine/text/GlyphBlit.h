#pragma once
// Draws glyph quads: atlas texels are white with the glyph's coverage as alpha, so a tinted
// texel is the tint's colour at coverage times the tint's alpha. A glyph shown at its bitmap's
// own size on an axis-aligned quad (the usual case: texts are rasterized at their screen size)
// is copied texel for pixel; any other (rotated, scaled, stenciled) goes through the
// rasterizer's textured quad, with the same result.

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/render/Raster.h"

namespace engine {

/// As DrawTexturedQuad, for a page of a GlyphAtlas: white coverage texels, GlyphAtlas::kGap
/// blank texels right of every glyph.
void DrawGlyphQuad(RgbaImage& target, const QuadCorners& corners, const RgbaImage& page, Rect uv,
                   Color tint, const RasterState& state = {});

}  // namespace engine
