/*
 * Caches a text's glyph layout and turns it into coloured quads for the draw list. Drawing goes
 * through Layout, which compares the stored inputs with the present ones; the preferred sizes go
 * through Measure, which lays out anew on each call. Both take their settings from Settings().
 */
#include "engine/ui/Text.h"

#include "engine/math/Mathf.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

TextSettings Text::Settings() const {
    // Glyphs are rasterized at the size they take on screen; a world canvas counts as 1:1.
    const Canvas* canvas = Canvas::Of(transform());
    const float pixelsPerUnit = canvas ? canvas->scaleFactor() : 1.0f;
    return {fontSize,  lineSpacing,        supportRichText,
            alignment, horizontalOverflow, verticalOverflow, pixelsPerUnit};
}

const TextLayoutResult& Text::Layout(const Rect& rect) const {
    const TextSettings settings = Settings();
    // The generation is compared too because a cached quad's uv points into the atlas as it was
    // when laid out.
    if (!layoutValid_ || layoutText_ != text || !(layoutSettings_ == settings) ||
        !(layoutRect_ == rect) || layout_.generation != CurrentGlyphGeneration()) {
        LayOutText(text, settings, rect, layout_);
        layoutText_ = text;
        layoutSettings_ = settings;
        layoutRect_ = rect;
        layoutValid_ = true;
    }
    return layout_;
}

float Text::Measure(TextSettings settings, float width, bool wantWidth) const {
    // Measuring keeps a layout of its own so that it leaves the drawn one alone.
    static TextLayoutResult measured;
    // The result is static and shared by all texts, so the next measurement overwrites it; only a
    // number may leave this function.
    LayOutText(text, settings, {0, 0, width, Mathf::Infinity}, measured);
    return wantWidth ? measured.width : measured.height;
}

float Text::preferredWidth() const {
    TextSettings settings = Settings();
    settings.horizontalOverflow = HorizontalWrapMode::Overflow;
    return Measure(settings, Mathf::Infinity, true);
}

float Text::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    TextSettings settings = Settings();
    settings.verticalOverflow = VerticalWrapMode::Overflow;
    // Without a rectangle the width is infinite, so only the text's own line breaks count.
    return Measure(settings, rt ? rt->rect().width : Mathf::Infinity, false);
}

void Text::PopulateDrawList(UIDrawList& list) const {
    const RectTransform* rt = rectTransform();
    if (!rt || text.empty()) return;
    const TextLayoutResult& layout = Layout(rt->rect());
    for (const LaidOutGlyph& glyph : layout.glyphs) {
        Color c = color;
        // A tag replaces the colour but not the fade: a tag alpha of 0.5 in a text of alpha 0.5
        // draws at 0.25.
        if (glyph.color)
            c = {glyph.color->r, glyph.color->g, glyph.color->b, glyph.color->a * color.a};
        list.AddGlyph(glyph.corners, c, glyph.texture, glyph.uv);
    }
}

}  // namespace engine
