/*
 * Runs one throwaway layout and draws its glyph quads straight onto the image, in layout order.
 */
#include "engine/ui/TextStamp.h"

#include "engine/render/RgbaImage.h"
#include "engine/text/GlyphBlit.h"

namespace engine {

void StampText(RgbaImage& image, const std::string& text, TextSettings settings, const Rect& rect,
               Color color) {
    // The quads' local units serve directly as image pixels, so glyphs are rasterized at that same
    // scale.
    settings.pixelsPerUnit = 1.0f;
    TextLayoutResult layout;
    LayOutText(text, settings, rect, layout);
    for (const LaidOutGlyph& glyph : layout.glyphs) {
        const Color c = glyph.color ? Color(glyph.color->r, glyph.color->g, glyph.color->b,
                                            glyph.color->a * color.a)
                                    : color;
        DrawGlyphQuad(image, glyph.corners, *glyph.texture, glyph.uv, c);
    }
}

}  // namespace engine
